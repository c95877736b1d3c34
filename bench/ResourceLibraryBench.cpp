// Every tag placed and every symbol chosen lists a whole library of symbols
// and looks one up by name; a library document is read from disk only once
// while its file is unchanged.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "DocumentFile.h"
#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"
#include "Symbols.h"

namespace {

void BM_ListLibrarySymbolsAndFindOne(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("nk-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "Tags.rvx";
    {
        StandIn::Document library;
        for (int64_t i = 0; i < state.range(0); ++i)
            StandIn::CreateSymbolDefinition(library, "Tag-" + std::to_string(i));
        std::string error;
        StandIn::DocumentFile::Save(library, file, error);
    }
    StandIn::Engine engine;
    HostSDK& sdk = engine.SDK();
    const TXString wanted = "tag-" + std::to_string(state.range(0) - 1);
    for (auto _ : state) {
        int32_t count = 0;
        const int32_t list = sdk.BuildResourceListFromFile(16, file.string(), count);
        int32_t found = 0;
        TXString name;
        for (int32_t item = 1; item <= count && !found; ++item)
            if (sdk.GetResourceListItemFullName(list, item, name) && name.EqualNoCase(wanted)) found = item;
        sdk.DisposeResourceList(list);
        benchmark::DoNotOptimize(found);
    }
    std::filesystem::remove_all(folder);
    ReportGrowth(state);
}
BENCHMARK(BM_ListLibrarySymbolsAndFindOne)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
