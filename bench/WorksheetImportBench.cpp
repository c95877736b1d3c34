// The worksheet import reads a sheet of N object rows, ties every row to its
// object through the worksheet's listing, compares each cell and writes the
// changed ones back: the cost per row must not grow with the sheet (unit
// conversions are asked once per column, objects are found by index).
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"
#include "core/host/UndoScope.h"
#include "entry/PluginEntry.h"
#include "organisation/worksheets/SheetBlockReader.h"
#include "organisation/worksheets/WorksheetImport.h"
#include "sdk/SDKUndo.h"

namespace {

using namespace Norvaskel;

SheetCell Number(double n) { return SheetCell{true, n, TXString::FromReal(n, 3)}; }
SheetCell Text(const TXString& t) { return SheetCell{false, 0.0, t}; }

// The sheet the export writes of the worksheet, every flow raised by `step`.
SheetGrid Exported(HostSDK& sdk, RVHandle worksheet, int32_t rows, double step) {
    SheetGrid grid;
    grid.columns = 4;
    auto add = [&](std::initializer_list<SheetCell> cells) {
        for (const SheetCell& cell : cells) grid.cells.push_back(cell);
        ++grid.rows;
    };
    add({Text("Pumps"), {}, {}, {}});
    add({Text(kIndexFormula), Text("='Pump'.'Flow'"), Text("='Pump'.'Name'"), Text("='Pump'.'Count'")});
    add({Text("kFieldLongInt"), Text("kFieldReal"), Text("kFieldText"), Text("kFieldLongInt")});
    for (int32_t s = 1; s <= rows; ++s) {
        double index = 0;
        double flow = 0;
        double count = 0;
        TXString name;
        sdk.GetWorksheetSubrowCellValue(worksheet, 2, s, 1, index);
        sdk.GetWorksheetSubrowCellValue(worksheet, 2, s, 2, flow);
        sdk.GetWorksheetSubrowCellText(worksheet, 2, s, 3, name);
        sdk.GetWorksheetSubrowCellValue(worksheet, 2, s, 4, count);
        add({Number(index), Number(flow + step), Text(name), Number(count)});
    }
    return grid;
}

// A drawing of `rows` ducts carrying a "Pump" record, listed by the
// worksheet "Pumps"; the sheet the export writes of it, every flow raised.
struct PumpSheet {
    explicit PumpSheet(int32_t count) : rows(count) {
        engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
        HostSDK& sdk = engine.SDK();
        const RVHandle format = sdk.CreateRecordFormat("Pump");
        sdk.AddFieldReal(format, "Flow", RVFieldType::kReal, 1.5);
        sdk.AddFieldText(format, "Name", RVFieldType::kText, "P");
        sdk.AddFieldInt(format, "Count", RVFieldType::kInteger, 1);
        for (int32_t i = 0; i < rows; ++i)
            sdk.CreateRecord(format, sdk.CreateParametricAtPoint("NK_DuctComponent", i * 100.0, 0, 0, 0));
        const RVHandle worksheet = sdk.CreateWorksheet("Pumps", 2, 4);
        sdk.SetWorksheetCellsFormula(worksheet, {2, 0, 2, 0}, "=DATABASE(R IN ['Pump'])");
        const char* formulas[] = {kIndexFormula, "='Pump'.'Flow'", "='Pump'.'Name'", "='Pump'.'Count'"};
        for (int32_t c = 1; c <= 4; ++c) sdk.SetWorksheetCellsFormula(worksheet, {2, c, 2, c}, formulas[c - 1]);
        sdk.RecalculateWorksheet(worksheet);
        sheet = Exported(sdk, worksheet, rows, 1.0);
    }

    StandIn::Engine engine;
    int32_t rows;
    SheetGrid sheet;
};

// Reads and compares the whole sheet; with `write`, also writes every
// changed flow back in one undo step, left open for the caller to undo.
size_t Import(const SheetGrid& sheet, bool write) {
    ImportedWorkbook file;
    ReadSheetBlocks(sheet, file);
    const UndoScope step = write ? UndoScope::Begin(RVUndoEvent::kCommand, "Import") : UndoScope();
    WorksheetImport import(step, "Pumps");
    for (WorksheetBlock& block : file.blocks) {
        import.Compare(block);
        if (write) import.Apply(block, false);
    }
    return import.ChangedObjects().size();
}

// Takes back what Import wrote. The stand-in's log of undo calls, kept for
// tests, is emptied with it: it would otherwise grow by a line per row.
void TakeBack(StandIn::Engine& engine) {
    engine.Undo().UndoLast();
    engine.Journal().UndoCalls().clear();
}

// Writes over more memory than the processor caches hold. Each timed run
// starts this way, with none of the drawing cached, as an import does after
// the user edited the workbook elsewhere: a run of 1,000 rows would else find
// its drawing cached by the run and the undo before it, one of 10,000 rows
// would not, and the sizes would compare cache against memory rather than
// the import's own work per row.
void LeaveCachesCold() {
    static std::vector<char> other(size_t(128) << 20);
    for (size_t i = 0; i < other.size(); i += 64) other[i] = static_cast<char>(other[i] + 1);
    benchmark::ClobberMemory();
}

// The first import into a fresh drawing also pays for growing the heap to
// hold its copies: at 10,000 rows it takes three to five times as long as
// the next, and a short run would time it alone there but among many at
// 1,000 rows. Each drawing is imported once, untimed, before the timed runs.

// Reading and comparing only: the import's own work per row.
void BM_CompareWorksheetRows(benchmark::State& state) {
    PumpSheet pumps(static_cast<int32_t>(state.range(0)));
    Import(pumps.sheet, false);
    LeaveCachesCold();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Import(pumps.sheet, false));
        state.PauseTiming();
        LeaveCachesCold();
        state.ResumeTiming();
    }
    ReportGrowth(state, pumps.rows);
}
BENCHMARK(BM_CompareWorksheetRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The whole import: compared, every flow written back in one undo step.
// Every run changes every flow; its step is undone, untimed, so that each
// run starts from the same drawing and the same undo history.
void BM_ImportWorksheetRows(benchmark::State& state) {
    PumpSheet pumps(static_cast<int32_t>(state.range(0)));
    Import(pumps.sheet, true);
    TakeBack(pumps.engine);
    LeaveCachesCold();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Import(pumps.sheet, true));
        state.PauseTiming();
        TakeBack(pumps.engine);
        LeaveCachesCold();
        state.ResumeTiming();
    }
    ReportGrowth(state, pumps.rows);
}
BENCHMARK(BM_ImportWorksheetRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
