// Worksheets to workbooks: the export reads each object row of a database
// row cell by cell and writes it to the sheet, and the workbook is written
// as a whole; the cost per row must not grow with the worksheet.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"
#include "RequireWritten.h"
#include "TempFolder.h"
#include "core/records/SharedParams.h"
#include "entry/PluginEntry.h"
#include "organisation/worksheets/cWorksheetManager.h"
#include "rvfc/RVParametricObj.h"

namespace {

void BM_ExportWorksheetRows(benchmark::State& state) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    HostSDK& sdk = engine.SDK();
    const auto rows = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < rows; ++i) {
        const RVHandle duct = sdk.CreateParametricAtPoint("NK_DuctComponent", i * 100.0, 0, 0, 0);
        RequireWritten(RVFC::RVObjects::RVParametricObj(duct).Set(Norvaskel::SharedParam::kFlow, i));
    }
    const std::vector<TXString> formulas{Norvaskel::kIndexFormula,         "='NK_DuctComponent'.'Flow'",
                                         "='NK_DuctComponent'.'Shape'",    "='NK_DuctComponent'.'Width'",
                                         "='NK_DuctComponent'.'Material'", "=Layer"};
    const RVHandle sheet = sdk.CreateWorksheet("Ducts", 2, static_cast<int32_t>(formulas.size()));
    sdk.SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, "=DATABASE(R IN ['NK_DuctComponent'])");
    for (size_t c = 0; c < formulas.size(); ++c) {
        const auto column = static_cast<int32_t>(c + 1);
        sdk.SetWorksheetCellsFormula(sheet, {2, column, 2, column}, formulas[c]);
    }
    TempFolder folder;
    Norvaskel::WorksheetExportOptions options;
    options.worksheets = {"Ducts"};
    options.targetPath = (folder.path() / "out.xlsx").string();
    for (auto _ : state) {
        Norvaskel::cWorksheetManager manager;
        const Norvaskel::WorksheetExportResult result = manager.Export(options);
        if (result.exported.size() != 1) state.SkipWithError("the export failed");
    }
    ReportGrowth(state, rows);
}
BENCHMARK(BM_ExportWorksheetRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
