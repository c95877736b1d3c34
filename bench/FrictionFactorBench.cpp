// Every recalculation of a duct or pipe and every candidate size the sizing
// command tries asks its calculation method for a friction factor. The
// Colebrook-White method solves the implicit equation and should cost about
// what the explicit approximations cost: the ratio line compares it with
// Haaland's over the same inputs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "model/sizing/IDuctSizingSupport_AltshulTsal.h"
#include "model/sizing/IPipeSizingSupport.h"
#include "model/sizing/IPipeSizingSupport_Haaland.h"
#include "model/sizing/IPipeSizingSupport_Serghide.h"
#include "model/sizing/IPipeSizingSupport_Zigrang.h"

namespace {

using RerureVidez::Math::IMEPSizingSupport_Abstract;

struct Input {
    double roughness;  // mm
    double diameter;   // mm
    double reynolds;
};

// Turbulent flows from 2300 to 1e8 in sections of 15 to 1000 mm with
// roughness from smooth to 0.05 relative, spread without pattern.
std::vector<Input> Inputs(int64_t count) {
    std::vector<Input> inputs;
    uint64_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(seed >> 11) / double(1ULL << 53);
    };
    for (int64_t i = 0; i < count; ++i) {
        const double diameter = 15 + 985 * next();
        const double relative = i % 8 == 0 ? 0 : 0.05 * std::pow(1e-6, next());
        inputs.push_back({relative * diameter, diameter, 2300 * std::pow(1e8 / 2300, next())});
    }
    return inputs;
}

double Sum(IMEPSizingSupport_Abstract& method, const std::vector<Input>& inputs) {
    double sum = 0;
    for (const Input& in : inputs) sum += method.CalcFrictionFactor(in.roughness, in.diameter, in.reynolds);
    return sum;
}

template <class Method>
void BM_FrictionFactor(benchmark::State& state) {
    Method method(nullptr);
    IMEPSizingSupport_Abstract& asked = method;
    const std::vector<Input> inputs = Inputs(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Sum(asked, inputs));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrictionFactor<RerureVidez::Math::IDuctSizingSupport_AltshulTsal>)->Arg(64)->Arg(4096);
BENCHMARK(BM_FrictionFactor<RerureVidez::Math::IPipeSizingSupport_Zigrang>)->Arg(64)->Arg(4096);
BENCHMARK(BM_FrictionFactor<RerureVidez::Math::IPipeSizingSupport>)->Arg(64)->Arg(4096);
BENCHMARK(BM_FrictionFactor<RerureVidez::Math::IPipeSizingSupport_Haaland>)->Arg(64)->Arg(4096);
BENCHMARK(BM_FrictionFactor<RerureVidez::Math::IPipeSizingSupport_Serghide>)->Arg(64)->Arg(4096);

// Cost of a Colebrook-White call over a Haaland call on the same inputs,
// timed alternately so both see the same machine load.
void BM_ColebrookWhiteOverHaaland(benchmark::State& state) {
    RerureVidez::Math::IPipeSizingSupport colebrook(nullptr);
    RerureVidez::Math::IPipeSizingSupport_Haaland haaland(nullptr);
    const std::vector<Input> inputs = Inputs(state.range(0));
    using Clock = std::chrono::steady_clock;
    Clock::duration colebrookTime{}, haalandTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(Sum(haaland, inputs));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(Sum(colebrook, inputs));
        const auto t2 = Clock::now();
        haalandTime += t1 - t0;
        colebrookTime += t2 - t1;
    }
    // A label, not a counter: every run of the program must report the same
    // counters for the CSV report.
    state.SetLabel("colebrook/haaland=" + std::to_string(double(colebrookTime.count()) / double(haalandTime.count())));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ColebrookWhiteOverHaaland)->Arg(64)->Arg(4096);

}  // namespace
