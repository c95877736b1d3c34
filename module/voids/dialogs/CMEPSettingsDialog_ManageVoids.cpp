/*
 * Runs the void management dialog across three tabs: a list of voids that can be re-statused,
 * deleted, commented, exported or imported; the mappings with the role each void definition has in
 * the selected mapping; and the owner written into comments plus the document's void settings. The
 * constructor loads voids, mappings, definitions and owners into member vectors and records the
 * settings store, each listed void and each host it finds for undo. List rows lead back into those
 * vectors: void rows by their 1-based "#" cell, mapping rows by position, definition rows by their
 * row user value. Void edits reach the objects at once, while definitions, mappings and the owner
 * are saved only on OK.
 */
#include "voids/dialogs/CMEPSettingsDialog_ManageVoids.h"

#include <algorithm>

#include "rvfc/RVLayerObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/ui/CStandardEditTextBoxDlg.h"
#include "settings/FeedbackColors.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DefinitionTable.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidDefinition.h"
#include "voids/dialogs/ManageVoidsLinks.h"
#include "voids/dialogs/VoidMappingRules.h"

namespace RVFC::RVUI {

using namespace Norvaskel;
using Dialog = CMEPSettingsDialog_ManageVoids;

namespace {

// Must equal the number of columns SetUpVoidList adds; ColourRow colours exactly this many cells
// per row.
constexpr int32_t kVoidColumnCount = 10;
constexpr int64_t kPendingColour = 0x000000;
constexpr int64_t kAcceptedColour = 0x008012;
constexpr int64_t kRejectedColour = 0xFF0000;

TXString Voids(const char* key) { return TXString::LoadLocalized("ProvisionForVoids", key); }
using Norvaskel::DialogTexts::Global;

// Any status other than pending or rejected takes the accepted colour.
int64_t ColourOf(int32_t status) {
    switch (status) {
        case kVoidPending:
            return kPendingColour;
        case kVoidRejected:
            return kRejectedColour;
        default:
            return kAcceptedColour;
    }
}

// What the void list shows for the host: its kind, or its type's name.
TXString HostText(int32_t hostIndex) {
    // An index of 0, or a lookup that finds nothing, gives empty text. An unlisted object type
    // shows its type code as a number.
    HostSDK* sdk = gSDK;
    const RVHandle host = hostIndex == 0 ? nullptr : sdk->GetObjectByInternalIndex(hostIndex);
    if (!host) return {};
    const int16_t type = sdk->GetObjectTypeCode(host);
    if (type == RVObjectType::kWall) return "Wall";
    if (type == RVObjectType::kParametric) return RVObjects::RVParametricObj(host).GetFormatName();
    if (type == RVObjectType::kRecordFormat) {
        const RVObjects::RVRecordFormatObj format(host);
        const TXString display = format.GetDisplayName();
        // A record format without a display name falls back to its format name.
        return display.IsEmpty() ? format.GetFormatName() : display;
    }
    return TXString::FromInteger(type);
}

TXString SizeText(const VoidProperties& v) {
    HostSDK* sdk = gSDK;
    // Shape 0 shows the width alone, shapes 1 and 2 show "width x height", and any other shape
    // shows nothing.
    if (v.shape == 0) return sdk->LengthToText(v.grossWidth);
    if (v.shape == 1 || v.shape == 2) return sdk->LengthToText(v.grossWidth) + " x " + sdk->LengthToText(v.grossHeight);
    return {};
}

}  // namespace

CMEPSettingsDialog_ManageVoids::CMEPSettingsDialog_ManageVoids() : EntryDialog(RVUndoEvent::kCommand, "Void Settings") {
    m_undoScope.RecordBeforeModify(GetVoidSettingsStore());
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "Voids");
    for (RVTabPaneCtrl* pane : {&m_voidsPane, &m_mappingPane, &m_settingsPane}) AddChildContainer(*pane);
    LoadVoidMappings(m_mappings);
    LoadVoidDefinitions(m_definitions);
    // Voids must be loaded before the loop below can record each void and its host for undo.
    ReloadVoids();
    HostSDK* sdk = gSDK;
    for (const VoidProperties& v : m_voids) {
        m_undoScope.RecordBeforeModify(v.handle);
        if (const RVHandle host = sdk->GetObjectByInternalIndex(v.hostIndex)) m_undoScope.RecordBeforeModify(host);
    }
    m_preferenceGuard.SetSixBytePreference(GreenColor());
    m_owners = LoadVoidOwners();
    // The settings tab edits m_currentOwner; OnDefaultButton writes changes back to the entry in
    // m_owners with the same identity.
    m_currentOwner = GetOrAddVoidOwner(m_owners, TXString());
}

void CMEPSettingsDialog_ManageVoids::BuildEventHandlers(CDialogEventHandlerTable<Dialog>& table) {
    // All three list browsers share one handler, and OnListEvent tells them apart by item id.
    for (const int32_t list : {kVoidList, kDefinitionTree, kMappingList})
        table[list].listBrowserHandler = [](Dialog* dialog, int32_t itemId, RVListBrowserEventArgs& args) {
            dialog->OnListEvent(itemId, args);
        };
    // Void-list buttons go to OnButton and mapping or definition buttons go to OnMappingButton;
    // each receives the item id of the pressed button.
    for (const int32_t button : {kDeleteVoid, kVoidSettings, kComments, kExport, kImport})
        CallOnControl<&Dialog::OnButton>(table, button);
    for (const int32_t button :
         {kAddDefinition, kEditDefinition, kDuplicateDefinition, kRemoveDefinition, kAddMapping, kRemoveMapping})
        CallOnControl<&Dialog::OnMappingButton>(table, button);
}

// ---- Layout ----

bool CMEPSettingsDialog_ManageVoids::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, Voids("menu_title"), true, true)) return false;
    return BuildLayout(*this, Layout());
}

LayoutTable CMEPSettingsDialog_ManageVoids::Layout() {
    const auto image = [](RVImageButtonCtrl& button, const char* name) {
        // Each image button loads its picture from the dialog image folder plus the given file
        // name.
        return LayoutRow{.control = &button, .text = TXString("Norvaskel/Images/Dialog/") + name, .edges = kBottomLeft};
    };
    LayoutTable rows{
        {.control = &m_tabs, .place = First(), .edges = kGrows},
        {.control = &m_voidsPane, .place = PaneOf(m_tabs), .text = Voids("Voids"), .edges = kGrows},
        {.control = &m_mappingPane, .place = PaneOf(m_tabs), .text = Global("param_Mapping"), .edges = kGrows},
        {.control = &m_settingsPane, .place = PaneOf(m_tabs), .text = Global("param_Settings"), .edges = kGrows},

        // The voids and what is done with them.
        {.control = &m_voidsGroup, .place = FirstIn(m_voidsPane), .text = Voids("Voids"), .edges = kGrows},
        {.control = &m_focus, .place = FirstIn(m_voidsGroup), .text = Voids("Focus")},
        {.control = &m_voidList, .place = Below(m_focus), .width = 125, .height = 25, .edges = kGrows},
    };
    // The four void buttons sit in one row under the void list.
    AddSideBySide(rows, Below(m_voidList),
                  {image(m_comments, "Edit.png"), image(m_deleteVoid, "Remove.png"), image(m_export, "Export.png"),
                   image(m_import, "Import.png")});

    // The mappings, and the filters of the void definitions.
    rows.insert(
        rows.end(),
        {
            {.control = &m_mappingGroup, .place = FirstIn(m_mappingPane), .text = Voids("Mapping"), .edges = kGrows},
            {.control = &m_mappingList, .place = FirstIn(m_mappingGroup), .width = 50, .height = 25},
        });
    AddStackedDefinitionButtons(
        rows, RightOf(m_mappingList),
        {{&m_addMapping, DefinitionAction::kAdd}, {&m_removeMapping, DefinitionAction::kRemove}}, kBottomLeft);
    rows.insert(rows.end(),
                {
                    {.control = &m_filtersGroup,
                     .place = Below(m_mappingGroup),
                     .text = Voids("Filters"),
                     .edges = EdgeBinding{false, true, true, true}},
                    {.control = &m_definitionTree, .place = FirstIn(m_filtersGroup), .width = 50, .height = 25},
                });
    AddStackedDefinitionButtons(rows, RightOf(m_definitionTree),
                                {{&m_addDefinition, DefinitionAction::kAdd},
                                 {&m_editDefinition, DefinitionAction::kEdit},
                                 {&m_duplicateDefinition, DefinitionAction::kDuplicate},
                                 {&m_removeDefinition, DefinitionAction::kRemove}},
                                kBottomLeft);

    // The owner written into the comments, and the void settings.
    rows.push_back({.control = &m_commentGroup,
                    .place = FirstIn(m_settingsPane),
                    .text = Global("param_Comment"),
                    .edges = kGrows});
    // Each form row pairs a caption with a one-line edit that starts with the current owner's
    // values.
    AddForm(rows, FirstIn(m_commentGroup),
            {{{.control = &m_ownerName.caption, .text = Global("param_owner"), .width = 20},
              {.control = &m_ownerName, .text = m_currentOwner.ownerName, .width = 50, .height = 1}},
             {{.control = &m_company.caption, .text = Global("param_Company"), .width = 20},
              {.control = &m_company, .text = m_currentOwner.company, .width = 50, .height = 1}}});
    rows.push_back({.control = &m_voidSettings,
                    .place = Below(m_commentGroup),
                    .text = Global("param_Dimensions"),
                    .edges = kBottomLeft});
    return rows;
}

// ---- Setup ----

void CMEPSettingsDialog_ManageVoids::OnSetup() {
    // Columns must exist before rows are filled, because cells are addressed by column index.
    // FillMappingList runs before FillDefinitionTree because the tree reads the selected mapping
    // row to choose each role.
    RVUndoDialog::OnSetup();
    m_ownerName.SetText(m_currentOwner.ownerName);
    m_company.SetText(m_currentOwner.company);
    SetUpVoidList();
    SetUpMappingLists();
    FillVoidList();
    FillMappingList({});
    FillDefinitionTree();
}

void CMEPSettingsDialog_ManageVoids::SetUpVoidList() {
    RVListBrowserCtrl& list = m_voidList;
    // Rows are tied to their voids by the "#" cell, whatever their order.
    list.EnableSorting(true);
    list.EnableSingleLineSelection(false);
    // Every state adds its own image, even where the file repeats, so a status or referenced
    // cell's index value identifies exactly one state.
    m_rejectedImage = list.AddImage("Rerurevidez/Standard Images/Invisible.png");
    m_pendingImage = list.AddImage("Rerurevidez/Standard Images/WhiteCheckmark.png");
    m_acceptedImage = list.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    m_notReferencedImage = list.AddImage("Rerurevidez/Standard Images/Invisible.png");
    m_referencedImage = list.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    // The order of these calls fixes the column indexes. FillVoidList writes columns 1 and 4 to 9
    // by number, so inserting a column here shifts all of them.
    const auto column = [&](const TXString& title, int16_t width) { list.AddColumn(title, title, width); };
    column("#", 50);
    column(Global("param_ID"), 50);
    column(Global("param_Status"), 100);
    column(Global("param_Referenced"), 50);
    column(Global("param_Level"), 75);
    column(Global("param_Size"), 75);
    column(Global("param_Host"), 75);
    column(Global("param_Date"), 75);
    column(Global("param_owner"), 75);
    column(Global("param_Comment"), 300);
    // A status cell holds one of these three image values, and OnVoidListEvent maps a clicked
    // value back to a status.
    ListBrowserColumn status = list.GetColumn(kStatusColumn);
    status.SetColumnKind(3);
    status.AddChoice(Global("param_Status_Pending"), static_cast<int32_t>(m_pendingImage));
    status.AddChoice(Global("param_Status_Accepted"), static_cast<int32_t>(m_acceptedImage));
    status.AddChoice(Global("param_Status_Rejected"), static_cast<int32_t>(m_rejectedImage));
    ListBrowserColumn referenced = list.GetColumn(kReferencedColumn);
    referenced.SetColumnKind(5);
    referenced.AddChoice("0", static_cast<int32_t>(m_notReferencedImage));
    referenced.AddChoice("1", static_cast<int32_t>(m_referencedImage));
}

void CMEPSettingsDialog_ManageVoids::SetUpMappingLists() {
    // Row i of the mapping list is mapping i.
    m_mappingList.EnableSorting(false);
    m_mappingList.EnableSingleLineSelection(true);
    m_mappingList.AddPlainColumn(Global("param_Description"), 250);

    RVListBrowserCtrl& tree = m_definitionTree;
    tree.EnableSorting(false);
    tree.EnableSingleLineSelection(true);
    tree.EnableHierarchicalDisplay(true);
    const TXString description = Global("param_Description");
    tree.AddColumn(description, description, 200);
    // Column 0 is made hierarchical through the host SDK, using the dialog's host id and the
    // tree's item id.
    const int32_t dialog = GetHostDialogID();
    gSDK->ListBrowserMakeColumnHierarchical(dialog, kDefinitionTree, 0);
    gSDK->ListBrowserSetColumnDisplayType(dialog, kDefinitionTree, 0, 3);
    const TXString none = Global("choice_None");
    // The role column's title lists the three choices its cells offer.
    tree.AddColumn(none + " | Host | Collider", Global("param_Use"), 150);
    // One image per role, so that each role's choice has its own value.
    m_useNoneChoice = tree.AddImage("Rerurevidez/Standard Images/WhiteCheckmark.png");
    m_useHostChoice = tree.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    m_useColliderChoice = tree.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    ListBrowserColumn roles = tree.GetColumn(kRoleColumn);
    roles.SetColumnKind(2);
    roles.AddChoice(none, static_cast<int32_t>(m_useNoneChoice));
    roles.AddChoice("Host", static_cast<int32_t>(m_useHostChoice));
    roles.AddChoice("Collider", static_cast<int32_t>(m_useColliderChoice));
}

// ---- The void list ----

void CMEPSettingsDialog_ManageVoids::ReloadVoids() {
    // Cleared first so that CollectVoids does not append to the previous contents.
    m_voids.clear();
    RVObjects::RVVoidObj::CollectVoids(m_voids, kVoidListTraversal);
}

void CMEPSettingsDialog_ManageVoids::ColourRow(int32_t row, int32_t status) {
    // Applies the status colour to the text of every cell in the row.
    for (int32_t column = 0; column < kVoidColumnCount; ++column)
        m_voidList.GetCell(row, column).SetOption(RVListCellOption::kTextColor, ColourOf(status));
}

void CMEPSettingsDialog_ManageVoids::FillVoidList() {
    m_voidList.DeleteAllRows();
    // Indexed by the status value, for statuses from kVoidPending to kVoidRejected.
    const int64_t statusImages[] = {m_pendingImage, m_acceptedImage, m_rejectedImage};
    for (size_t i = 0; i < m_voids.size(); ++i) {
        const VoidProperties& v = m_voids[i];
        // The "#" cell shows i + 1. For example, the third void shows "3", and
        // GetSelectedVoidIndex turns that back into 2 however sorting has reordered the rows.
        const int32_t row = m_voidList.AddRow({}, static_cast<int64_t>(i));
        // A row that could not be added is skipped, and its void simply does not appear.
        if (row < 0) continue;
        const auto cell = [&](int32_t column) { return m_voidList.GetCell(row, column); };
        cell(kNumberColumn).SetText(TXString::FromInteger(static_cast<int64_t>(i) + 1));
        cell(1).SetText(TXString::FromInteger(v.id));
        // A status outside the known range leaves the status cell unset.
        if (v.status >= kVoidPending && v.status <= kVoidRejected)
            cell(kStatusColumn).SetIndexValue(static_cast<int32_t>(statusImages[v.status]));
        cell(kReferencedColumn)
            .SetIndexValue(static_cast<int32_t>(v.referenced ? m_referencedImage : m_notReferencedImage));
        cell(4).SetText(v.layer ? RVObjects::RVLayerObj(v.layer).GetName() : TXString());
        cell(5).SetText(SizeText(v));
        cell(6).SetText(HostText(v.hostIndex));
        // Without a valid comment, the date, owner and comment cells stay empty.
        const VoidCommentRecord comment = GetLastVoidComment(v.handle);
        if (comment.IsValid()) {
            // The lookup adds the comment's identity to m_owners when missing, so a later save
            // keeps it. Referenced voids instead show the name and company the comment itself
            // carries.
            VoidOwnerRecord author = GetOrAddVoidOwner(m_owners, comment.identity);
            if (v.referenced) author = {comment.identity, comment.ownerName, comment.company};
            cell(7).SetText(FormatTimestamp(comment.timestamp, "%Y-%m-%d"));
            cell(8).SetText(GetVoidOwnerDisplayName(author));
            cell(9).SetText(comment.text);
        }
        ColourRow(row, v.status);
    }
}

// With several rows selected, the last one reported wins; with none, the result is -1.
int32_t CMEPSettingsDialog_ManageVoids::SelectedRow(const RVListBrowserCtrl& list) {
    std::vector<uint64_t> rows;
    list.GetSelectedRows(rows);
    return rows.empty() ? -1 : static_cast<int32_t>(rows.back());
}

int64_t CMEPSettingsDialog_ManageVoids::GetSelectedVoidIndex() const {
    // An empty list or an empty vector means there is no selection to resolve.
    if (m_voidList.GetRowCount() == 0 || m_voids.empty()) return -1;
    const int32_t row = SelectedRow(m_voidList);
    if (row < 0) return -1;
    // Reads the "#" text instead of using the row number, because sorting can reorder rows. For
    // example, row 0 showing "5" gives index 4, and any value outside m_voids gives -1.
    const int64_t index = m_voidList.GetCell(row, kNumberColumn).GetText().ToInteger() - 1;
    return index >= 0 && index < static_cast<int64_t>(m_voids.size()) ? index : -1;
}

void CMEPSettingsDialog_ManageVoids::RefreshSelectedComment() {
    const int64_t index = GetSelectedVoidIndex();
    const int32_t row = SelectedRow(m_voidList);
    if (index < 0 || row < 0) return;
    const VoidCommentRecord comment = GetLastVoidComment(m_voids[static_cast<size_t>(index)].handle);
    if (!comment.IsValid()) return;
    // Called only so the comment's identity is added to m_owners; the returned record is not used.
    GetOrAddVoidOwner(m_owners, comment.identity);
    // Always shows the comment's own name and company. FillVoidList does this only for referenced
    // voids.
    const VoidOwnerRecord author{comment.identity, comment.ownerName, comment.company};
    m_voidList.GetCell(row, 7).SetText(FormatTimestamp(comment.timestamp, "%Y-%m-%d"));
    m_voidList.GetCell(row, 8).SetText(GetVoidOwnerDisplayName(author));
    m_voidList.GetCell(row, 9).SetText(comment.text);
}

void CMEPSettingsDialog_ManageVoids::OnListEvent(int32_t itemId, RVListBrowserEventArgs& args) {
    int32_t kind = 0;
    int32_t row = -1;
    int32_t column = -1;
    // Events whose details cannot be read are ignored.
    if (!args.GetEventInfo(kind, row, column)) return;
    switch (itemId) {
        case kVoidList:
            OnVoidListEvent(kind, column);
            break;
        case kDefinitionTree:
            OnTreeEvent(kind, row, column);
            break;
        case kMappingList:
            // Any mapping-list event refills the tree, so the role column follows the newly
            // selected mapping.
            FillDefinitionTree();
            break;
        default:
            break;
    }
}

void CMEPSettingsDialog_ManageVoids::OnVoidListEvent(int32_t kind, int32_t column) {
    // Only cell clicks and the three listed row events are handled; all others are ignored.
    if (kind != RVListEvent::kCellClicked && kind != RVListEvent::kRowEvent4 && kind != RVListEvent::kRowEvent7 &&
        kind != RVListEvent::kRowEvent8)
        return;
    HostSDK* sdk = gSDK;
    // Highlights are cleared even when nothing is selected, so a stale highlight never remains.
    sdk->ClearHighlights();
    const int64_t index = GetSelectedVoidIndex();
    if (index < 0) return;
    const VoidProperties& v = m_voids[static_cast<size_t>(index)];
    // With Focus checked, the view fits the void's host rather than the void.
    if (m_focus.GetState())
        if (const RVHandle host = sdk->GetObjectByInternalIndex(v.hostIndex)) FitViewToObject(host);
    sdk->HighlightObject(v.handle, GreenColor());
    // Only a click in the status column changes the status; other events just select and
    // highlight.
    if (kind != RVListEvent::kCellClicked || column != kStatusColumn) return;

    // The cell already holds the image value the user picked. A value matching none of the three
    // status images changes nothing.
    const int32_t image = m_voidList.GetCell(SelectedRow(m_voidList), kStatusColumn).GetIndexValue();
    if (image == m_acceptedImage)
        ChangeSelectedStatus(kVoidAccepted);
    else if (image == m_pendingImage)
        ChangeSelectedStatus(kVoidPending);
    else if (image == m_rejectedImage)
        ChangeSelectedStatus(kVoidRejected);
}

void CMEPSettingsDialog_ManageVoids::ChangeSelectedStatus(int32_t status) {
    const int64_t index = GetSelectedVoidIndex();
    if (index < 0) return;
    VoidProperties& v = m_voids[static_cast<size_t>(index)];
    // Choosing the status the void has already is no change, and writes no
    // comment into its history.
    if (v.status == status) return;
    // Recorded before SetStatus so the undo step covers the change.
    m_undoScope.RecordBeforeModify(v.handle);
    RVObjects::RVVoidObj object(v.handle);
    object.SetStatus(status, true);
    object.ResetObject();
    v.status = status;
    // m_voids mirrors the object, and the previous status is read back from the object rather than
    // tracked here.
    v.previousStatus = object.GetProperties().previousStatus;
    // Shows the void's latest comment, which the status change may have added.
    RefreshSelectedComment();
    ColourRow(SelectedRow(m_voidList), status);
}

void CMEPSettingsDialog_ManageVoids::DeleteSelectedVoid() {
    const int64_t index = GetSelectedVoidIndex();
    if (index < 0) return;
    HostSDK* sdk = gSDK;
    // Copied because the erase below removes the element this would otherwise refer to.
    const VoidProperties v = m_voids[static_cast<size_t>(index)];
    // The host is looked up while the void still exists, and it is recorded for undo before the
    // deletion.
    const RVHandle host = sdk->GetObjectByInternalIndex(v.hostIndex);
    if (host) m_undoScope.RecordBeforeModify(host);
    sdk->ClearHighlights();
    m_undoScope.RecordBeforeDelete(v.handle);
    sdk->DeleteObject(v.handle, 1);
    // Erasing at the same index keeps m_voids in step. FillVoidList then renumbers the "#" cells
    // from 1.
    m_voids.erase(m_voids.begin() + index);
    // Only wall hosts are regenerated after a void is removed.
    if (host && sdk->GetObjectTypeCode(host) == RVObjectType::kWall) sdk->RegenerateObject(host);
    FillVoidList();
}

void CMEPSettingsDialog_ManageVoids::RunSettings() {
    // Nothing happens if the document settings dialog is cancelled.
    if (!RunDocumentVoidSettings()) return;
    HostSDK* sdk = gSDK;
    for (VoidProperties& v : m_voids) {
        // Voids with custom settings keep them. The others are regenerated with the new document
        // settings, and their properties are read back.
        if (v.customSettings) continue;
        m_undoScope.RecordBeforeModify(v.handle);
        sdk->RegenerateObject(v.handle);
        v = RVObjects::RVVoidObj(v.handle).GetProperties();
    }
    FillVoidList();
}

void CMEPSettingsDialog_ManageVoids::OnButton(int32_t itemId) {
    // Read once before the switch; only the comments case uses it.
    const int64_t index = GetSelectedVoidIndex();
    switch (itemId) {
        case kDeleteVoid:
            DeleteSelectedVoid();
            break;
        case kVoidSettings:
            RunSettings();
            break;
        case kComments:
            // The list is refilled only when the comments dialog reports a change.
            if (index >= 0 && RunVoidComments(m_voids[static_cast<size_t>(index)].handle)) FillVoidList();
            break;
        case kExport:
            ExportVoidExchangeFile(m_voids);
            break;
        case kImport:
            if (ImportVoidExchangeFile()) {
                // The import may have stored owners: take them up, so that
                // storing the list later loses none of them.
                m_owners = LoadVoidOwners();
                ReloadVoids();
                FillVoidList();
            }
            break;
        default:
            break;
    }
}

// ---- The mapping tab ----

void CMEPSettingsDialog_ManageVoids::FillMappingList(const TXString& name) {
    // Remembered before clearing, because DeleteAllRows drops the selection.
    const int32_t remembered = SelectedRow(m_mappingList);
    m_mappingList.DeleteAllRows();
    for (size_t i = 0; i < m_mappings.size(); ++i) m_mappingList.AddRow(m_mappings[i].name, static_cast<int64_t>(i));
    if (name.IsEmpty()) {
        // The same position is reselected if it still exists. For example, removing mapping 0 of 3
        // selects what was mapping 1, while removing mapping 2 of 3 leaves nothing selected.
        if (remembered >= 0 && remembered < m_mappingList.GetRowCount()) m_mappingList.SelectRow(remembered, true);
        return;
    }
    // Matching ignores case, and every matching row is selected.
    for (int32_t row = 0; row < m_mappingList.GetRowCount(); ++row)
        if (m_mappingList.GetCell(row, 0).GetText().EqualNoCase(name)) m_mappingList.SelectRow(row, true);
}

void CMEPSettingsDialog_ManageVoids::FillDefinitionTree() {
    HostSDK* sdk = gSDK;
    const int32_t dialog = GetHostDialogID();
    const int32_t mappingRow = m_mappingList.GetFirstSelectedRow();
    m_definitionTree.DeleteAllRows();
    const TXString mappingName = mappingRow >= 0 ? m_mappingList.GetCell(mappingRow, 0).GetText() : TXString();

    // Sorted before the rows are added, so each row's user value is its definition's index after
    // sorting. Among entries CompareVoidDefinitions treats as equal, the stable sort keeps the
    // existing order.
    std::stable_sort(m_definitions.begin(), m_definitions.end(), CompareVoidDefinitions);
    // Rows go in flat, each carrying its definition's position, and are
    // shown under their disciplines when the hierarchy is switched on again.
    m_definitionTree.EnableHierarchicalDisplay(false);
    for (size_t i = 0; i < m_definitions.size(); ++i) {
        const VoidDefinitionRecord& d = m_definitions[i];
        const int32_t row =
            m_definitionTree.AddRow(GetVoidDisciplineName(d.discipline) + "-" + d.name, static_cast<int64_t>(i));
        if (row < 0) continue;
        // Without a selected mapping, every definition shows the None role.
        const VoidRole role = mappingRow >= 0 ? GetVoidRole(m_mappings, mappingName, d.identifier) : VoidRole::None;
        const int64_t choice = role == VoidRole::Host       ? m_useHostChoice
                               : role == VoidRole::Collider ? m_useColliderChoice
                                                            : m_useNoneChoice;
        m_definitionTree.GetCell(row, kRoleColumn).SetIndexValue(static_cast<int32_t>(choice));
    }
    m_definitionTree.EnableHierarchicalDisplay(true);
    // Every discipline is shown open after a refill; the count grows as
    // containers open.
    for (int32_t row = 0; row < m_definitionTree.GetRowCount(); ++row)
        if (sdk->ListBrowserIsContainerRow(dialog, kDefinitionTree, row) &&
            !sdk->ListBrowserIsRowExpanded(dialog, kDefinitionTree, row))
            sdk->ListBrowserExpandRow(dialog, kDefinitionTree, row);
}

// Discipline container rows, and user values outside m_definitions, give -1; only definition rows
// yield an index.
int64_t CMEPSettingsDialog_ManageVoids::GetSelectedDefinitionIndex() const {
    const int32_t row = m_definitionTree.GetFirstSelectedRow();
    if (row < 0 || gSDK->ListBrowserIsContainerRow(GetHostDialogID(), kDefinitionTree, row)) return -1;
    const int64_t index = m_definitionTree.GetRowUserValue(row);
    return index >= 0 && index < static_cast<int64_t>(m_definitions.size()) ? index : -1;
}

void CMEPSettingsDialog_ManageVoids::OnTreeEvent(int32_t kind, int32_t row, int32_t column) {
    if (kind != RVListEvent::kCellClicked) return;
    HostSDK* sdk = gSDK;
    const int32_t dialog = GetHostDialogID();
    // A click in the name column toggles a discipline open or closed; clicks on definition names
    // do nothing.
    if (column == 0) {
        if (!sdk->ListBrowserIsContainerRow(dialog, kDefinitionTree, row)) return;
        if (sdk->ListBrowserIsRowExpanded(dialog, kDefinitionTree, row))
            sdk->ListBrowserCollapseRow(dialog, kDefinitionTree, row);
        else
            sdk->ListBrowserExpandRow(dialog, kDefinitionTree, row);
        return;
    }
    if (column != kRoleColumn) return;
    // Clicks on a container row's role cell are ignored.
    const int64_t index = GetSelectedDefinitionIndex();
    if (index < 0) return;
    ListBrowserCell cell = m_definitionTree.GetCell(row, column);
    const int32_t mappingRow = m_mappingList.GetFirstSelectedRow();
    if (mappingRow < 0 || mappingRow >= static_cast<int32_t>(m_mappings.size())) {
        // Without a mapping there is no role to give.
        cell.SetIndexValue(static_cast<int32_t>(m_useNoneChoice));
        return;
    }
    // A value matching none of the three role images is ignored, leaving the mapping unchanged.
    const int32_t choice = cell.GetIndexValue();
    VoidRole role = VoidRole::None;
    if (choice == m_useHostChoice)
        role = VoidRole::Host;
    else if (choice == m_useColliderChoice)
        role = VoidRole::Collider;
    else if (choice != m_useNoneChoice)
        return;
    // mappingRow indexes m_mappings directly, which holds because the mapping list is never
    // sorted.
    SetVoidRole(m_mappings[static_cast<size_t>(mappingRow)], m_definitions[static_cast<size_t>(index)].identifier,
                role);
}

void CMEPSettingsDialog_ManageVoids::AddMapping() {
    // Asks again after a name clash, and stops only on cancel or on a name not yet used.
    for (;;) {
        CStandardEditTextBoxDlg ask(Voids("Mapping"), Global("param_Name"), {}, DialogTexts::Ok(),
                                    DialogTexts::Cancel(), {});
        ask.SetTextRequired(true);
        if (ask.RunDialog({}) != RVDialogEvent::kOK) return;
        const TXString name = ask.GetText();
        if (HasMappingNamed(m_mappings, name)) {
            gSDK->ShowInformationAlert(Voids("Mapping"), "Name in use", 0, {}, {}, {});
            continue;
        }
        // The new mapping starts with the given name and its other two members empty.
        m_mappings.push_back({name, {}, {}});
        SortMappingsByName(m_mappings);
        // After sorting, the new mapping is selected by name, and the tree is refilled to show its
        // roles.
        FillMappingList(name);
        FillDefinitionTree();
        return;
    }
}

void CMEPSettingsDialog_ManageVoids::EditDefinition(int64_t index) {
    // A negative index means adding, and the definition dialog starts from a blank record.
    const bool adding = index < 0;
    CMEPSettingsDialog_ManageVoidDefinition dialog(
        adding ? VoidDefinitionRecord() : m_definitions[static_cast<size_t>(index)], m_definitions);
    // A cancelled edit leaves m_definitions unchanged.
    if (dialog.RunDialog({}) != RVDialogEvent::kOK) return;
    if (adding)
        m_definitions.push_back(dialog.GetDefinition());
    else
        m_definitions[static_cast<size_t>(index)] = dialog.GetDefinition();
    SortDefinitionsByName(m_definitions);
    FillDefinitionTree();
}

void CMEPSettingsDialog_ManageVoids::DuplicateDefinition(int64_t index) {
    VoidDefinitionRecord copy = m_definitions[static_cast<size_t>(index)];
    // Roles are stored under the identifier, so the copy gets a fresh one and does not share the
    // original's roles.
    copy.identifier = NewVoidIdentifier();
    copy.name = DuplicateDefinitionName(copy.name, m_definitions);
    m_definitions.push_back(copy);
    SortDefinitionsByName(m_definitions);
    FillDefinitionTree();
}

void CMEPSettingsDialog_ManageVoids::OnMappingButton(int32_t itemId) {
    const int64_t definition = GetSelectedDefinitionIndex();
    switch (itemId) {
        case kAddDefinition:
            EditDefinition(-1);
            break;
        case kEditDefinition:
            if (definition >= 0) EditDefinition(definition);
            break;
        case kDuplicateDefinition:
            if (definition >= 0) DuplicateDefinition(definition);
            break;
        case kRemoveDefinition:
            // With no definition selected, the tree is left as it is.
            if (definition < 0) return;
            m_definitions.erase(m_definitions.begin() + definition);
            FillDefinitionTree();
            break;
        case kAddMapping:
            AddMapping();
            break;
        case kRemoveMapping: {
            // The selected row is also the mapping's index, since the list is unsorted.
            const int32_t row = SelectedRow(m_mappingList);
            if (row < 0 || row >= static_cast<int32_t>(m_mappings.size())) return;
            m_mappings.erase(m_mappings.begin() + row);
            // The refill keeps the same row position selected, and the tree then follows that
            // mapping.
            FillMappingList({});
            FillDefinitionTree();
            break;
        }
        default:
            break;
    }
}

// ---- Update and OK ----

void CMEPSettingsDialog_ManageVoids::OnUpdateUI() {
    RVUndoDialog::OnUpdateUI();
    const int32_t voidRows = m_voidList.GetRowCount();
    const int32_t selectedVoids = m_voidList.GetSelectedCount();
    m_export.Enable(voidRows > 0);
    // Comments need exactly one selected void, deleting needs at least one, and exporting needs
    // any rows at all.
    m_comments.Enable(voidRows > 0 && selectedVoids == 1);
    m_deleteVoid.Enable(voidRows > 0 && selectedVoids > 0);
    m_removeMapping.Enable(m_mappingList.GetFirstSelectedRow() >= 0);
    // The edit, duplicate and remove buttons need a definition row, not a discipline row.
    const bool definition = GetSelectedDefinitionIndex() >= 0;
    for (RVControl* button :
         {static_cast<RVControl*>(&m_editDefinition), static_cast<RVControl*>(&m_duplicateDefinition),
          static_cast<RVControl*>(&m_removeDefinition)})
        button->Enable(definition);
}

void CMEPSettingsDialog_ManageVoids::OnDefaultButton() {
    const TXString name = m_ownerName.GetText();
    const TXString company = m_company.GetText();
    // The owner is saved only when the name is non-empty and differs from the current owner's name
    // or company, ignoring case. For example, changing "abc" to "ABC" with the same company saves
    // nothing.
    if (!name.IsEmpty() &&
        (!name.EqualNoCase(m_currentOwner.ownerName) || !company.EqualNoCase(m_currentOwner.company))) {
        // Only the first owner with the current identity is updated.
        for (VoidOwnerRecord& owner : m_owners) {
            if (!owner.identity.EqualNoCase(m_currentOwner.identity)) continue;
            owner.ownerName = name;
            owner.company = company;
            break;
        }
        SaveVoidOwners(m_owners);
    }
    // Definitions and mappings are saved on every OK, changed or not, before the base handler
    // runs.
    SaveVoidDefinitions(m_definitions);
    SaveVoidMappings(m_mappings);
    RVUndoDialog::OnDefaultButton();
}

void CMEPSettingsDialog_ManageVoids::OnClose() {
    // Clears the highlights the void list left on the drawing.
    gSDK->ClearHighlights();
    RVUndoDialog::OnClose();
}

}  // namespace RVFC::RVUI
