#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "DialogReaders.h"
#include "FileChooserInterface.h"
#include "ListBrowserOptions.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "TempFolder.h"
#include "core/records/SharedParams.h"
#include "filing/HostChoosers.h"
#include "organisation/worksheets/CValidateImportWSDialog.h"
#include "organisation/worksheets/WorksheetImportCommand.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/DuctSettings.h"
#include "ui/dialogs/CSelectFromListDialog.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;
using StandIn::Value;

namespace worksheet_round_trip_tests {

// Debian's python3, which sees the system's openpyxl.
std::string Python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

bool HaveOpenpyxl() {
    static const bool have = std::system((Python() + " -c 'import openpyxl' >/dev/null 2>&1").c_str()) == 0;
    return have;
}

// Runs the script; its exit code, what it printed in `out`.
int RunPython(const TempFolder& folder, const std::string& script, std::string& out) {
    const std::filesystem::path file = folder.Write("edit.py", script);
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((Python() + " '" + file.string() + "' 2>&1").c_str(), "r"),
                                               pclose);
    if (!pipe) return -1;
    char buffer[4096];
    while (size_t got = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, got);
    const int status = pclose(pipe.release());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Export(const TXString& worksheet, const std::filesystem::path& book) {
    WorksheetExportOptions options;
    options.worksheets = {worksheet};
    options.targetPath = book.string();
    EXPECT_EQ(cWorksheetManager().Export(options).exported.size(), 1u);
}

// Answers the choice of the worksheet to import into, which is asked only
// when the document has more than one.
void ScriptWorksheetChoice(StandIn::Engine& engine, const TXString& worksheet) {
    const std::vector<TXString> names = ImportWorksheetChoices();
    if (names.size() < 2) return;
    const auto at = std::find(names.begin(), names.end(), worksheet);
    ASSERT_NE(at, names.end()) << worksheet.str();
    engine.Dialogs().Script(
        StandIn::DialogScript()
            .SelectRows(RVFC::RVUI::CSelectFromListDialog::kList, {static_cast<int32_t>(at - names.begin())})
            .OK());
}

// Imports the workbook into the worksheet with every block accepted; what
// the review showed.
StandIn::ListBrowserModel ImportReviewed(StandIn::Engine& engine, const TXString& worksheet,
                                         const std::filesystem::path& book) {
    engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, book.string()).OK());
    ScriptWorksheetChoice(engine, worksheet);
    StandIn::ListBrowserModel reviewed;
    engine.Dialogs().Script(StandIn::DialogScript()
                                .Check([&](const StandIn::DialogModel& model) {
                                    reviewed = model.Find(RVFC::RVUI::CValidateImportWSDialog::kList)->list;
                                })
                                .OK());
    cWorksheetManager().ImportWorksheets();
    return reviewed;
}

// The cells the review marks as changed by the sheet.
int ChangedCells(const StandIn::ListBrowserModel& reviewed) {
    int changed = 0;
    for (int32_t row = 0; row < reviewed.RowCount(); ++row)
        for (int32_t column = 0; column < reviewed.ColumnCount(); ++column)
            if (reviewed.CellOption(row, column, RVListCellState::kFillColor) ==
                RVFC::RVUI::CValidateImportWSDialog::kGreen)
                ++changed;
    return changed;
}

// Exports the worksheet to `book` and imports the file unchanged: the review
// shows its three rows with no changed cell, and the document stays as it was.
void ExpectUnchangedRoundTrip(StandIn::Engine& engine, const TXString& worksheet, const std::filesystem::path& book) {
    Export(worksheet, book);
    const std::string before = engine.GetDocument().Dump();
    const StandIn::ListBrowserModel reviewed = ImportReviewed(engine, worksheet, book);
    EXPECT_EQ(reviewed.RowCount(), 3);
    EXPECT_EQ(ChangedCells(reviewed), 0);
    EXPECT_EQ(engine.GetDocument().Dump(), before);
}

// Writes `value` (a Python literal) into the sheet's column of the object row
// whose index cell holds `index`; false, with what Python said, on failure.
::testing::AssertionResult SetSheetCell(const TempFolder& folder, const std::filesystem::path& book,
                                        const std::string& sheet, int32_t index, int column, const std::string& value) {
    const std::string script =
        "import openpyxl\n"
        "book = openpyxl.load_workbook(r'" +
        book.string() + "')\n" + "for row in book['" + sheet +
        "'].iter_rows():\n"
        "    if row[0].value == " +
        std::to_string(index) + ":\n        row[" + std::to_string(column) + "].value = " + value + "\nbook.save(r'" +
        book.string() + "')\n";
    std::string said;
    if (RunPython(folder, script, said) != 0) return ::testing::AssertionFailure() << said;
    return ::testing::AssertionSuccess();
}

// Three lines with a "Pump" record, listed by the worksheet "Pumps".
class WorksheetRoundTripTest : public ModuleFixture {
protected:
    WorksheetRoundTripTest() {
        StandIn::Document& d = doc();
        pump = StandIn::CreateRecordFormat(d, "Pump");
        flow = StandIn::AddField(d, pump, "Flow", RVFieldType::kReal, Value(0.0));
        name = StandIn::AddField(d, pump, "Name", RVFieldType::kText, Value(TXString()));
        for (int i = 0; i < 3; ++i) {
            const ObjectId line = d.Create(RVObjectType::kLine2D, d.ActiveLayer());
            const ObjectId record = StandIn::CreateRecord(d, pump, line);
            StandIn::SetFieldValue(d, record, flow, Value(1.25 * (i + 1)));
            StandIn::SetFieldValue(d, record, name, Value(TXString("P" + std::to_string(i + 1))));
            pumps.push_back(line);
        }
        const RVHandle sheet = gSDK->CreateWorksheet("Pumps", 2, 3);
        const char* formulas[] = {kIndexFormula, "='Pump'.'Flow'", "='Pump'.'Name'"};
        gSDK->SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, "=DATABASE(R IN ['Pump'])");
        for (int32_t c = 1; c <= 3; ++c) {
            gSDK->SetWorksheetCellsFormula(sheet, {1, c, 1, c}, c == 2 ? "Flow rate" : "");
            gSDK->SetWorksheetCellsFormula(sheet, {2, c, 2, c}, formulas[c - 1]);
        }
        gSDK->RecalculateWorksheet(sheet);
    }
    int32_t IndexOf(ObjectId id) { return doc().Get(id)->internalIndex; }
    Value Field(ObjectId object, int32_t field) {
        for (ObjectId aux : doc().Get(object)->aux)
            if (StandIn::FormatOf(doc(), aux) == pump) return *StandIn::GetFieldValue(doc(), aux, field);
        return {};
    }

    ObjectId pump = 0;
    int32_t flow = -1;
    int32_t name = -1;
    std::vector<ObjectId> pumps;
};

TEST_F(WorksheetRoundTripTest, AWorkbookEditedElsewhereComesBackAfterReviewInOneStep) {
    if (!HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    const TempFolder folder;
    const std::filesystem::path book = folder.path() / "pumps.xlsx";
    WorksheetExportOptions options;
    options.worksheets = {"Pumps"};
    options.targetPath = book.string();
    ASSERT_EQ(cWorksheetManager().Export(options).exported.size(), 1u);

    // One value changed, and another row's index forged to name the layer
    // (with a new name that must not reach any object).
    const int32_t layer = gSDK->GetObjectInternalIndex(gSDK->GetActiveLayer());
    const std::string script =
        "import openpyxl\n"
        "book = openpyxl.load_workbook(r'" +
        book.string() +
        "')\n"
        "sheet = book['Pumps']\n"
        "for row in sheet.iter_rows():\n"
        "    if row[0].value == " +
        std::to_string(IndexOf(pumps[0])) +
        ":\n"
        "        row[1].value = 9.75\n"
        "    elif row[0].value == " +
        std::to_string(IndexOf(pumps[2])) +
        ":\n"
        "        row[0].value = " +
        std::to_string(layer) +
        "\n"
        "        row[2].value = 'Forged'\n"
        "book.save(r'" +
        book.string() + "')\n";
    std::string said;
    ASSERT_EQ(RunPython(folder, script, said), 0) << said;

    const TXString layerName = gSDK->GetObjectName(gSDK->GetActiveLayer());
    const size_t steps = engine.Undo().History().size();
    engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, book.string()).OK());
    StandIn::ListBrowserModel reviewed;
    engine.Dialogs().Script(StandIn::DialogScript()
                                .Check([&](const StandIn::DialogModel& model) {
                                    reviewed = model.Find(RVFC::RVUI::CValidateImportWSDialog::kList)->list;
                                })
                                .OK());
    cWorksheetManager().ImportWorksheets();

    // The review showed one change: one green cell, the new flow.
    int green = 0;
    for (int32_t row = 0; row < reviewed.RowCount(); ++row)
        for (int32_t column = 0; column < reviewed.ColumnCount(); ++column)
            if (reviewed.CellOption(row, column, RVListCellState::kFillColor) ==
                RVFC::RVUI::CValidateImportWSDialog::kGreen) {
                ++green;
                EXPECT_EQ(reviewed.Text(row, column), TXString("9.75"));
            }
    EXPECT_EQ(green, 1);
    EXPECT_EQ(Field(pumps[0], flow), Value(9.75));
    EXPECT_EQ(Field(pumps[2], name), Value(TXString("P3"))) << "the forged row is refused";
    EXPECT_EQ(gSDK->GetObjectName(gSDK->GetActiveLayer()), layerName);
    EXPECT_EQ(doc().Get(pumps[2])->aux.size(), 1u);

    // Applying was one step, and undoing it gives the old flow back.
    EXPECT_EQ(engine.Undo().History().size(), steps + 1);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(Field(pumps[0], flow), Value(1.25));
}

TEST_F(WorksheetRoundTripTest, AnUnchangedWorkbookImportsNoChange) {
    const TempFolder folder;
    ExpectUnchangedRoundTrip(engine, "Pumps", folder.path() / "pumps.xlsx");
}

// Three ducts whose flows (stored in cubic millimetres per second) the
// ducting settings show in cubic metres per hour and whose velocities
// (millimetres per second) in feet per minute, listed by the worksheet
// "Ducts"; the update supports started, as at the host's start-up. The flow
// is the duct's own to work out, the velocity a worksheet may write.
class ConvertedFieldRoundTripTest : public ModuleFixture {
protected:
    static constexpr int32_t kCubicMetres = 7;
    static constexpr int32_t kFeet = 2;
    static constexpr int32_t kSeconds = 0;
    static constexpr int32_t kMinutes = 1;
    static constexpr int32_t kHours = 2;

    ConvertedFieldRoundTripTest() {
        WriteDefaultProfile(0);
        VerifyDocumentSettings();
        DuctSettings ducting;
        ducting.Unit_Velocity_Length = kFeet;
        ducting.Unit_Velocity_Time = kMinutes;
        EXPECT_TRUE(ducting.Save());
        SetFlowUnit(kCubicMetres, kHours);
        engine.Updates().Start();
        for (const double flow : {1.0e6, 2.5e6, 4.0e6}) {
            const RVHandle duct = gSDK->CreateParametricAtPoint("NK_DuctComponent", flow / 1000, 0, 0, 0);
            EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kFlow, flow));
            EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kVelocity, flow / 500));
            ducts.push_back(duct);
        }
        sheet = gSDK->CreateWorksheet("Ducts", 2, 4);
        gSDK->SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, "=DATABASE(R IN ['NK_DuctComponent'])");
        const char* formulas[] = {kIndexFormula, "='NK_DuctComponent'.'Flow'", "='NK_DuctComponent'.'Velocity'",
                                  "='NK_DuctComponent'.'Size'"};
        for (int32_t c = 1; c <= 4; ++c) gSDK->SetWorksheetCellsFormula(sheet, {2, c, 2, c}, formulas[c - 1]);
    }
    void SetFlowUnit(int32_t volume, int32_t time) {
        DuctSettings ducting;
        ducting.Unit_Flow_Volume = volume;
        ducting.Unit_Flow_Time = time;
        EXPECT_TRUE(ducting.Save());
    }
    // The numbers the worksheet shows in the column, in drawing order.
    std::vector<double> Shown(int32_t column) {
        std::vector<double> shown;
        for (int32_t subrow = 1; subrow <= gSDK->GetWorksheetSubrowCount(sheet, 2); ++subrow) {
            double value = NAN;
            EXPECT_TRUE(gSDK->GetWorksheetSubrowCellValue(sheet, 2, subrow, column, value));
            shown.push_back(value);
        }
        return shown;
    }

    std::vector<RVHandle> ducts;
    RVHandle sheet = nullptr;
};

TEST_F(ConvertedFieldRoundTripTest, AFieldIsShownAndSelectedInTheUnitOfItsDisciplinesSettings) {
    ASSERT_TRUE(gSDK->RecalculateWorksheet(sheet));
    const std::vector<double> flows = Shown(2);
    ASSERT_EQ(flows.size(), 3u);
    EXPECT_NEAR(flows[0], 3.6, 1e-12);
    EXPECT_NEAR(flows[1], 9.0, 1e-12);
    EXPECT_NEAR(flows[2], 14.4, 1e-12);
    // 2000 mm/s.
    EXPECT_NEAR(Shown(3).front(), 2000 / 304.8 * 60, 1e-9);

    // Criteria read the field as the cells show it.
    gSDK->SetWorksheetCellsFormula(sheet, {2, 0, 2, 0},
                                   "=DATABASE((R IN ['NK_DuctComponent']) & ('NK_DuctComponent'.'Flow' > 5))");
    ASSERT_TRUE(gSDK->RecalculateWorksheet(sheet));
    EXPECT_EQ(gSDK->GetWorksheetSubrowCount(sheet, 2), 2);

    // Another unit in the settings shows at the next recalculation.
    SetFlowUnit(kCubicMetres, kSeconds);
    ASSERT_TRUE(gSDK->RecalculateWorksheet(sheet));
    EXPECT_EQ(gSDK->GetWorksheetSubrowCount(sheet, 2), 0);
}

TEST_F(ConvertedFieldRoundTripTest, AnUnchangedWorkbookOfAConvertedFieldImportsNoChange) {
    const TempFolder folder;
    ExpectUnchangedRoundTrip(engine, "Ducts", folder.path() / "ducts.xlsx");
}

// A pop-up parameter shows, and goes out as, its choice's display text, as the
// Object Info pane shows it; the import compares it so, and writes the stored
// value of the choice a cell names.
TEST_F(ConvertedFieldRoundTripTest, APopupParameterGoesOutByItsChoiceAndComesBackAsItsStoredValue) {
    ASSERT_TRUE(RVParametricObj(ducts[1]).Set(SharedParam::kShape, "1"));
    const std::vector<RVParameterChoice> choices = gSDK->GetParameterChoices(ducts[0], "Shape");
    const auto textOf = [&](const char* value) {
        for (const RVParameterChoice& choice : choices)
            if (choice.value == value) return choice.text;
        return TXString();
    };
    ASSERT_FALSE(textOf("0").IsEmpty());
    ASSERT_NE(textOf("0"), textOf("1"));

    const RVHandle shapes = gSDK->CreateWorksheet("Shapes", 2, 2);
    gSDK->SetWorksheetCellsFormula(shapes, {2, 0, 2, 0}, "=DATABASE(R IN ['NK_DuctComponent'])");
    gSDK->SetWorksheetCellsFormula(shapes, {2, 1, 2, 1}, kIndexFormula);
    gSDK->SetWorksheetCellsFormula(shapes, {2, 2, 2, 2}, "='NK_DuctComponent'.'Shape'");
    ASSERT_TRUE(gSDK->RecalculateWorksheet(shapes));
    std::vector<TXString> shown;
    for (int32_t subrow = 1; subrow <= gSDK->GetWorksheetSubrowCount(shapes, 2); ++subrow) {
        TXString text;
        EXPECT_TRUE(gSDK->GetWorksheetSubrowCellText(shapes, 2, subrow, 2, text));
        shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<TXString>{textOf("0"), textOf("1"), textOf("0")}));
    // Criteria still compare the stored value.
    gSDK->SetWorksheetCellsFormula(shapes, {2, 0, 2, 0},
                                   "=DATABASE((R IN ['NK_DuctComponent']) & ('NK_DuctComponent'.'Shape' = '1'))");
    ASSERT_TRUE(gSDK->RecalculateWorksheet(shapes));
    EXPECT_EQ(gSDK->GetWorksheetSubrowCount(shapes, 2), 1);
    gSDK->SetWorksheetCellsFormula(shapes, {2, 0, 2, 0}, "=DATABASE(R IN ['NK_DuctComponent'])");
    ASSERT_TRUE(gSDK->RecalculateWorksheet(shapes));

    const TempFolder folder;
    const std::filesystem::path book = folder.path() / "shapes.xlsx";
    ExpectUnchangedRoundTrip(engine, "Shapes", book);

    if (!HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    const int32_t first = gSDK->GetObjectInternalIndex(ducts[0]);
    ASSERT_TRUE(SetSheetCell(folder, book, "Shapes", first, 1, "'" + textOf("1").MakeUpper().str() + "'"));
    const StandIn::ListBrowserModel reviewed = ImportReviewed(engine, "Shapes", book);
    EXPECT_EQ(ChangedCells(reviewed), 1);
    EXPECT_EQ(RVParametricObj(ducts[0]).Get(SharedParam::kShape), TXString("1"));
}

// A formula may name a field in other letter case than its format: the column
// is still shown and compared in the field's units, and written back from them.
TEST_F(ConvertedFieldRoundTripTest, AConvertedFieldWrittenInOtherLetterCaseComesBackUnchanged) {
    gSDK->SetWorksheetCellsFormula(sheet, {2, 2, 2, 2}, "='NK_DuctComponent'.'flow'");
    gSDK->SetWorksheetCellsFormula(sheet, {2, 3, 2, 3}, "='NK_DuctComponent'.'VELOCITY'");
    ASSERT_TRUE(gSDK->RecalculateWorksheet(sheet));
    EXPECT_NEAR(Shown(2).front(), 3.6, 1e-12);
    EXPECT_NEAR(Shown(3).front(), 2000 / 304.8 * 60, 1e-9);

    const TempFolder folder;
    const std::filesystem::path book = folder.path() / "ducts.xlsx";
    ExpectUnchangedRoundTrip(engine, "Ducts", book);

    // 500 ft/min written back is 2540 mm/s.
    if (!HaveOpenpyxl()) GTEST_SKIP() << "python3-openpyxl is not installed";
    ASSERT_TRUE(SetSheetCell(folder, book, "Ducts", gSDK->GetObjectInternalIndex(ducts[0]), 2, "500"));
    const StandIn::ListBrowserModel reviewed = ImportReviewed(engine, "Ducts", book);
    EXPECT_EQ(ChangedCells(reviewed), 1);
    EXPECT_NEAR(RVParametricObj(ducts[0]).Get(SharedParam::kVelocity), 2540.0, 1e-9);
}

}  // namespace worksheet_round_trip_tests
