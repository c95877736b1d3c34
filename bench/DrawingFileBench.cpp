// Opening and saving a drawing of duct components, each beside what the JSON
// library alone takes for the same file: a plain parse of its text, and a
// plain dump of the parsed tree. The document file's own work (checking and
// building the objects, or turning them into text) should cost no more than
// the library's; the ratio of each pair at one size shows how near it is.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "DocumentFile.h"
#include "DuctRunsDrawing.h"
#include "Engine.h"
#include "Growth.h"
#include "TempFolder.h"

namespace {

// The drawing of `components` duct components, drawn once per size and kept
// for the process's life.
const std::filesystem::path& Drawing(int64_t components) {
    static const TempFolder kept;
    static std::map<int64_t, std::filesystem::path> drawn;
    auto it = drawn.find(components);
    if (it == drawn.end()) {
        const std::filesystem::path file = kept.path() / ("ducts-" + std::to_string(components) + ".rvdoc");
        const TempFolder folder;
        StandIn::Engine engine(DuctRuns::ConfigOver(folder));
        DuctRuns::AddModule(engine);
        std::string error;
        if (DuctRuns::Draw(engine, components)) (void)engine.SaveDocument(file, error);
        it = drawn.emplace(components, file).first;
    }
    return it->second;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_OpenDuctDrawing(benchmark::State& state) {
    const auto& file = Drawing(state.range(0));
    StandIn::Engine engine;
    for (auto _ : state) {
        std::string error;
        if (!engine.OpenDocument(file, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_OpenDuctDrawing)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

// The file read and parsed by the library, the tree then dropped.
void BM_ParseDuctDrawingPlainly(benchmark::State& state) {
    const auto& file = Drawing(state.range(0));
    for (auto _ : state) {
        const nlohmann::json tree = nlohmann::json::parse(ReadText(file));
        benchmark::DoNotOptimize(&tree);
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_ParseDuctDrawingPlainly)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_SaveDuctDrawing(benchmark::State& state) {
    const auto& file = Drawing(state.range(0));
    const TempFolder temp;
    StandIn::Engine engine;
    std::string error;
    if (!engine.OpenDocument(file, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!engine.SaveDocument(temp.path() / "saved.rvdoc", error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_SaveDuctDrawing)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

// The file's tree, keys in their order, dumped as the document file is (the
// same text again) and written to a file, without the writing aside, the
// sync and the rename.
void BM_DumpDuctDrawingPlainly(benchmark::State& state) {
    const auto tree = nlohmann::ordered_json::parse(ReadText(Drawing(state.range(0))));
    const TempFolder temp;
    for (auto _ : state) std::ofstream(temp.path() / "dumped.rvdoc", std::ios::binary) << tree.dump(1) << '\n';
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_DumpDuctDrawingPlainly)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
