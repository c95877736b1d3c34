// Thirty report worksheets, one database row each over its own object type,
// recalculated on a drawing of many objects: the cost per object must not
// grow with the drawing (each recalculation indexes the drawing once, and a
// row looks only at the objects of its type).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"
#include "RecordFormats.h"

namespace {

constexpr int kReports = 30;

void BM_RecalculateThirtyReports(benchmark::State& state) {
    StandIn::Engine engine;
    StandIn::Document& doc = engine.GetDocument();
    HostSDK& sdk = engine.SDK();
    std::vector<TXString> types;
    for (int t = 0; t < kReports; ++t) {
        types.emplace_back("NK_Type" + std::to_string(t));
        const StandIn::ObjectId format = StandIn::DefineParametricFormat(doc, types.back(), types.back());
        StandIn::AddField(doc, format, "ComponentType", RVFieldType::kInteger, StandIn::Value(int32_t(0)));
        StandIn::AddField(doc, format, "Size", RVFieldType::kReal, StandIn::Value(100.0));
        StandIn::AddField(doc, format, "Material", RVFieldType::kText, StandIn::Value(TXString("Steel")));
    }
    const auto objects = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < objects; ++i)
        StandIn::CreateParametricObject(doc, types[size_t(i % kReports)], doc.ActiveLayer());
    std::vector<RVHandle> sheets;
    for (const TXString& type : types) {
        const RVHandle sheet = sdk.CreateWorksheet(TXString("Report ") + type, 2, 4);
        const TXString q = TXString("'") + type + TXString("'");
        sdk.SetWorksheetCellsFormula(sheet, {2, 0, 2, 0},
                                     TXString("=DATABASE((INOBJECT & NOTINREFDLVP & (R IN[") + q + TXString("]) & (") +
                                         q + TXString(".'ComponentType'<>'2')))"));
        sdk.SetWorksheetCellsFormula(sheet, {2, 1, 2, 1}, "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')");
        sdk.SetWorksheetCellsFormula(sheet, {2, 2, 2, 2}, TXString("=") + q + TXString(".'Size'"));
        sdk.SetWorksheetCellsFormula(sheet, {2, 3, 2, 3}, TXString("=") + q + TXString(".'Material'"));
        sdk.SetWorksheetCellsFormula(sheet, {2, 4, 2, 4}, "=Layer");
        sheets.push_back(sheet);
    }
    for (auto _ : state)
        for (const RVHandle sheet : sheets) benchmark::DoNotOptimize(sdk.RecalculateWorksheet(sheet));
    ReportGrowth(state, objects);
}
BENCHMARK(BM_RecalculateThirtyReports)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
