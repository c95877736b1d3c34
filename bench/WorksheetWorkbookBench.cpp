// Worksheets to workbooks: the export reads each object row of a database
// row cell by cell and writes it to the sheet, and the workbook is written
// as a whole; the cost per row must not grow with the worksheet. Reading a
// workbook takes time linear in its cells and shared strings: the cost per
// cell must not grow with the file either.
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
#include "workbook/XlsxWorkbook.h"
#include "workbook/ZipArchive.h"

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

// A workbook of one sheet of `cells` cells in rows of 100: numbers, or
// texts that each name a shared string of their own.
std::string GeneratedWorkbook(int64_t cells, bool sharedStrings) {
    std::string sheet = "<worksheet><sheetData>";
    std::string strings = "<sst>";
    for (int64_t i = 0; i < cells; ++i) {
        if (i % 100 == 0) sheet += i == 0 ? "<row>" : "</row><row>";
        if (sharedStrings) {
            sheet += "<c t=\"s\"><v>" + std::to_string(i) + "</v></c>";
            strings += "<si><t>P" + std::to_string(i) + "</t></si>";
        } else {
            sheet += "<c><v>" + std::to_string(i) + ".5</v></c>";
        }
    }
    sheet += "</row></sheetData></worksheet>";
    strings += "</sst>";
    const std::vector<StandIn::ZipEntry> parts = {
        {"_rels/.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "</Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
        {"xl/sharedStrings.xml", strings}};
    std::string bytes, error;
    if (!StandIn::WriteZipArchive(parts, bytes, error)) return {};
    return bytes;
}

void ReadWorkbook(benchmark::State& state, bool sharedStrings) {
    const std::string bytes = GeneratedWorkbook(state.range(0), sharedStrings);
    for (auto _ : state) {
        StandIn::XlsxWorkbook book;
        std::string error;
        if (!book.Load(bytes, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(book.SheetCount());
    }
    ReportGrowth(state, state.range(0));
}

void BM_ReadWorkbookNumberCells(benchmark::State& state) { ReadWorkbook(state, false); }
BENCHMARK(BM_ReadWorkbookNumberCells)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_ReadWorkbookSharedStrings(benchmark::State& state) { ReadWorkbook(state, true); }
BENCHMARK(BM_ReadWorkbookSharedStrings)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
