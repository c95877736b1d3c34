#pragma once
// Checks every catalogue of the settings model faces: its changes are one
// undo step, and the document keeps it through a save and a reopen; and what
// differs between two states of a document, for the messages of such checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine.h"
#include "TempFolder.h"
#include "core/host/UndoScope.h"
#include "sdk/SDKUndo.h"

// What differs between two dumps of a document (Document::Dump), object by
// object: the objects only one holds, and for each object both hold, the
// members that differ with their values before and after. Empty when equal.
inline std::string DocumentDifference(const std::string& before, const std::string& after) {
    if (before == after) return {};
    using Json = nlohmann::ordered_json;
    const auto byId = [](const std::string& dump) {
        std::map<std::string, Json> objects;
        for (const Json& object : Json::parse(dump))
            objects[object.contains("id") ? object["id"].dump() : std::string("document")] = object;
        return objects;
    };
    const auto shown = [](const Json& value) {
        std::string text = value.dump();
        return text.size() > 300 ? text.substr(0, 300) + "..." : text;
    };
    const std::map<std::string, Json> was = byId(before);
    const std::map<std::string, Json> is = byId(after);
    std::string out;
    for (const auto& [id, object] : was) {
        const auto now = is.find(id);
        if (now == is.end()) {
            out += "object " + id + " is gone: " + shown(object) + "\n";
            continue;
        }
        for (const auto& [key, value] : object.items())
            if (!now->second.contains(key) || now->second[key] != value)
                out += "object " + id + " " + key + ": " + shown(value) + " -> " +
                       (now->second.contains(key) ? shown(now->second[key]) : std::string("(none)")) + "\n";
        for (const auto& [key, value] : now->second.items())
            if (!object.contains(key)) out += "object " + id + " " + key + ": (none) -> " + shown(value) + "\n";
    }
    for (const auto& [id, object] : is)
        if (!was.count(id)) out += "object " + id + " is new: " + shown(object) + "\n";
    return out;
}

// Writes the open document to a file and opens that file in its place.
inline ::testing::AssertionResult SaveAndReopen(StandIn::Engine& engine) {
    const TempFolder folder;
    const auto file = folder.path() / "reopened.rvdoc";
    std::string error;
    if (!engine.SaveDocument(file, error)) return ::testing::AssertionFailure() << "save: " << error;
    if (!engine.OpenDocument(file, error)) return ::testing::AssertionFailure() << "open: " << error;
    return ::testing::AssertionSuccess();
}

// The document as undoing must give it back: all of it but the identifier
// counters (formats whose one field is "UIDCounter"), which outlive the steps
// that count on them so that no identifier is handed out twice.
inline std::string DumpApartFromCounters(const StandIn::Document& document) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::parse(document.Dump());
    std::vector<nlohmann::ordered_json> counters;
    auto isCounter = [](const nlohmann::ordered_json& object) {
        if (!object.contains("format")) return false;
        const auto& fields = object["format"]["fields"];
        return fields.size() == 1 && fields[0]["name"] == "UIDCounter";
    };
    for (const auto& object : objects)
        if (isCounter(object)) counters.push_back(object["id"]);
    objects.erase(std::remove_if(objects.begin(), objects.end(), isCounter), objects.end());
    for (auto& object : objects)
        for (const char* list : {"members", "aux"}) {
            if (!object.contains(list)) continue;
            auto& ids = object[list];
            ids.erase(std::remove_if(ids.begin(), ids.end(),
                                     [&](const auto& id) {
                                         return std::find(counters.begin(), counters.end(), id) != counters.end();
                                     }),
                      ids.end());
        }
    return objects.dump(1);
}

// Runs `change` inside one command step; the change must alter the document,
// and undoing the step must bring back exactly the document before it (the
// identifier counters apart).
template <class Change>
::testing::AssertionResult UndoneByItsStep(StandIn::Engine& engine, Change change) {
    const std::string before = DumpApartFromCounters(engine.GetDocument());
    {
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "MEPSettings");
        step.SetCommit(true);
        change();
    }
    if (DumpApartFromCounters(engine.GetDocument()) == before)
        return ::testing::AssertionFailure() << "the change changed nothing";
    if (!engine.Undo().UndoLast()) return ::testing::AssertionFailure() << "no step was kept";
    if (DumpApartFromCounters(engine.GetDocument()) != before)
        return ::testing::AssertionFailure() << "undo left the document changed";
    return ::testing::AssertionSuccess();
}
