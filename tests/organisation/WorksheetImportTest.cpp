/*
 * Tests the worksheet import from a read grid to the document. The fixture puts a "Pump" record on
 * lines and builds a "Pumps" worksheet over them. Exported() builds the cell rows the export
 * writes for that sheet, and Grid() flattens them into a SheetGrid. ReadSheetBlocks turns the grid
 * into blocks, and WorksheetImport compares one block and then applies it inside an undo scope.
 * The tests check which cells are marked changed, which objects are written and reported, that a
 * write is one undo step, and that rows naming objects outside the worksheet, or read-only
 * columns, are not written. A final test pins ImportRealsAgree's tolerance.
 */
#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "organisation/worksheets/SheetBlockReader.h"
#include "organisation/worksheets/WorksheetImport.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

using namespace Norvaskel;
using StandIn::ObjectId;
using StandIn::Value;

namespace worksheet_import_tests {

// Three lines carrying a "Pump" record (Flow, Name, Count, Spare) and a
// duct, listed by the worksheet "Pumps"; a fifth line with a pump record
// that no worksheet lists.
class WorksheetImportTest : public ModuleFixture {
protected:
    // The database row selects pump records but excludes the name 'Elsewhere', so the fifth line
    // is a pump no worksheet lists; the subrow count check at the end confirms exactly three
    // listed rows.
    WorksheetImportTest() {
        StandIn::Document& d = doc();
        pump = StandIn::CreateRecordFormat(d, "Pump");
        flow = StandIn::AddField(d, pump, "Flow", RVFieldType::kReal, Value(0.0));
        name = StandIn::AddField(d, pump, "Name", RVFieldType::kText, Value(TXString()));
        count = StandIn::AddField(d, pump, "Count", RVFieldType::kInteger, Value(int32_t{0}));
        spare = StandIn::AddField(d, pump, "Spare", RVFieldType::kBoolean, Value(false));
        // Pumps get flows 1.5, 2.5 and 3.5, names P1 to P3 and counts 0 to 2; Spare is left at its
        // default false.
        for (int i = 0; i < 3; ++i) pumps.push_back(Pump(1.5 + i, "P" + std::to_string(i + 1), i));
        unlisted = Pump(9, "Elsewhere", 9);

        const RVHandle sheet = gSDK->CreateWorksheet("Pumps", 2, 6);
        // The last column "=Count" is a function, not a field, which is why Exported gives it the
        // type kFunction.
        const char* formulas[] = {kIndexFormula,     "='Pump'.'Flow'",  "='Pump'.'Name'",
                                  "='Pump'.'Count'", "='Pump'.'Spare'", "=Count"};
        EXPECT_TRUE(gSDK->SetWorksheetCellsFormula(sheet, {2, 0, 2, 0},
                                                   "=DATABASE((R IN ['Pump']) & ('Pump'.'Name' <> 'Elsewhere'))"));
        for (int32_t c = 1; c <= 6; ++c) {
            // Row 1 holds a plain title over columns 1 to 6, while row 2 holds the formulas that
            // expand into one subrow per listed object.
            EXPECT_TRUE(gSDK->SetWorksheetCellsFormula(sheet, {1, c, 1, c}, "Title"));
            EXPECT_TRUE(gSDK->SetWorksheetCellsFormula(sheet, {2, c, 2, c}, formulas[c - 1]));
        }
        EXPECT_TRUE(gSDK->RecalculateWorksheet(sheet));
        EXPECT_EQ(gSDK->GetWorksheetSubrowCount(sheet, 2), 3);
    }

    // Pump sets only flow, name and count, so every pump's Spare stays false.
    ObjectId Pump(double f, const std::string& n, int32_t c) {
        StandIn::Document& d = doc();
        const ObjectId line = d.Create(RVObjectType::kLine2D, d.ActiveLayer());
        const ObjectId record = StandIn::CreateRecord(d, pump, line);
        StandIn::SetFieldValue(d, record, flow, Value(f));
        StandIn::SetFieldValue(d, record, name, Value(TXString(n)));
        StandIn::SetFieldValue(d, record, count, Value(c));
        return line;
    }
    int32_t IndexOf(ObjectId id) { return doc().Get(id)->internalIndex; }
    // The first aux record whose format is pump supplies the field; an object with no such record
    // yields the text "(no record)" as a marker.
    Value Field(ObjectId object, int32_t field) {
        for (ObjectId aux : doc().Get(object)->aux)
            if (StandIn::FormatOf(doc(), aux) == pump) return *StandIn::GetFieldValue(doc(), aux, field);
        return Value(TXString("(no record)"));
    }

    // The sheet the export writes of "Pumps": its name, the formula and type
    // rows, one row per object with the index and the fields.
    std::vector<std::vector<SheetCell>> Exported() {
        // number keeps both the value and its text written with six digits by FromReal, while text
        // marks a non-number cell with 0.0.
        auto number = [](double n) { return SheetCell{true, n, TXString::FromReal(n, 6)}; };
        auto text = [](const char* t) { return SheetCell{false, 0.0, t}; };
        // These are the three header rows: title, formulas and field types. Objects start at index
        // 3, so rows[3] is pumps[0] and rows[5] is pumps[2].
        std::vector<std::vector<SheetCell>> rows{
            {text("Pumps")},
            {text(kIndexFormula), text("='Pump'.'Flow'"), text("='Pump'.'Name'"), text("='Pump'.'Count'"),
             text("='Pump'.'Spare'"), text("=Count")},
            {text("kFieldLongInt"), text("kFieldReal"), text("kFieldText"), text("kFieldLongInt"),
             text("kFieldBoolean"), text("kFunction")},
        };
        for (ObjectId p : pumps) {
            const Value f = Field(p, flow);
            // Every pump's Spare is false, so it exports as 0, and the "=Count" column is written
            // as 1.
            rows.push_back({number(IndexOf(p)), number(std::get<double>(f)),
                            text(std::get<TXString>(Field(p, name)).c_str()),
                            number(std::get<int32_t>(Field(p, count))), number(0), number(1)});
        }
        return rows;
    }
    // Every row is padded to six cells with a default SheetCell, so the cells vector holds rows
    // times 6 entries in row-major order; the title row gets five empty cells.
    static SheetGrid Grid(const std::vector<std::vector<SheetCell>>& rows) {
        SheetGrid grid;
        grid.rows = static_cast<int32_t>(rows.size());
        grid.columns = 6;
        for (const auto& row : rows)
            for (size_t c = 0; c < 6; ++c) grid.cells.push_back(c < row.size() ? row[c] : SheetCell{});
        return grid;
    }
    // Compares and, unless only comparing, writes the sheet in one step.
    WorksheetBlock Import(const std::vector<std::vector<SheetCell>>& rows, bool write = true) {
        // Exactly one block is expected. With none, an empty block is returned, so the test fails
        // on the EXPECT instead of indexing out of range.
        ImportedWorkbook file;
        ReadSheetBlocks(Grid(rows), file);
        EXPECT_EQ(file.blocks.size(), 1u);
        if (file.blocks.empty()) return {};
        // Compare and Apply both record into this one command step.
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Import");
        WorksheetImport import(step, "Pumps");
        import.Compare(file.blocks[0]);
        // With write false only Compare runs: cells are marked changed but nothing is written, and
        // `changed` keeps its earlier contents.
        if (write) {
            import.Apply(file.blocks[0], false);
            import.RegenerateChanged();
            changed = import.ChangedObjects();
        }
        return file.blocks[0];
    }
    // Adds each cell's changed flag, as 0 or 1, across every row's cell map.
    static size_t ChangedCells(const WorksheetBlock& block) {
        size_t n = 0;
        for (const ImportRow& row : block.rows)
            for (const auto& [c, cell] : row.cells) n += cell.changed;
        return n;
    }

    ObjectId pump = 0;
    int32_t flow = -1, name = -1, count = -1, spare = -1;
    std::vector<ObjectId> pumps;
    ObjectId unlisted = 0;
    // Handles of the objects written by the last writing Import, one per object.
    std::vector<RVHandle> changed;
};

// Exported mirrors the document, so Compare finds no difference and the dump, counters aside,
// stays identical.
TEST_F(WorksheetImportTest, AnUnchangedRoundTripChangesNothing) {
    const std::string before = DumpApartFromCounters(doc());
    const WorksheetBlock block = Import(Exported());
    EXPECT_EQ(block.rows.size(), 3u);
    EXPECT_EQ(ChangedCells(block), 0u);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
}

// Three cells count as changed: flow 7.25 on P1, count -2.9 truncated to -2 against 2 on P3, and
// "TRUE" against false on P3. "p2" differs from "P2" only in case, and a 1e-12 relative change
// lies inside nine digits, so neither counts. The Name column is therefore not marked, and only
// pumps[0] and pumps[2] are reported.
TEST_F(WorksheetImportTest, ChangedValuesAreComparedByClassAndWrittenBack) {
    auto rows = Exported();
    rows[3][1] = SheetCell{true, 7.25, "7.25"};                                 // a new flow
    rows[4][2].text = "p2";                                                     // only the letter case
    rows[5][3] = SheetCell{true, -2.9, "-2.9"};                                 // cut toward zero
    rows[5][4] = SheetCell{false, 0.0, "TRUE"};                                 // the true text in capitals
    rows[4][1].number = std::get<double>(Field(pumps[1], flow)) * (1 + 1e-12);  // rounding only
    const WorksheetBlock block = Import(rows);
    EXPECT_EQ(ChangedCells(block), 3u);
    EXPECT_TRUE(block.columns.at(1).changed);
    EXPECT_FALSE(block.columns.at(2).changed);
    EXPECT_EQ(Field(pumps[0], flow), Value(7.25));
    EXPECT_EQ(Field(pumps[1], name), Value(TXString("P2")));
    EXPECT_EQ(Field(pumps[2], count), Value(int32_t{-2}));
    EXPECT_EQ(Field(pumps[2], spare), Value(true));
    EXPECT_EQ(changed.size(), 2u) << "each changed object once";
}

TEST_F(WorksheetImportTest, ApplyingIsOneUndoStep) {
    auto rows = Exported();
    rows[3][1] = SheetCell{true, 7.25, "7.25"};
    rows[5][2].text = "Renamed";
    // UndoneByItsStep runs the body inside a step and checks that undoing that step restores the
    // document.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        ImportedWorkbook file;
        ReadSheetBlocks(Grid(rows), file);
        const UndoScope inner;  // records with the step UndoneByItsStep holds
        WorksheetImport import(inner, "Pumps");
        import.Compare(file.blocks.at(0));
        import.Apply(file.blocks.at(0), false);
    }));
}

// Five rows are forged from row 3, each with the name "Forged". Their indices are the active
// layer, the Pump format, the unlisted pump, an index past any object, and -1. None of them is
// written; only the "Kept" edit to pumps[1] is, so changed holds that single handle.
TEST_F(WorksheetImportTest, RowsNamingObjectsTheWorksheetDoesNotListAreRefused) {
    auto rows = Exported();
    const int32_t layer = gSDK->GetObjectInternalIndex(gSDK->GetActiveLayer());
    const int32_t format = gSDK->GetObjectInternalIndex(gSDK->FindObjectByName("Pump"));
    const double forged[] = {static_cast<double>(layer), static_cast<double>(format),
                             static_cast<double>(IndexOf(unlisted)), 1e12, -1};
    for (double index : forged) {
        auto row = rows[3];
        row[0] = SheetCell{true, index, TXString::FromReal(index, 0)};
        row[2].text = "Forged";
        rows.push_back(row);
    }
    rows[4][2].text = "Kept";
    const std::string layerBefore = doc().Dump();
    Import(rows);
    EXPECT_EQ(Field(pumps[1], name), Value(TXString("Kept")));
    EXPECT_EQ(Field(unlisted, name), Value(TXString("Elsewhere")));
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], handle(pumps[1]));
}

// The title cell can be edited: renamed to a worksheet that lists other
// objects, it does not open those objects to the block. Only the worksheet
// the import is run for authorises writes.
TEST_F(WorksheetImportTest, ATitleCellNamingAnotherWorksheetCannotWriteThatWorksheetsObjects) {
    // This worksheet lists only the unlisted pump, so its index is real for "Elsewhere" but not
    // for "Pumps".
    const RVHandle other = gSDK->CreateWorksheet("Elsewhere", 2, 3);
    ASSERT_TRUE(gSDK->SetWorksheetCellsFormula(other, {2, 0, 2, 0},
                                               "=DATABASE((R IN ['Pump']) & ('Pump'.'Name' = 'Elsewhere'))"));
    ASSERT_TRUE(gSDK->SetWorksheetCellsFormula(other, {2, 1, 2, 1}, kIndexFormula));
    ASSERT_TRUE(gSDK->RecalculateWorksheet(other));
    ASSERT_EQ(gSDK->GetWorksheetSubrowCount(other, 2), 1);

    // The title now names "Elsewhere" and row 3 points at the unlisted pump. The import still runs
    // for "Pumps", so every row resolves to a null object, even the row of pumps[1], and neither
    // edit is written.
    auto rows = Exported();
    rows[0][0].text = "Elsewhere";
    rows[3][0] = SheetCell{true, static_cast<double>(IndexOf(unlisted)), "x"};
    rows[3][2].text = "Forged";
    rows[4][2].text = "Forged too";
    const std::string before = DumpApartFromCounters(doc());
    const WorksheetBlock block = Import(rows);
    EXPECT_EQ(Field(unlisted, name), Value(TXString("Elsewhere")));
    EXPECT_EQ(Field(pumps[1], name), Value(TXString("P2")));
    for (const ImportRow& row : block.rows) EXPECT_EQ(row.object, nullptr);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(DumpApartFromCounters(doc()), before);
}

// The duct's ComponentType column is marked read-only, and the Name column names a Pump record the
// duct does not carry, so that cell is recordMissing. Apply writes neither cell: no record is
// attached and ComponentType stays 0.
TEST_F(WorksheetImportTest, AColumnTheObjectRefusesAndAMissingRecordAreNotWritten) {
    StandIn::DefineParametricFormat(doc(), "NK_DuctComponent", "Duct");
    // Fields of the module's duct component format; the duct is listed too.
    // (A second worksheet lists it: its own block.)
    const ObjectId ductFormat = doc().FindByName("NK_DuctComponent");
    StandIn::AddField(doc(), ductFormat, "ComponentType", RVFieldType::kInteger, Value(int32_t{0}));
    StandIn::AddField(doc(), ductFormat, "Diameter", RVFieldType::kReal, Value(100.0));
    const ObjectId duct = StandIn::CreateParametricObject(doc(), "NK_DuctComponent", doc().ActiveLayer());
    const RVHandle sheet = gSDK->CreateWorksheet("Ducts", 2, 3);
    gSDK->SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, "=DATABASE(R IN ['NK_DuctComponent'])");
    const char* formulas[] = {kIndexFormula, "='NK_DuctComponent'.'ComponentType'", "='Pump'.'Name'"};
    for (int32_t c = 1; c <= 3; ++c) gSDK->SetWorksheetCellsFormula(sheet, {2, c, 2, c}, formulas[c - 1]);
    ASSERT_TRUE(gSDK->RecalculateWorksheet(sheet));
    auto text = [](const char* t) { return SheetCell{false, 0.0, t}; };
    // The record count is taken before the import so it can show that Apply attaches nothing.
    const size_t records = doc().Get(duct)->aux.size();
    const std::vector<std::vector<SheetCell>> rows{
        {text("Ducts")},
        {text(kIndexFormula), text(formulas[1]), text(formulas[2])},
        {text("kFieldLongInt"), text("kFieldLongInt"), text("kFieldText")},
        {SheetCell{true, static_cast<double>(IndexOf(duct)), "x"}, SheetCell{true, 6, "6"}, text("Attached?")},
    };
    ImportedWorkbook file;
    // The grid is built by hand with three columns, since Grid always makes six.
    SheetGrid grid;
    grid.rows = 4;
    grid.columns = 3;
    for (const auto& row : rows)
        for (size_t c = 0; c < 3; ++c) grid.cells.push_back(c < row.size() ? row[c] : SheetCell{});
    ReadSheetBlocks(grid, file);
    ASSERT_EQ(file.blocks.size(), 1u);
    WorksheetBlock& block = file.blocks[0];
    EXPECT_TRUE(block.columns.at(1).readOnly);
    const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Import");
    WorksheetImport import(step, "Ducts");
    import.Compare(block);
    EXPECT_TRUE(block.rows[0].cells.at(2).recordMissing);
    import.Apply(block, false);
    EXPECT_TRUE(import.ChangedObjects().empty());
    EXPECT_EQ(doc().Get(duct)->aux.size(), records) << "no record is attached";
    EXPECT_EQ(StandIn::GetFieldValue(doc(), StandIn::ParametricRecordOf(doc(), duct), 0), Value(int32_t{0}));
}

// Reals agree to nine significant digits. Adding 1e-4 to 1e6 changes only the eleventh digit and
// agrees, while adding 1e-2 changes the ninth and does not. Zero agrees only with an exact zero,
// and NaN never agrees, not even with itself.
TEST(ImportRealsTest, RealsAgreeToNineSignificantDigits) {
    EXPECT_TRUE(ImportRealsAgree(2.5, 2.5));
    EXPECT_TRUE(ImportRealsAgree(1e6, 1e6 + 1e-4));
    EXPECT_FALSE(ImportRealsAgree(1e6, 1e6 + 1e-2));
    EXPECT_FALSE(ImportRealsAgree(0.0, 1e-300));
    EXPECT_TRUE(ImportRealsAgree(0.0, 0.0));
    EXPECT_FALSE(ImportRealsAgree(std::nan(""), std::nan("")));
}

}  // namespace worksheet_import_tests
