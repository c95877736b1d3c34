#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "DialogReaders.h"
#include "FileChooserInterface.h"
#include "ListBrowserOptions.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "TempFolder.h"
#include "filing/HostChoosers.h"
#include "organisation/worksheets/CValidateImportWSDialog.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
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
    const std::filesystem::path book = folder.path() / "pumps.xlsx";
    WorksheetExportOptions options;
    options.worksheets = {"Pumps"};
    options.targetPath = book.string();
    ASSERT_EQ(cWorksheetManager().Export(options).exported.size(), 1u);
    const std::string before = doc().Dump();
    engine.Dialogs().Script(StandIn::DialogScript().SetText(StandIn::ChooserItem::kName, book.string()).OK());
    StandIn::ListBrowserModel reviewed;
    engine.Dialogs().Script(StandIn::DialogScript()
                                .Check([&](const StandIn::DialogModel& model) {
                                    reviewed = model.Find(RVFC::RVUI::CValidateImportWSDialog::kList)->list;
                                })
                                .OK());
    cWorksheetManager().ImportWorksheets();
    EXPECT_EQ(reviewed.RowCount(), 3);
    EXPECT_EQ(doc().Dump(), before);
}

}  // namespace worksheet_round_trip_tests
