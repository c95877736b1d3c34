/*
 * Serves the SDK's dialog calls by reading and changing the item models a DialogHost keeps, and
 * reads the current document where an item lists or checks document content. Item finds an item by
 * dialog id and item id, and List, Column, Menu and Thumbnails narrow it to one kind. A failed
 * lookup ends the call with false, 0, -1, an empty value or no change. Menus, tab controls and
 * thumbnail pop-ups share the item's choices vector and a selected index into it, each giving a
 * choice's user value its own meaning. List browser calls forward to ListBrowserModel and add only
 * the handling of a missing list.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "CurrentDocument.h"
#include "StringTables.h"
#include "dialogs/DialogHost.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

using Kind = RVDialogItemKind;

// Null when either the dialog id or the item id is unknown; most calls below start here.
DialogItem* DialogsService::Item(int32_t dialog, int32_t item) {
    DialogModel* model = m_dialogs.Find(dialog);
    return model ? model->Find(item) : nullptr;
}

ListBrowserModel* DialogsService::List(int32_t dialog, int32_t item) {
    DialogItem* found = Item(dialog, item);
    // Null unless the item is a list browser.
    return found && found->kind == Kind::ListBrowser ? &found->list : nullptr;
}

ListBrowserModel::Column* DialogsService::Column(int32_t dialog, int32_t item, int32_t column) {
    ListBrowserModel* list = List(dialog, item);
    // Null when the list is missing or GetColumn finds no such column.
    return list ? list->GetColumn(column) : nullptr;
}

bool DialogsService::CreateDialogItem(int32_t dialog, const RVDialogItemDesc& desc) {
    // DialogHost makes the item first; only after that is it looked up by desc.item below.
    if (!m_dialogs.CreateItem(dialog, desc)) return false;
    // A class pop-up lists the document's classes as they are when it is made.
    if (desc.kind == Kind::ClassPopup) {
        const Document& document = m_current.Get();
        DialogItem* popup = Item(dialog, desc.item);
        // The choices are the class names in id order, each with its class id as user value.
        // Classes added to the document later do not appear.
        for (int32_t id = 0; id < document.ClassCount(); ++id) popup->choices.push_back({document.ClassName(id), id});
        popup->KeepPullDownSelection();
    }
    return true;
}

int32_t DialogsService::RunModalDialog(int32_t dialog, RVDialogEventHandler handler, void* context) {
    // Returns the result of DialogHost's modal run, with the handler and context passed through.
    return m_dialogs.RunModal(dialog, handler, context);
}

void DialogsService::DisposeDialog(int32_t dialog) { m_dialogs.Dispose(dialog); }

bool DialogsService::GetDialogBounds(int32_t dialog, RVDialogRect& out) {
    const DialogModel* model = m_dialogs.Find(dialog);
    if (!model) return false;
    out = model->bounds;
    return true;
}

bool DialogsService::SetDialogBounds(int32_t dialog, const RVDialogRect& bounds) {
    DialogModel* model = m_dialogs.Find(dialog);
    // Empty or inverted rectangles are refused.
    if (!model || bounds.right <= bounds.left || bounds.bottom <= bounds.top) return false;
    // A window that cannot be resized keeps its size wherever it goes.
    const int32_t width = model->widthResizable ? bounds.right - bounds.left : model->bounds.right - model->bounds.left;
    const int32_t height =
        model->heightResizable ? bounds.bottom - bounds.top : model->bounds.bottom - model->bounds.top;
    // The top-left always follows the request. For example, bounds {0, 0, 300, 200} that resize
    // only in height, asked for {50, 40, 500, 400}, become {50, 40, 350, 400}.
    model->bounds = {bounds.left, bounds.top, bounds.left + width, bounds.top + height};
    return true;
}

bool DialogsService::SetItemText(int32_t dialog, int32_t item, const TXString& text) {
    DialogItem* found = Item(dialog, item);
    if (!found) return false;
    // Edit fields parse the text into their number; other kinds keep the text as is.
    if (found->kind == Kind::EditReal)
        found->real = text.ToReal();
    else if (found->kind == Kind::EditInteger)
        found->integer = text.ToInteger();
    else
        found->text = text;
    // A symbol display shows something only while the definition exists.
    if (found->kind == Kind::SymbolDisplay) {
        const Document& document = m_current.Get();
        // Empty text skips the lookup. State becomes 1 only when an object of that name is found
        // and is a symbol definition.
        const ObjectData* definition = text.IsEmpty() ? nullptr : document.Get(document.FindByName(text));
        found->state = definition && definition->type == RVObjectType::kSymbolDefinition ? 1 : 0;
    }
    return true;
}

TXString DialogsService::GetItemText(int32_t dialog, int32_t item) {
    const DialogItem* found = Item(dialog, item);
    if (!found) return {};
    switch (found->kind) {
        case Kind::EditReal:
            // The real is formatted with fmt's default, the shortest text that reads back to the
            // same value.
            return TXString(fmt::format("{}", found->real));
        case Kind::EditInteger:
            return TXString::FromInteger(found->integer);
        case Kind::PullDownMenu:
        case Kind::ClassPopup:
        case Kind::ListBox:
            // Choice lists give the selected choice's text, or empty text when nothing is
            // selected.
            return found->selected >= 0 && found->selected < static_cast<int32_t>(found->choices.size())
                       ? found->choices[found->selected].text
                       : TXString();
        default:
            return found->text;
    }
}

void DialogsService::EnableItem(int32_t dialog, int32_t item, bool enable) {
    // Unknown items are ignored here and in the other void setters, and IsItemEnabled and
    // IsItemVisible answer false for them.
    if (DialogItem* found = Item(dialog, item)) found->enabled = enable;
}

bool DialogsService::IsItemEnabled(int32_t dialog, int32_t item) {
    const DialogItem* found = Item(dialog, item);
    return found && found->enabled;
}

void DialogsService::ShowItem(int32_t dialog, int32_t item, bool show) {
    if (DialogItem* found = Item(dialog, item)) found->visible = show;
}

bool DialogsService::IsItemVisible(int32_t dialog, int32_t item) {
    const DialogItem* found = Item(dialog, item);
    return found && found->visible;
}

void DialogsService::SetItemHelpText(int32_t dialog, int32_t item, const TXString& text) {
    if (DialogItem* found = Item(dialog, item)) found->helpText = text;
}

void DialogsService::SetItemEdgeBinding(int32_t dialog, int32_t item, bool left, bool right, bool top, bool bottom) {
    // The four edge flags are stored as given.
    if (DialogItem* found = Item(dialog, item)) found->edgeBinding = {left, right, top, bottom};
}

bool DialogsService::SetControlSize(int32_t dialog, int32_t item, int16_t width, int16_t height) {
    DialogItem* found = Item(dialog, item);
    // Sizes under 1 are refused.
    if (!found || width < 1 || height < 1) return false;
    found->width = width;
    found->height = height;
    return true;
}

void DialogsService::SetItemState(int32_t dialog, int32_t item, int32_t state) {
    DialogItem* found = Item(dialog, item);
    if (!found) return;
    // Only check and radio buttons and their group boxes take a state; other kinds ignore the
    // call.
    switch (found->kind) {
        case Kind::CheckButton:
        case Kind::RadioButton:
        case Kind::CheckGroupBox:
        case Kind::RadioGroupBox:
            found->state = state;
            break;
        default:
            break;
    }
}

int32_t DialogsService::GetItemState(int32_t dialog, int32_t item) {
    const DialogItem* found = Item(dialog, item);
    // Returns any kind's state, including the 0 or 1 a symbol display gets from SetItemText;
    // unknown items give 0.
    return found ? found->state : 0;
}

void DialogsService::SetItemReal(int32_t dialog, int32_t item, double value, int32_t editKind) {
    DialogItem* found = Item(dialog, item);
    // Applies only to real edit fields, and the edit kind is stored with the value.
    if (!found || found->kind != Kind::EditReal) return;
    found->real = value;
    found->editKind = editKind;
}

double DialogsService::GetItemReal(int32_t dialog, int32_t item, int32_t) {
    const DialogItem* found = Item(dialog, item);
    // The third argument is unused; other kinds give 0.0.
    return found && found->kind == Kind::EditReal ? found->real : 0.0;
}

void DialogsService::SetItemInteger(int32_t dialog, int32_t item, int64_t value) {
    DialogItem* found = Item(dialog, item);
    if (!found) return;
    // Integer edits take the value unchanged, while sliders clamp it to 0..kSliderMaximum, so -5
    // becomes 0. Other kinds ignore the call.
    if (found->kind == Kind::EditInteger) found->integer = value;
    if (found->kind == Kind::Slider) found->integer = std::clamp<int64_t>(value, 0, DialogItem::kSliderMaximum);
}

int64_t DialogsService::GetItemInteger(int32_t dialog, int32_t item) {
    const DialogItem* found = Item(dialog, item);
    // Gives 0 for items that are neither integer edits nor sliders.
    return found && (found->kind == Kind::EditInteger || found->kind == Kind::Slider) ? found->integer : 0;
}

void DialogsService::SetSliderOption(int32_t dialog, int32_t item, bool on) {
    if (DialogItem* found = Item(dialog, item); found && found->kind == Kind::Slider) found->sliderOption = on;
}

bool DialogsService::GetSliderOption(int32_t dialog, int32_t item) {
    const DialogItem* found = Item(dialog, item);
    // False unless the item is a slider with the option on.
    return found && found->kind == Kind::Slider && found->sliderOption;
}

// Pull-down menus.

namespace {
// Pull-downs, class pop-ups and list boxes share the menu calls below; other kinds give null.
DialogItem* Menu(DialogItem* item) {
    return item && (item->kind == Kind::PullDownMenu || item->kind == Kind::ClassPopup || item->kind == Kind::ListBox)
               ? item
               : nullptr;
}
// Whether index is a position in the item's choices, so -1 is always out of range.
bool InRange(const DialogItem& item, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(item.choices.size());
}
}  // namespace

bool DialogsService::AddMenuItem(int32_t dialog, int32_t item, const TXString& text, int32_t position,
                                 int64_t userValue) {
    DialogItem* menu = Menu(Item(dialog, item));
    if (!menu) return false;
    auto& choices = menu->choices;
    // A negative or past-the-end position appends.
    if (position < 0 || position >= static_cast<int32_t>(choices.size())) {
        choices.push_back({text, userValue});
    } else {
        choices.insert(choices.begin() + position, {text, userValue});
        // Inserting at or before the selection moves it up one, so the same choice stays selected:
        // selected 2 with an insert at 1 becomes 3. An unset -1 stays -1.
        if (menu->selected >= position) ++menu->selected;
    }
    menu->KeepPullDownSelection();
    return true;
}

void DialogsService::DeleteAllMenuItems(int32_t dialog, int32_t item) {
    if (DialogItem* menu = Menu(Item(dialog, item))) {
        menu->choices.clear();
        // The selection is unset and the cleared flag reset, as for a new menu.
        menu->selected = -1;
        menu->selectionCleared = false;
    }
}

int32_t DialogsService::GetMenuItemCount(int32_t dialog, int32_t item) {
    const DialogItem* menu = Menu(Item(dialog, item));
    return menu ? static_cast<int32_t>(menu->choices.size()) : 0;
}

TXString DialogsService::GetMenuItemText(int32_t dialog, int32_t item, int32_t index) {
    const DialogItem* menu = Menu(Item(dialog, item));
    // Out-of-range indexes give empty text.
    return menu && InRange(*menu, index) ? menu->choices[index].text : TXString();
}

int64_t DialogsService::GetMenuItemUserValue(int32_t dialog, int32_t item, int32_t index) {
    const DialogItem* menu = Menu(Item(dialog, item));
    // Out-of-range indexes give user value 0.
    return menu && InRange(*menu, index) ? menu->choices[index].userValue : 0;
}

bool DialogsService::SelectMenuItem(int32_t dialog, int32_t item, int32_t index) {
    DialogItem* menu = Menu(Item(dialog, item));
    // Only the user clears a pull-down that has choices.
    if (!menu || !InRange(*menu, index)) return index == -1 && menu && menu->choices.empty();
    menu->selected = index;
    // Choosing a choice sets the cleared flag back to false.
    menu->selectionCleared = false;
    return true;
}

bool DialogsService::SelectMenuItemByText(int32_t dialog, int32_t item, const TXString& text) {
    DialogItem* menu = Menu(Item(dialog, item));
    if (!menu) return false;
    // Texts are compared exactly, and with duplicate texts the first one is selected.
    for (size_t i = 0; i < menu->choices.size(); ++i)
        if (menu->choices[i].text == text) {
            menu->selected = static_cast<int32_t>(i);
            menu->selectionCleared = false;
            return true;
        }
    return false;
}

int32_t DialogsService::GetSelectedMenuItem(int32_t dialog, int32_t item) {
    const DialogItem* menu = Menu(Item(dialog, item));
    // -1 both when the item is not a menu and when nothing is selected.
    return menu ? menu->selected : -1;
}

// Tab controls: the panes are the tab's choices, each with the pane's id.

bool DialogsService::AddTabPane(int32_t dialog, int32_t tab, int32_t pane) {
    DialogItem* control = Item(dialog, tab);
    const DialogItem* paneItem = Item(dialog, pane);
    // Both items must exist, with the tab-control and tab-pane kinds respectively.
    if (!control || control->kind != Kind::TabControl || !paneItem || paneItem->kind != Kind::TabPane) return false;
    // The pane's text is copied when the pane is added, so later changes to that text do not reach
    // the tab.
    control->choices.push_back({paneItem->text, pane});
    // The first pane added becomes selected.
    if (control->selected < 0) control->selected = 0;
    return true;
}

bool DialogsService::SelectTabPane(int32_t dialog, int32_t tab, int32_t index) {
    DialogItem* control = Item(dialog, tab);
    // Selection is by position among the added panes, not by pane id.
    if (!control || control->kind != Kind::TabControl || !InRange(*control, index)) return false;
    control->selected = index;
    return true;
}

int32_t DialogsService::GetSelectedTabPane(int32_t dialog, int32_t tab) {
    const DialogItem* control = Item(dialog, tab);
    // Returns a position, not a pane id, and -1 for items that are not tab controls.
    return control && control->kind == Kind::TabControl ? control->selected : -1;
}

// Thumbnail pop-ups: the choices are document objects by internal index.

namespace {
// Null unless the item is a thumbnail pop-up.
DialogItem* Thumbnails(DialogItem* item) { return item && item->kind == Kind::ThumbnailPopup ? item : nullptr; }
}  // namespace

void DialogsService::ClearThumbnails(int32_t dialog, int32_t item) {
    if (DialogItem* popup = Thumbnails(Item(dialog, item))) {
        popup->choices.clear();
        // No thumbnail is selected after clearing.
        popup->selected = -1;
    }
}

bool DialogsService::AddThumbnail(int32_t dialog, int32_t item, int32_t internalIndex) {
    DialogItem* popup = Thumbnails(Item(dialog, item));
    Document& doc = m_current.Get();
    // The object is looked up by internal index; its name becomes the choice text and the index
    // becomes its user value.
    const ObjectData* object = doc.Get(doc.FindByInternalIndex(internalIndex));
    if (!popup || !object) return false;
    popup->choices.push_back({object->name, internalIndex});
    return true;
}

int32_t DialogsService::GetThumbnailCount(int32_t dialog, int32_t item) {
    const DialogItem* popup = Thumbnails(Item(dialog, item));
    return popup ? static_cast<int32_t>(popup->choices.size()) : 0;
}

bool DialogsService::SelectThumbnail(int32_t dialog, int32_t item, int32_t internalIndex) {
    DialogItem* popup = Thumbnails(Item(dialog, item));
    if (!popup) return false;
    // Matches by internal index, not by position, and the first match wins.
    for (size_t i = 0; i < popup->choices.size(); ++i)
        if (popup->choices[i].userValue == internalIndex) {
            popup->selected = static_cast<int32_t>(i);
            return true;
        }
    return false;
}

int32_t DialogsService::GetSelectedThumbnail(int32_t dialog, int32_t item) {
    const DialogItem* popup = Thumbnails(Item(dialog, item));
    // Gives the selected choice's internal index, or 0 when nothing is selected or the item is not
    // a thumbnail pop-up.
    return popup && InRange(*popup, popup->selected) ? static_cast<int32_t>(popup->choices[popup->selected].userValue)
                                                     : 0;
}

// List browsers.

void DialogsService::SetListOption(int32_t dialog, int32_t item, int32_t selector, int64_t value) {
    // Options are kept in a map keyed by selector, so setting a selector again overwrites it.
    if (ListBrowserModel* list = List(dialog, item)) list->options[selector] = value;
}

int64_t DialogsService::GetListOption(int32_t dialog, int32_t item, int32_t selector) {
    const ListBrowserModel* list = List(dialog, item);
    if (!list) return 0;
    const auto it = list->options.find(selector);
    // Unset selectors read as 0.
    return it == list->options.end() ? 0 : it->second;
}

void DialogsService::EnableListSorting(int32_t dialog, int32_t item, bool enable) {
    if (ListBrowserModel* list = List(dialog, item)) list->sorting = enable;
}

void DialogsService::EnableListSingleLineSelection(int32_t dialog, int32_t item, bool enable) {
    if (ListBrowserModel* list = List(dialog, item)) list->singleLineSelection = enable;
}

int32_t DialogsService::AddListImage(int32_t dialog, int32_t item, const TXString& path) {
    ListBrowserModel* list = List(dialog, item);
    if (!list) return -1;
    // The path is resolved through StringTables and must name a regular file. The error_code form
    // turns filesystem errors into a -1 result instead of an exception.
    const std::filesystem::path file = m_strings.Resolve(path.str());
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return -1;
    // The list stores the path as given, not the resolved file.
    return list->AddImage(path);
}

int32_t DialogsService::AddListColumn(int32_t dialog, int32_t item, const TXString& title, int16_t width) {
    ListBrowserModel* list = List(dialog, item);
    // -1 when the item is not a list browser; otherwise the model's result.
    return list ? list->AddColumn(title, width) : -1;
}

int32_t DialogsService::GetListColumnCount(int32_t dialog, int32_t item) {
    const ListBrowserModel* list = List(dialog, item);
    return list ? list->ColumnCount() : 0;
}

int16_t DialogsService::GetListColumnWidth(int32_t dialog, int32_t item, int32_t column) {
    const ListBrowserModel::Column* found = Column(dialog, item, column);
    // 0 for a missing list or column.
    return found ? found->width : int16_t{0};
}

bool DialogsService::SetListColumnWidth(int32_t dialog, int32_t item, int32_t column, int16_t width) {
    ListBrowserModel::Column* found = Column(dialog, item, column);
    // Widths of 0 or less are refused.
    if (!found || width <= 0) return false;
    found->width = width;
    return true;
}

bool DialogsService::SetListColumnKind(int32_t dialog, int32_t item, int32_t column, int32_t kind) {
    ListBrowserModel::Column* found = Column(dialog, item, column);
    if (!found) return false;
    // The kind is stored without checking.
    found->kind = kind;
    return true;
}

bool DialogsService::AddListColumnChoice(int32_t dialog, int32_t item, int32_t column, const TXString& text,
                                         int32_t value) {
    ListBrowserModel::Column* found = Column(dialog, item, column);
    if (!found) return false;
    // Choices are appended in call order.
    found->choices.push_back({text, value});
    return true;
}

bool DialogsService::SetListColumnOption(int32_t dialog, int32_t item, int32_t column, int32_t selector,
                                         int64_t value) {
    ListBrowserModel::Column* found = Column(dialog, item, column);
    if (!found) return false;
    found->options[selector] = value;
    return true;
}

int32_t DialogsService::AddListRow(int32_t dialog, int32_t item, const TXString& text, int64_t userValue) {
    ListBrowserModel* list = List(dialog, item);
    // -1 when the item is not a list browser, otherwise the model's result. The row and cell calls
    // below work the same way, adding only the missing-list case.
    return list ? list->AddRow(text, userValue) : -1;
}

bool DialogsService::DeleteListRow(int32_t dialog, int32_t item, int32_t row) {
    ListBrowserModel* list = List(dialog, item);
    return list && list->DeleteRow(row);
}

void DialogsService::DeleteAllListColumns(int32_t dialog, int32_t item) {
    if (ListBrowserModel* list = List(dialog, item)) list->DeleteAllColumns();
}

void DialogsService::DeleteAllListRows(int32_t dialog, int32_t item) {
    if (ListBrowserModel* list = List(dialog, item)) list->DeleteAllRows();
}

int32_t DialogsService::GetListRowCount(int32_t dialog, int32_t item) {
    const ListBrowserModel* list = List(dialog, item);
    return list ? list->RowCount() : 0;
}

int64_t DialogsService::GetListRowUserValue(int32_t dialog, int32_t item, int32_t row) {
    const ListBrowserModel* list = List(dialog, item);
    return list ? list->UserValue(row) : 0;
}

bool DialogsService::SetListCellText(int32_t dialog, int32_t item, int32_t row, int32_t column, const TXString& text) {
    ListBrowserModel* list = List(dialog, item);
    return list && list->SetText(row, column, text);
}

bool DialogsService::GetListCellText(int32_t dialog, int32_t item, int32_t row, int32_t column, TXString& out) {
    // out is cleared first, so it is empty whenever the call fails.
    out.Clear();
    const ListBrowserModel* list = List(dialog, item);
    return list && list->GetText(row, column, out);
}

bool DialogsService::SetListCellIndexValue(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t value) {
    ListBrowserModel* list = List(dialog, item);
    return list && list->SetIndexValue(row, column, value);
}

int32_t DialogsService::GetListCellIndexValue(int32_t dialog, int32_t item, int32_t row, int32_t column) {
    const ListBrowserModel* list = List(dialog, item);
    // -1 for a missing list.
    return list ? list->IndexValue(row, column) : -1;
}

bool DialogsService::SetListCellOption(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t selector,
                                       int64_t value) {
    ListBrowserModel* list = List(dialog, item);
    return list && list->SetCellOption(row, column, selector, value);
}

int64_t DialogsService::GetListCellOption(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t selector) {
    const ListBrowserModel* list = List(dialog, item);
    return list ? list->CellOption(row, column, selector) : 0;
}

bool DialogsService::SetControlAttributeSample(int32_t dialog, int32_t item, int32_t row, int32_t column,
                                               int16_t dashStyle, int16_t lineWeight) {
    ListBrowserModel* list = List(dialog, item);
    // The dash style and line weight are stored together as the cell's sample.
    return list && list->SetCellSample(row, column, {dashStyle, lineWeight});
}

bool DialogsService::GetControlAttributeSample(int32_t dialog, int32_t item, int32_t row, int32_t column,
                                               int16_t& dashStyle, int16_t& lineWeight) {
    const ListBrowserModel* list = List(dialog, item);
    const auto sample = list ? list->CellSample(row, column) : std::nullopt;
    // The outputs are left untouched when the list or the sample is missing.
    if (!sample) return false;
    dashStyle = sample->dashStyle;
    lineWeight = sample->lineWeight;
    return true;
}

bool DialogsService::SelectListRow(int32_t dialog, int32_t item, int32_t row, bool select) {
    ListBrowserModel* list = List(dialog, item);
    return list && list->Select(row, select);
}

std::vector<int32_t> DialogsService::GetListSelectedRows(int32_t dialog, int32_t item) {
    const ListBrowserModel* list = List(dialog, item);
    // An empty vector for a missing list.
    return list ? list->SelectedRows() : std::vector<int32_t>();
}

bool DialogsService::GetListBrowserEventInfo(int32_t dialog, int32_t item, int32_t& kind, int32_t& row,
                                             int32_t& column) {
    const ListBrowserModel* list = List(dialog, item);
    if (!list) return false;
    // Copies the last event recorded in the list.
    kind = list->lastEvent.kind;
    row = list->lastEvent.row;
    column = list->lastEvent.column;
    return true;
}

void DialogsService::EnableListDragAndDrop(int32_t dialog, int32_t item, bool enable) {
    if (ListBrowserModel* list = List(dialog, item)) list->dragAndDrop = enable;
}

bool DialogsService::GetListDragDescription(int32_t dialog, int32_t item, RVListDrag& out) {
    const ListBrowserModel* list = List(dialog, item);
    // False when no drag has been recorded.
    if (!list || !list->lastDrag) return false;
    out = *list->lastDrag;
    return true;
}

void DialogsService::ListBrowserEnableHierarchicalDisplay(int32_t dialog, int32_t item, bool enable) {
    if (ListBrowserModel* list = List(dialog, item)) list->EnableHierarchy(enable);
}

bool DialogsService::ListBrowserMakeColumnHierarchical(int32_t dialog, int32_t item, int32_t column) {
    ListBrowserModel* list = List(dialog, item);
    return list && list->MakeColumnHierarchical(column);
}

bool DialogsService::ListBrowserSetColumnDisplayType(int32_t dialog, int32_t item, int32_t column, int32_t type) {
    ListBrowserModel::Column* found = Column(dialog, item, column);
    if (!found) return false;
    found->displayType = type;
    return true;
}

bool DialogsService::ListBrowserSetColumnEditType(int32_t dialog, int32_t item, int32_t column, int32_t type) {
    ListBrowserModel::Column* found = Column(dialog, item, column);
    if (!found) return false;
    found->editType = type;
    return true;
}

bool DialogsService::ListBrowserIsContainerRow(int32_t dialog, int32_t item, int32_t row) {
    const ListBrowserModel* list = List(dialog, item);
    return list && list->IsContainer(row);
}

bool DialogsService::ListBrowserIsRowExpanded(int32_t dialog, int32_t item, int32_t row) {
    const ListBrowserModel* list = List(dialog, item);
    return list && list->IsExpanded(row);
}

bool DialogsService::ListBrowserExpandRow(int32_t dialog, int32_t item, int32_t row) {
    ListBrowserModel* list = List(dialog, item);
    return list && list->Expand(row);
}

int32_t DialogsService::ListBrowserCollapseRow(int32_t dialog, int32_t item, int32_t row) {
    ListBrowserModel* list = List(dialog, item);
    // 0 for a missing list; otherwise the model's result.
    return list ? list->Collapse(row) : 0;
}

}  // namespace StandIn

namespace StandIn {

bool DialogsService::SetListCellEditMode(int32_t dialog, int32_t item, int32_t row, int32_t column, int32_t mode) {
    ListBrowserModel* list = List(dialog, item);
    return list && list->SetEditMode(row, column, mode);
}

int32_t DialogsService::GetListCellEditMode(int32_t dialog, int32_t item, int32_t row, int32_t column) {
    const ListBrowserModel* list = List(dialog, item);
    // kNone for a missing list.
    return list ? list->EditMode(row, column) : RVListCellEdit::kNone;
}

void DialogsService::EnableListEditOfSelection(int32_t dialog, int32_t item, bool enable) {
    if (ListBrowserModel* list = List(dialog, item)) list->editSelection = enable;
}

bool DialogsService::SetListEditChoices(int32_t dialog, int32_t item, const std::vector<RVListEditValue>& choices,
                                        int32_t marked) {
    ListBrowserModel* list = List(dialog, item);
    // Only the question of the cell being edited takes an answer.
    if (!list || list->lastEvent.kind != RVListEvent::kEditChoicesWanted) return false;
    list->editChoices = choices;
    // An out-of-range mark becomes -1, for example 5 with three choices; the choices are stored
    // either way.
    list->markedChoice = marked >= 0 && marked < static_cast<int32_t>(choices.size()) ? marked : -1;
    return true;
}

bool DialogsService::GetListEditedValue(int32_t dialog, int32_t item, RVListEditValue& out) {
    const ListBrowserModel* list = List(dialog, item);
    // False until an edit has been recorded.
    if (!list || !list->lastEdit) return false;
    out = *list->lastEdit;
    return true;
}

}  // namespace StandIn
