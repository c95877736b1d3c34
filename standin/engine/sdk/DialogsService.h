/*
 * Implements the SDK's dialog interface, where every call names a dialog by number and a control
 * inside it by item number. Calls for the dialog as a whole (adding items, running modally,
 * disposing, bounds) sit beside getters and setters for single items. After those come groups for
 * pull-down menus, tab panes, thumbnails and list browsers with their columns, rows, cells and
 * hierarchy. Private lookups turn a dialog and item pair into the item, its list model or one of
 * its columns, and the work draws on three host parts held by reference.
 */
#pragma once
#include "HostSDK.h"
#include "dialogs/ListBrowserModel.h"

namespace StandIn {

class CurrentDocument;
class DialogHost;
class StringTables;
struct DialogItem;

// SDKDialogs is a virtual base, so a class that combines this service with others that also derive
// SDKDialogs virtually holds one shared SDKDialogs subobject, and the overriders come from here.
class DialogsService : public virtual SDKDialogs {
public:
    // The three references are stored, not owned, and can't be rebound, so the objects must
    // outlive the service; EngineSDK passes the engine's current document, dialog host and string
    // tables.
    DialogsService(CurrentDocument& current, DialogHost& dialogs, StringTables& strings)
        : m_current(current), m_dialogs(dialogs), m_strings(strings) {}

    bool CreateDialogItem(int32_t dialog, const RVDialogItemDesc& desc) override;
    // The modal run pairs an event callback with an untyped context pointer, and the service
    // cannot check what that pointer refers to.
    int32_t RunModalDialog(int32_t dialog, RVDialogEventHandler handler, void* context) override;
    void DisposeDialog(int32_t dialog) override;
    bool GetDialogBounds(int32_t dialog, RVDialogRect& out) override;
    bool SetDialogBounds(int32_t dialog, const RVDialogRect& bounds) override;

    // Text, enabling and visibility come as setter and getter pairs, while help text, edge binding
    // and control size have setters only in this interface.
    bool SetItemText(int32_t dialog, int32_t item, const TXString& text) override;
    TXString GetItemText(int32_t dialog, int32_t item) override;
    void EnableItem(int32_t dialog, int32_t item, bool enable) override;
    bool IsItemEnabled(int32_t dialog, int32_t item) override;
    void ShowItem(int32_t dialog, int32_t item, bool show) override;
    bool IsItemVisible(int32_t dialog, int32_t item) override;
    void SetItemHelpText(int32_t dialog, int32_t item, const TXString& text) override;
    void SetItemEdgeBinding(int32_t dialog, int32_t item, bool left, bool right, bool top, bool bottom) override;
    bool SetControlSize(int32_t dialog, int32_t item, int16_t width, int16_t height) override;
    void SetItemState(int32_t dialog, int32_t item, int32_t state) override;
    int32_t GetItemState(int32_t dialog, int32_t item) override;
    // Reals take an edit kind in both directions, while integers are 64-bit and take none.
    void SetItemReal(int32_t dialog, int32_t item, double value, int32_t editKind) override;
    double GetItemReal(int32_t dialog, int32_t item, int32_t editKind) override;
    void SetItemInteger(int32_t dialog, int32_t item, int64_t value) override;
    int64_t GetItemInteger(int32_t dialog, int32_t item) override;
    void DeleteAllListColumns(int32_t dialog, int32_t item) override;
    void SetSliderOption(int32_t dialog, int32_t item, bool on) override;
    bool GetSliderOption(int32_t dialog, int32_t item) override;

    // Each menu entry keeps a 64-bit user value beside its text; later calls reach entries by
    // index, and selection can also match by text.
    bool AddMenuItem(int32_t dialog, int32_t item, const TXString& text, int32_t position, int64_t userValue) override;
    void DeleteAllMenuItems(int32_t dialog, int32_t item) override;
    int32_t GetMenuItemCount(int32_t dialog, int32_t item) override;
    TXString GetMenuItemText(int32_t dialog, int32_t item, int32_t index) override;
    int64_t GetMenuItemUserValue(int32_t dialog, int32_t item, int32_t index) override;
    bool SelectMenuItem(int32_t dialog, int32_t item, int32_t index) override;
    bool SelectMenuItemByText(int32_t dialog, int32_t item, const TXString& text) override;
    int32_t GetSelectedMenuItem(int32_t dialog, int32_t item) override;

    // Tab calls take the tab control's item number; a pane is attached by its item number, but
    // selection works by index.
    bool AddTabPane(int32_t dialog, int32_t tab, int32_t pane) override;
    bool SelectTabPane(int32_t dialog, int32_t tab, int32_t index) override;
    int32_t GetSelectedTabPane(int32_t dialog, int32_t tab) override;

    // Thumbnails are added and selected by an internal index rather than by their position in the
    // control.
    void ClearThumbnails(int32_t dialog, int32_t item) override;
    bool AddThumbnail(int32_t dialog, int32_t item, int32_t internalIndex) override;
    int32_t GetThumbnailCount(int32_t dialog, int32_t item) override;
    bool SelectThumbnail(int32_t dialog, int32_t item, int32_t internalIndex) override;
    int32_t GetSelectedThumbnail(int32_t dialog, int32_t item) override;

    // List options, like the column and cell options below, are keyed by an integer selector that
    // carries a 64-bit value.
    void SetListOption(int32_t dialog, int32_t item, int32_t selector, int64_t value) override;
    int64_t GetListOption(int32_t dialog, int32_t item, int32_t selector) override;
    void EnableListSorting(int32_t dialog, int32_t item, bool enable) override;
    void EnableListSingleLineSelection(int32_t dialog, int32_t item, bool enable) override;
    int32_t AddListImage(int32_t dialog, int32_t item, const TXString& path) override;
    int32_t AddListColumn(int32_t dialog, int32_t item, const TXString& title, int16_t width) override;
    int32_t GetListColumnCount(int32_t dialog, int32_t item) override;
    int16_t GetListColumnWidth(int32_t dialog, int32_t item, int32_t column) override;
    bool SetListColumnWidth(int32_t dialog, int32_t item, int32_t column, int16_t width) override;
    bool SetListColumnKind(int32_t dialog, int32_t item, int32_t column, int32_t kind) override;
    bool AddListColumnChoice(int32_t dialog, int32_t item, int32_t column, const TXString& text,
                             int32_t value) override;
    bool SetListColumnOption(int32_t dialog, int32_t item, int32_t column, int32_t selector, int64_t value) override;
    // Rows carry a 64-bit user value beside their text, which GetListRowUserValue reads back per
    // row.
    int32_t AddListRow(int32_t dialog, int32_t item, const TXString& text, int64_t userValue) override;
    bool DeleteListRow(int32_t dialog, int32_t item, int32_t row) override;
    void DeleteAllListRows(int32_t dialog, int32_t item) override;
    int32_t GetListRowCount(int32_t dialog, int32_t item) override;
    int64_t GetListRowUserValue(int32_t dialog, int32_t item, int32_t row) override;
    bool SetListCellText(int32_t dialog, int32_t item, int32_t row, int32_t column, const TXString& text) override;
    // Unlike GetItemText, cell text comes back through an out parameter, with a bool result.
    bool GetListCellText(int32_t dialog, int32_t item, int32_t row, int32_t column, TXString& out) override;
    bool SetListCellIndexValue(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t value) override;
    int32_t GetListCellIndexValue(int32_t dialog, int32_t item, int32_t row, int32_t column) override;
    bool SetListCellOption(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t selector,
                           int64_t value) override;
    int64_t GetListCellOption(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t selector) override;
    // An attribute sample keeps a dash style and a line weight for each cell, and both are read
    // back through reference parameters.
    bool SetControlAttributeSample(int32_t dialog, int32_t item, int32_t row, int32_t column, int16_t dashStyle,
                                   int16_t lineWeight) override;
    bool GetControlAttributeSample(int32_t dialog, int32_t item, int32_t row, int32_t column, int16_t& dashStyle,
                                   int16_t& lineWeight) override;
    bool SelectListRow(int32_t dialog, int32_t item, int32_t row, bool select) override;
    std::vector<int32_t> GetListSelectedRows(int32_t dialog, int32_t item) override;
    // The event is reported through three out parameters: its kind and the row and column it
    // touched.
    bool GetListBrowserEventInfo(int32_t dialog, int32_t item, int32_t& kind, int32_t& row, int32_t& column) override;
    void EnableListDragAndDrop(int32_t dialog, int32_t item, bool enable) override;
    bool GetListDragDescription(int32_t dialog, int32_t item, RVListDrag& out) override;
    void ListBrowserEnableHierarchicalDisplay(int32_t dialog, int32_t item, bool enable) override;
    bool ListBrowserMakeColumnHierarchical(int32_t dialog, int32_t item, int32_t column) override;
    bool ListBrowserSetColumnDisplayType(int32_t dialog, int32_t item, int32_t column, int32_t type) override;
    bool ListBrowserSetColumnEditType(int32_t dialog, int32_t item, int32_t column, int32_t type) override;
    bool ListBrowserIsContainerRow(int32_t dialog, int32_t item, int32_t row) override;
    bool ListBrowserIsRowExpanded(int32_t dialog, int32_t item, int32_t row) override;
    bool ListBrowserExpandRow(int32_t dialog, int32_t item, int32_t row) override;
    int32_t ListBrowserCollapseRow(int32_t dialog, int32_t item, int32_t row) override;
    bool SetListCellEditMode(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t mode) override;
    int32_t GetListCellEditMode(int32_t dialog, int32_t item, int32_t row, int32_t column) override;
    void EnableListEditOfSelection(int32_t dialog, int32_t item, bool enable) override;
    // Edit choices go in as one vector together with the index of a marked entry; the edited value
    // comes back as a single RVListEditValue.
    bool SetListEditChoices(int32_t dialog, int32_t item, const std::vector<RVListEditValue>& choices,
                            int32_t marked) override;
    bool GetListEditedValue(int32_t dialog, int32_t item, RVListEditValue& out) override;

private:
    // Private lookups from a dialog and item pair (plus a column number for Column) to the
    // control, its list-browser model or one column of that model.
    DialogItem* Item(int32_t dialog, int32_t item);
    ListBrowserModel* List(int32_t dialog, int32_t item);
    ListBrowserModel::Column* Column(int32_t dialog, int32_t item, int32_t column);

    CurrentDocument& m_current;
    DialogHost& m_dialogs;
    StringTables& m_strings;
};

}  // namespace StandIn
