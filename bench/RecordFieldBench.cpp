// Settings objects read some fifty fields of a format by name on every
// construction; formats such as family types grow by five fields per type.
#include <benchmark/benchmark.h>

#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"

namespace {

// Field names run "0_CalculationMethod", "1_CalculationMethod" and so on, as in family type
// formats.
void BM_FindFieldByName(benchmark::State& state) {
    StandIn::Engine engine;
    HostSDK& sdk = engine.SDK();
    const RVHandle format = sdk.CreateRecordFormat("FamilyTypes_Ducting");
    const auto fields = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < fields; ++i)
        sdk.AddFieldText(format, TXString::FromInteger(i) + "_CalculationMethod", 4, "");
    // The wanted field is the last one added, written in lower case where the stored name is not:
    // with 1000 fields it is "999_calculationmethod".
    const TXString last = TXString::FromInteger(fields - 1) + "_calculationmethod";
    for (auto _ : state) benchmark::DoNotOptimize(sdk.FindField(format, last));
    ReportGrowth(state);
}
// The sizes range from a small format to one of 10000 fields.
BENCHMARK(BM_FindFieldByName)->Arg(10)->Arg(1000)->Arg(10000)->Complexity();

void BM_ReadRecordFieldByName(benchmark::State& state) {
    StandIn::Engine engine;
    HostSDK& sdk = engine.SDK();
    const RVHandle format = sdk.CreateRecordFormat("PipingSettings");
    const auto fields = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < fields; ++i) sdk.AddFieldInt(format, "Unit_" + TXString::FromInteger(i), 1, i);
    // The record hangs on the active layer. Each iteration then finds the last field by name and
    // reads it.
    const RVHandle record = sdk.CreateRecord(format, sdk.GetActiveLayer());
    const TXString last = "Unit_" + TXString::FromInteger(fields - 1);
    int32_t value = 0;
    for (auto _ : state) {
        sdk.GetFieldInt(record, sdk.FindField(record, last), value);
        benchmark::DoNotOptimize(value);
    }
    ReportGrowth(state);
}
// 50 is about the number of fields a settings object reads.
BENCHMARK(BM_ReadRecordFieldByName)->Arg(10)->Arg(50)->Arg(1000)->Complexity();

}  // namespace
