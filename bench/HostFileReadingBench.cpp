// The host's own files read at growing sizes: a document of many objects in
// one layer, a document of many classes, a workspace whose menu holds many
// items, and a symbol library of many definitions. Each reader must cost the
// same per object, class, item or symbol however many the file holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "DocumentFile.h"
#include "Engine.h"
#include "Growth.h"
#include "HostSDK.h"
#include "Symbols.h"
#include "TempFolder.h"
#include "Workspaces.h"

namespace {

using json = nlohmann::ordered_json;

// One generated file per benchmark and size, made on first use and kept for
// the process's life, so each size is made once however often it runs.
template <class Make>
const std::filesystem::path& GeneratedFile(const std::string& name, int64_t size, Make make) {
    static const TempFolder folder;
    static std::map<std::string, std::filesystem::path> made;
    const std::string key = name + "-" + std::to_string(size);
    auto it = made.find(key);
    if (it == made.end()) {
        const std::filesystem::path file = folder.path() / key;
        make(file, size);
        it = made.emplace(key, file).first;
    }
    return it->second;
}

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

void OpenEach(benchmark::State& state, const std::filesystem::path& file) {
    for (auto _ : state) {
        std::string error;
        const auto doc = StandIn::DocumentFile::Open(file, error);
        if (!doc) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(doc.get());
    }
    ReportGrowth(state, state.range(0));
}

// Named 3D polygons, all members of the active layer.
void BM_OpenDocumentOfObjects(benchmark::State& state) {
    OpenEach(state, GeneratedFile("objects.rvdoc", state.range(0), [](const auto& file, int64_t count) {
                 StandIn::Document doc;
                 for (int64_t i = 0; i < count; ++i) {
                     const StandIn::ObjectId id =
                         doc.Create(RVObjectType::kPolygon3D, doc.ActiveLayer(), "Polygon-" + std::to_string(i));
                     auto* polygon = doc.Edit(id)->As<StandIn::Polygon3DData>();
                     const double x = static_cast<double>(i);
                     polygon->vertices = {{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0.5}};
                 }
                 std::string error;
                 Require(StandIn::DocumentFile::Save(doc, file, error), error);
             }));
}
BENCHMARK(BM_OpenDocumentOfObjects)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

// An empty drawing whose class list is long; written as text, so making the
// file does not depend on how fast the document adds classes.
void BM_OpenDocumentOfClasses(benchmark::State& state) {
    OpenEach(state, GeneratedFile("classes.rvdoc", state.range(0), [](const auto& file, int64_t count) {
                 json text = StandIn::DocumentFile::ToJson(StandIn::Document());
                 json& classes = text["document"]["classes"];
                 for (int64_t i = 1; i < count; ++i) classes.push_back("Class-" + std::to_string(i));
                 std::ofstream(file, std::ios::binary) << text.dump(1);
             }));
}
BENCHMARK(BM_OpenDocumentOfClasses)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

// One menu of as many items, read and written back as the canonical text.
void BM_ReadWorkspaceOfMenuItems(benchmark::State& state) {
    const auto& file = GeneratedFile("items.rvw", state.range(0), [](const auto& path, int64_t count) {
        json items = json::array();
        for (int64_t i = 0; i < count; ++i)
            items.push_back({{"id", "item." + std::to_string(i)},
                             {"text", "Item " + std::to_string(i)},
                             {"number", i % 100},
                             {"chunkItem", false},
                             {"chunks", json::array()}});
        const json menu = {{"id", "menu"}, {"title", "Menu"}, {"value", 0}, {"items", items}};
        const json text = {{"kind", "Rerurevidez stand-in workspace"},
                           {"version", 1},
                           {"menus", json::array({menu})},
                           {"palettes", json::array()}};
        std::ofstream(path, std::ios::binary) << text.dump(1);
    });
    for (auto _ : state) {
        std::string error;
        const std::string dump = StandIn::Workspaces::DumpFile(file, error);
        if (dump.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(dump.data());
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_ReadWorkspaceOfMenuItems)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

// A library of symbol definitions listed as a tag's symbol is chosen; the
// file's time changes before each listing, so each one reads it again.
void BM_ListSymbolsOfAChangedLibrary(benchmark::State& state) {
    const auto& file = GeneratedFile("symbols.rvx", state.range(0), [](const auto& path, int64_t count) {
        StandIn::Document library;
        for (int64_t i = 0; i < count; ++i) StandIn::CreateSymbolDefinition(library, "Tag-" + std::to_string(i));
        std::string error;
        Require(StandIn::DocumentFile::Save(library, path, error), error);
    });
    StandIn::Engine engine;
    HostSDK& sdk = engine.SDK();
    auto stamp = std::filesystem::last_write_time(file);
    for (auto _ : state) {
        stamp += std::chrono::seconds(1);
        std::filesystem::last_write_time(file, stamp);
        int32_t count = 0;
        const int32_t list = sdk.BuildResourceListFromFile(RVObjectType::kSymbolDefinition, file.string(), count);
        if (count != state.range(0)) {
            state.SkipWithError("the library was not listed whole");
            return;
        }
        sdk.DisposeResourceList(list);
    }
    ReportGrowth(state, state.range(0));
}
BENCHMARK(BM_ListSymbolsOfAChangedLibrary)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
