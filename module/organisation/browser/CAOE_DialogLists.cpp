// The browser's two lists: the record list (one row per field, filtered and
// coloured, where fields are made columns) and the object list (one row per
// found object with the values of the visible fields), and the saved
// visibility and widths of the field columns.
#include "organisation/browser/CAOE_Dialog.h"
#include "organisation/browser/RecordCollection.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVClass.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {

using RVFC::RVUI::RVListBrowserCtrl;
using RVFC::RVUI::RVListBrowserEventArgs;

namespace {

// Red and orange mark fields flagged red or orange. Dark red marks a field kind with no editor.
// Grey with the greyed style marks the kind cell of a pop-up whose reference object offers no
// choices.
constexpr int64_t kRed = 0xFF0000;
constexpr int64_t kOrange = 0xFF9933;
constexpr int64_t kDarkRed = 0x660000;
constexpr int64_t kGrey = 0xC0C0C0;
constexpr int64_t kGreyedStyle = RVListTextStyle::kGreyed;
// ColourRow colours this many columns, from the number column (0) to the kind column (5).
constexpr int32_t kRecordColumns = 6;

// Rows, and the columns too when asked.
void ClearListBrowser(RVListBrowserCtrl& list, bool columns) {
    if (columns)
        list.DeleteAllColumns();
    else if (list.GetRowCount() > 0)
        list.DeleteAllRows();
}

// Each call overwrites the text colour of every record-list column of the row, so the colour
// applied last wins.
void ColourRow(RVListBrowserCtrl& list, int32_t row, int64_t colour) {
    for (int32_t column = 0; column < kRecordColumns; ++column)
        list.GetCell(row, column).SetOption(RVListCellOption::kTextColor, colour);
}

// An object outside any layer gets an empty name, and the host is not asked for the name of a null
// handle.
TXString LayerName(RVHandle object) {
    const RVHandle layer = RVFC::RVObjects::RVObject(object).FindContainingLayer();
    return layer ? gSDK->GetObjectName(layer) : TXString();
}

TXString ClassName(RVHandle object) { return RVFC::RVObjects::RVClass(gSDK->GetObjectClassId(object)).GetName(); }

}  // namespace

// Rebuilds only the rows; the columns stay. Each row stores the number that ForEachField gives its
// field, both as row data and as the number column's text. OnVisibilityClicked and ShowAllFields
// read that text back through FieldByNumber, so filtered-out fields leave gaps in the numbers.
void CAOE_Dialog::FillRecordList() {
    ClearListBrowser(m_recordList, false);
    if (m_records.empty()) return;
    const BrowserFilters filters = Filters();
    FieldValueReader reader;
    // One reference object for the whole fill, asked for at the first pop-up row.
    RVHandle reference = nullptr;
    // GetReferenceObject sets this when it had to make a temporary object, which is deleted once
    // the walk is done.
    bool temporary = false;
    // This flag is kept apart from `reference` so that a null result is not asked for again on
    // every later pop-up row.
    bool referenceAsked = false;

    ForEachField(m_records, m_fields, [&](size_t r, size_t f, int32_t number) {
        const AOE_RecordInfo& record = m_records[r];
        const AOE_FieldInfo& field = m_fields[r][f];
        if (!IsRecordShown(record, filters) || !IsFieldShown(field, filters)) return;
        const int32_t row = m_recordList.AddRow({}, number);
        // When AddRow fails (a negative index), the field is simply not listed.
        if (row < 0) return;
        m_recordList.GetCell(row, kNumberColumn).SetText(TXString::FromInteger(number));
        m_recordList.GetCell(row, 1).SetText(record.name);
        m_recordList.GetCell(row, 2).SetText(field.name);
        m_recordList.GetCell(row, 3).SetText(field.localizedName);
        m_recordList.GetCell(row, kVisibilityColumn).SetIndexValue(field.isVisible ? m_visibleImage : m_invisibleImage);
        m_recordList.GetCell(row, kKindColumn).SetText(GetFieldTypeName(field.type));

        // A field flagged both red and orange is shown red.
        if (field.isRedField)
            ColourRow(m_recordList, row, kRed);
        else if (field.isOrangeField)
            ColourRow(m_recordList, row, kOrange);
        if (field.type == AOEFieldKind::kPopUp) {
            if (!referenceAsked) {
                reference = GetReferenceObject(temporary);
                referenceAsked = true;
            }
            // Only the kind cell is greyed, and only when there is a reference object. Choices
            // returns an empty list for an object that is not parametric, so such a reference
            // greys every pop-up row.
            if (reference && reader.Choices(reference, field.name).empty()) {
                m_recordList.GetCell(row, kKindColumn).SetOption(RVListCellOption::kTextColor, kGrey);
                m_recordList.GetCell(row, kKindColumn).SetOption(RVListCellOption::kTextStyle, kGreyedStyle);
            }
        }
        // This runs after the red, orange and grey colouring, so a field without an editor is dark
        // red in all six columns. The kind cell keeps the greyed style but loses the grey colour.
        if (!HasFieldEditor(field.type)) ColourRow(m_recordList, row, kDarkRed);
    });
    // The temporary object is deleted only after the walk, because every pop-up row reuses
    // `reference`.
    if (temporary) gSDK->DeleteObject(reference, 0);
}

// The field columns follow m_fields order, visible fields only. FillObjectList and
// SaveColumnSettings walk fields in the same order, so the k-th visible field sits in column
// kFixedObjectColumns + k.
void CAOE_Dialog::AddObjectColumns() {
    m_objectList.AddColumn(DialogTexts::Global("param_Nr"), "LB_Objects/Col.1", 50);
    m_objectList.AddColumn(DialogTexts::Global("param_Layer"), "LB_Objects/Col.2", 50);
    m_objectList.AddColumn(DialogTexts::Global("param_Class"), "LB_Objects/Col.3", 50);
    for (const auto& list : m_fields)
        for (const AOE_FieldInfo& field : list)
            if (field.isVisible) m_objectList.AddColumn(field.displayName, ColumnWidthKey(field.name), 50);
}

// Columns are rebuilt on every fill because the set of visible fields may have changed. Row i
// carries the number i+1 as data and in column 0, and SelectedObjects maps that number back to
// m_foundObjects.
void CAOE_Dialog::FillObjectList() {
    ClearListBrowser(m_objectList, true);
    AddObjectColumns();
    FieldValueReader reader;
    for (size_t i = 0; i < m_foundObjects.size(); ++i) {
        const RVHandle object = m_foundObjects[i];
        const int32_t row = m_objectList.AddRow({}, static_cast<int64_t>(i + 1));
        if (row < 0) continue;
        m_objectList.GetCell(row, 0).SetText(TXString::FromInteger(static_cast<int64_t>(i + 1)));
        m_objectList.GetCell(row, 1).SetText(LayerName(object));
        m_objectList.GetCell(row, 2).SetText(ClassName(object));
        const int16_t type = gSDK->GetObjectTypeCode(object);
        const RVFC::RVObjects::RVObject wrapper(object);
        int32_t column = kFixedObjectColumns;
        // An object without a record still advances the column for each visible field of that
        // record, leaving those cells empty. For example, with record A (a1 visible, a2 hidden)
        // and record B (b1 visible), a1 is in column 3 and b1 in column 4. An object lacking A
        // still shows b1 in column 4.
        for (size_t r = 0; r < m_records.size() && r < m_fields.size(); ++r) {
            const RVHandle record = wrapper.FindAttachedRecord(m_records[r].name);
            for (const AOE_FieldInfo& field : m_fields[r]) {
                if (!field.isVisible) continue;
                if (record) m_objectList.GetCell(row, column).SetText(reader.CellText(object, type, record, field));
                ++column;
            }
        }
    }
}

void CAOE_Dialog::SaveColumnSettings() {
    // Starting one before the first field column makes the pre-increment put the first visible
    // field at column 3.
    int32_t column = kFixedObjectColumns - 1;
    const int32_t columns = m_objectList.GetColumnCount();
    // Visibility is written for every field. Widths are written only for visible fields, read from
    // the column each occupies in the list as it is now.
    ForEachField(m_records, m_fields, [&](size_t r, size_t f, int32_t) {
        const AOE_FieldInfo& field = m_fields[r][f];
        WriteColumnVisibility(m_records[r].name, field.name, field.isVisible);
        if (!field.isVisible) return;
        ++column;
        // Columns the list does not show (yet) have no width to keep.
        if (column < columns)
            WriteSavedSetting(ColumnWidthKey(field.name), TXString::FromInteger(m_objectList.GetColumnWidth(column)));
    });
}

void CAOE_Dialog::OnListEvent(int32_t item, RVListBrowserEventArgs& args) {
    int32_t kind = 0;
    int32_t row = -1;
    int32_t column = -1;
    if (!args.GetEventInfo(kind, row, column)) return;
    // Events whose info cannot be read are ignored. A click in the record list's visibility column
    // applies the selected rows' visibility, and a double click in the object list opens the
    // editor.
    if (item == kRecordList && kind == RVListEvent::kCellClicked && column == kVisibilityColumn) {
        OnVisibilityClicked();
    } else if (item == kObjectList && kind == RVListEvent::kDoubleClick &&
               m_objectList.GetColumnCount() > kFixedObjectColumns - 1) {
        EditSelectedObjects();
    }
}

void CAOE_Dialog::OnVisibilityClicked() {
    // This must run before the fields take their new visibility; otherwise the visible-field walk
    // would not match the columns the list shows now.
    SaveColumnSettings();
    std::vector<uint64_t> rows;
    m_recordList.GetSelectedRows(rows);
    for (const uint64_t row : rows) {
        const auto r = static_cast<int32_t>(row);
        // Each selected row takes the visibility its own image cell shows. A number that names no
        // field is skipped.
        AOE_FieldInfo* field = FieldByNumber(m_fields, m_recordList.GetCell(r, kNumberColumn).GetText().ToInteger());
        if (field) field->isVisible = m_recordList.GetCell(r, kVisibilityColumn).GetIndexValue() == m_visibleImage;
    }
    FillObjectList();
}

void CAOE_Dialog::ShowAllFields(bool visible) {
    // Only the rows the record list shows now are changed, so fields hidden by the filters keep
    // their visibility.
    for (int32_t row = 0; row < m_recordList.GetRowCount(); ++row) {
        m_recordList.GetCell(row, kVisibilityColumn).SetIndexValue(visible ? m_visibleImage : m_invisibleImage);
        AOE_FieldInfo* field = FieldByNumber(m_fields, m_recordList.GetCell(row, kNumberColumn).GetText().ToInteger());
        if (field) field->isVisible = visible;
    }
    FillObjectList();
}

}  // namespace Norvaskel
