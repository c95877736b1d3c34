#pragma once
// Modal dialogs and their items. The host gives a dialog its id when it
// creates the window (host functions 579 and 986); items carry the ids the
// module chose. Texts of items 1 and 2 are the OK and Cancel buttons.
#include <cstdint>
#include <vector>

#include "TXString.h"

enum class RVDialogItemKind : int16_t {
    PushButton,
    StaticText,
    EditText,
    EditReal,
    EditInteger,
    CheckButton,
    RadioButton,
    GroupBox,
    CheckGroupBox,
    RadioGroupBox,
    PullDownMenu,
    ListBrowser,
    ThumbnailPopup,
    TabControl,
    TabPane,
    ImageButton,  // a push button showing the image at `text`
    ClassPopup,   // a pull-down the host fills with the document's classes
    Slider,       // an integer from 0 to 100 set by dragging; `integer` is its first value
    // Shows the symbol definition named by its text; its state is 1 while the
    // document holds a definition of that name (something is shown), else 0.
    SymbolDisplay,
    ListBox,  // a list of texts, one chosen; read and filled like a pull-down
    // Drawn by the module (SDKCustomControls); width and height in pixels.
    CustomControl,
    // A one-line field the user types a search text into; read and written
    // like an edit text.
    SearchBox,
};

// How an edit-real item shows and reads its value.
namespace RVEditRealKind {
constexpr int32_t kNumber = 1;  // a plain number
constexpr int32_t kAngle = 2;
constexpr int32_t kLength = 3;  // in the document's length unit
constexpr int32_t kXCoordinate = 4;
constexpr int32_t kYCoordinate = 5;
}  // namespace RVEditRealKind

// What the host needs to create one item. Widths are in characters, heights
// in lines.
struct RVDialogItemDesc {
    int32_t item = 0;
    RVDialogItemKind kind = RVDialogItemKind::StaticText;
    TXString text;
    int16_t width = 0;
    int16_t height = 0;
    double real = 0;       // edit real: initial value
    int32_t editKind = 0;  // edit real: an RVEditRealKind
    int64_t integer = 0;   // edit integer: initial value
    bool flag = false;     // static text: right-aligned; group boxes: framed
};

struct RVDialogRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const RVDialogRect&, const RVDialogRect&) = default;
};

namespace RVDialogEvent {
constexpr int32_t kOK = 1;
constexpr int32_t kCancel = 2;
constexpr int32_t kSetup = -12605;
constexpr int32_t kClose = -12607;
// Event data of a list-browser event; its kind, row and column are asked
// with GetListBrowserEventInfo.
constexpr int32_t kListBrowser = -12760;
}  // namespace RVDialogEvent

// List-browser event kinds.
namespace RVListEvent {
constexpr int32_t kSelectionChanged = -1;
constexpr int32_t kCellClicked = -2;
// A double click on a row.
constexpr int32_t kDoubleClick = -5;
// Further row events of the host; lists that rebuild their rows from their
// own data answer them like a click in a cell.
constexpr int32_t kRowEvent4 = -4;
constexpr int32_t kRowEvent7 = -7;
constexpr int32_t kRowEvent8 = -8;
// Dragging rows of a list that accepts it: the drag begins, the rows are
// dropped (this event carries the drag description), the drop is complete.
constexpr int32_t kDragBegin = -50;
constexpr int32_t kDropComplete = -51;
constexpr int32_t kRowsDropped = -52;
// Editing a cell in place: the host asks the dialog for the choices of a
// cell edited through a choice list (the dialog answers with
// SDKDialogs::SetListEditChoices), then tells that the user changed a cell's
// value (SDKDialogs::GetListEditedValue).
constexpr int32_t kEditChoicesWanted = -18;
constexpr int32_t kCellValueChanged = -19;
}  // namespace RVListEvent

// How the user edits a list cell in place.
namespace RVListCellEdit {
constexpr int32_t kNone = 0;        // not at all
constexpr int32_t kText = 1;        // by typing its text
constexpr int32_t kChoiceList = 2;  // by picking a text from the choices the dialog gives
}  // namespace RVListCellEdit

// A value the user gives a cell: its text and, for a picked choice, the
// choice's value (-1 for typed text).
struct RVListEditValue {
    TXString text;
    int32_t value = -1;
};

// Options of one list-browser cell.
namespace RVListCellOption {
constexpr int32_t kTextColor = 2;  // the colour of the cell's text, 0xRRGGBB
constexpr int32_t kTextStyle = 3;  // an RVListTextStyle value
}  // namespace RVListCellOption

// How a cell's text is drawn.
namespace RVListTextStyle {
constexpr int64_t kPlain = 0;
constexpr int64_t kBold = 1;
constexpr int64_t kGreyed = 2;
}  // namespace RVListTextStyle

// The column kind by which the rows of a list are dragged.
namespace RVListColumnKind {
constexpr int32_t kDragHandle = 6;
}  // namespace RVListColumnKind

// What a drag of list rows moved: the dragged rows (as shown before the
// drag), the row where the drag began and the row they were dropped on.
struct RVListDrag {
    std::vector<int32_t> rows;
    int32_t beginRow = -1;
    int32_t dropRow = -1;
};

// Called by the host's modal loop for each event: `item` is the item hit or
// one of the event codes above. A non-zero answer ends the loop with it.
using RVDialogEventHandler = int32_t (*)(int32_t dialog, int32_t item, intptr_t data, void* context);

class SDKDialogs {
public:
    virtual bool CreateDialogItem(int32_t dialog, const RVDialogItemDesc& desc) = 0;
    // Runs the modal loop and disposes of the dialog; 0 when there is no such
    // dialog or it is running already.
    virtual int32_t RunModalDialog(int32_t dialog, RVDialogEventHandler handler, void* context) = 0;
    // Disposes of a dialog that is not running (one whose layout failed).
    virtual void DisposeDialog(int32_t dialog) = 0;
    virtual bool GetDialogBounds(int32_t dialog, RVDialogRect& out) = 0;
    virtual bool SetDialogBounds(int32_t dialog, const RVDialogRect& bounds) = 0;

    // Every item.
    virtual bool SetItemText(int32_t dialog, int32_t item, const TXString& text) = 0;
    virtual TXString GetItemText(int32_t dialog, int32_t item) = 0;
    virtual void EnableItem(int32_t dialog, int32_t item, bool enable) = 0;
    virtual bool IsItemEnabled(int32_t dialog, int32_t item) = 0;
    virtual void ShowItem(int32_t dialog, int32_t item, bool show) = 0;
    virtual bool IsItemVisible(int32_t dialog, int32_t item) = 0;
    virtual void SetItemHelpText(int32_t dialog, int32_t item, const TXString& text) = 0;
    virtual void SetItemEdgeBinding(int32_t dialog, int32_t item, bool left, bool right, bool top, bool bottom) = 0;
    // The item's size in pixels; false for an item the dialog does not have
    // or a size below 1.
    virtual bool SetControlSize(int32_t dialog, int32_t item, int16_t width, int16_t height) = 0;

    // Check and radio buttons, check and radio group boxes: 0 off, 1 on, 2 mixed.
    virtual void SetItemState(int32_t dialog, int32_t item, int32_t state) = 0;
    virtual int32_t GetItemState(int32_t dialog, int32_t item) = 0;
    // Edit fields; the real value is in the host's internal unit of its kind.
    virtual void SetItemReal(int32_t dialog, int32_t item, double value, int32_t editKind) = 0;
    virtual double GetItemReal(int32_t dialog, int32_t item, int32_t editKind) = 0;
    virtual void SetItemInteger(int32_t dialog, int32_t item, int64_t value) = 0;
    virtual int64_t GetItemInteger(int32_t dialog, int32_t item) = 0;
    // Sliders: their value goes through the integer calls, kept within 0 to
    // 100. The option is the host's (what it shows is its own); it reads off
    // until set.
    virtual void SetSliderOption(int32_t dialog, int32_t item, bool on) = 0;
    virtual bool GetSliderOption(int32_t dialog, int32_t item) = 0;

    // Pull-down menus; index -1 is no item.
    virtual bool AddMenuItem(int32_t dialog, int32_t item, const TXString& text, int32_t position,
                             int64_t userValue) = 0;
    virtual void DeleteAllMenuItems(int32_t dialog, int32_t item) = 0;
    virtual int32_t GetMenuItemCount(int32_t dialog, int32_t item) = 0;
    virtual TXString GetMenuItemText(int32_t dialog, int32_t item, int32_t index) = 0;
    virtual int64_t GetMenuItemUserValue(int32_t dialog, int32_t item, int32_t index) = 0;
    virtual bool SelectMenuItem(int32_t dialog, int32_t item, int32_t index) = 0;
    // Selects the first item with exactly this text; false when there is none.
    virtual bool SelectMenuItemByText(int32_t dialog, int32_t item, const TXString& text) = 0;
    virtual int32_t GetSelectedMenuItem(int32_t dialog, int32_t item) = 0;

    // Tab controls and their panes.
    virtual bool AddTabPane(int32_t dialog, int32_t tab, int32_t pane) = 0;
    virtual bool SelectTabPane(int32_t dialog, int32_t tab, int32_t index) = 0;
    virtual int32_t GetSelectedTabPane(int32_t dialog, int32_t tab) = 0;

    // Thumbnail pop-ups: items are document objects by internal index.
    virtual void ClearThumbnails(int32_t dialog, int32_t item) = 0;
    virtual bool AddThumbnail(int32_t dialog, int32_t item, int32_t internalIndex) = 0;
    virtual int32_t GetThumbnailCount(int32_t dialog, int32_t item) = 0;
    virtual bool SelectThumbnail(int32_t dialog, int32_t item, int32_t internalIndex) = 0;
    // Internal index of the chosen item; 0 for none.
    virtual int32_t GetSelectedThumbnail(int32_t dialog, int32_t item) = 0;

    // List browsers. Rows are counted as shown: with hierarchical display on,
    // container rows count too. Settings without an operation of their own go
    // by the host's selector numbers (934, 943, 999, ...).
    virtual void SetListOption(int32_t dialog, int32_t item, int32_t selector, int64_t value) = 0;
    virtual int64_t GetListOption(int32_t dialog, int32_t item, int32_t selector) = 0;
    virtual void EnableListSorting(int32_t dialog, int32_t item, bool enable) = 0;
    virtual void EnableListSingleLineSelection(int32_t dialog, int32_t item, bool enable) = 0;
    // Index of the new image; -1 when the image cannot be found.
    virtual int32_t AddListImage(int32_t dialog, int32_t item, const TXString& path) = 0;

    // Index of the new column; -1 on failure.
    virtual int32_t AddListColumn(int32_t dialog, int32_t item, const TXString& title, int16_t width) = 0;
    virtual int32_t GetListColumnCount(int32_t dialog, int32_t item) = 0;
    // Deletes every column and with them every row.
    virtual void DeleteAllListColumns(int32_t dialog, int32_t item) = 0;
    virtual int16_t GetListColumnWidth(int32_t dialog, int32_t item, int32_t column) = 0;
    virtual bool SetListColumnWidth(int32_t dialog, int32_t item, int32_t column, int16_t width) = 0;
    virtual bool SetListColumnKind(int32_t dialog, int32_t item, int32_t column, int32_t kind) = 0;
    virtual bool AddListColumnChoice(int32_t dialog, int32_t item, int32_t column, const TXString& text,
                                     int32_t value) = 0;
    virtual bool SetListColumnOption(int32_t dialog, int32_t item, int32_t column, int32_t selector, int64_t value) = 0;

    // Index of the new row; -1 on failure.
    virtual int32_t AddListRow(int32_t dialog, int32_t item, const TXString& text, int64_t userValue) = 0;
    virtual bool DeleteListRow(int32_t dialog, int32_t item, int32_t row) = 0;
    virtual void DeleteAllListRows(int32_t dialog, int32_t item) = 0;
    virtual int32_t GetListRowCount(int32_t dialog, int32_t item) = 0;
    virtual int64_t GetListRowUserValue(int32_t dialog, int32_t item, int32_t row) = 0;
    virtual bool SetListCellText(int32_t dialog, int32_t item, int32_t row, int32_t column, const TXString& text) = 0;
    virtual bool GetListCellText(int32_t dialog, int32_t item, int32_t row, int32_t column, TXString& out) = 0;
    virtual bool SetListCellIndexValue(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t value) = 0;
    // -1 for a cell that cannot be read.
    virtual int32_t GetListCellIndexValue(int32_t dialog, int32_t item, int32_t row, int32_t column) = 0;
    virtual bool SetListCellOption(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t selector,
                                   int64_t value) = 0;
    virtual int64_t GetListCellOption(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t selector) = 0;
    // A cell that shows a sample of a line: its dash style (0 solid) and
    // line weight; false for a cell that is not there.
    virtual bool SetControlAttributeSample(int32_t dialog, int32_t item, int32_t row, int32_t column, int16_t dashStyle,
                                           int16_t lineWeight) = 0;
    virtual bool GetControlAttributeSample(int32_t dialog, int32_t item, int32_t row, int32_t column,
                                           int16_t& dashStyle, int16_t& lineWeight) = 0;
    virtual bool SelectListRow(int32_t dialog, int32_t item, int32_t row, bool select) = 0;
    // Selected rows in ascending order.
    virtual std::vector<int32_t> GetListSelectedRows(int32_t dialog, int32_t item) = 0;
    // Kind, row and column of the item's latest list-browser event.
    virtual bool GetListBrowserEventInfo(int32_t dialog, int32_t item, int32_t& kind, int32_t& row,
                                         int32_t& column) = 0;
    // A list that accepts drag and drop lets the user drag its rows by a
    // column of kind RVListColumnKind::kDragHandle.
    virtual void EnableListDragAndDrop(int32_t dialog, int32_t item, bool enable) = 0;
    // The drag description the item's latest list-browser event carries;
    // false when it carries none.
    virtual bool GetListDragDescription(int32_t dialog, int32_t item, RVListDrag& out) = 0;

    // Hierarchical display: rows whose text in the hierarchical column reads
    // "container-child" are shown under one container row per container text.
    virtual void ListBrowserEnableHierarchicalDisplay(int32_t dialog, int32_t item, bool enable) = 0;
    virtual bool ListBrowserMakeColumnHierarchical(int32_t dialog, int32_t item, int32_t column) = 0;
    virtual bool ListBrowserSetColumnDisplayType(int32_t dialog, int32_t item, int32_t column, int32_t type) = 0;
    virtual bool ListBrowserSetColumnEditType(int32_t dialog, int32_t item, int32_t column, int32_t type) = 0;
    virtual bool ListBrowserIsContainerRow(int32_t dialog, int32_t item, int32_t row) = 0;
    virtual bool ListBrowserIsRowExpanded(int32_t dialog, int32_t item, int32_t row) = 0;
    virtual bool ListBrowserExpandRow(int32_t dialog, int32_t item, int32_t row) = 0;
    // Number of rows the collapse hid.
    virtual int32_t ListBrowserCollapseRow(int32_t dialog, int32_t item, int32_t row) = 0;

    // Editing cells in place (RVListCellEdit). With edit of the selection on,
    // a value the user gives a cell of a selected row goes to the same cell
    // of every selected row that is edited the same way, as does a click that
    // moves a choice cell on.
    virtual bool SetListCellEditMode(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t mode) = 0;
    virtual int32_t GetListCellEditMode(int32_t dialog, int32_t item, int32_t row, int32_t column) = 0;
    virtual void EnableListEditOfSelection(int32_t dialog, int32_t item, bool enable) = 0;
    // The answer to RVListEvent::kEditChoicesWanted: the choices offered and
    // the index of the one marked as chosen (-1 none).
    virtual bool SetListEditChoices(int32_t dialog, int32_t item, const std::vector<RVListEditValue>& choices,
                                    int32_t marked) = 0;
    // The value of the item's latest RVListEvent::kCellValueChanged; false
    // when the latest event carries none.
    virtual bool GetListEditedValue(int32_t dialog, int32_t item, RVListEditValue& out) = 0;

protected:
    ~SDKDialogs() = default;
};
