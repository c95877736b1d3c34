#pragma once
// Every benchmark runs at several sizes (its first argument) and reports them
// for the complexity fit and for scripts/bench.sh's per-item cost.
#include <benchmark/benchmark.h>

#include <cstdint>

// `items` is how many items one iteration handles: one look-up, or every
// member a run joins.
inline void ReportGrowth(benchmark::State& state, int64_t items = 1) {
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * items);
}
