#pragma once
// Pictures of a test's drawing for people to look at: the session's document
// saved into the build folder's "pictures" folder, with its plan and its view
// (the solids seen from above at an angle) drawn by rvhost beside it.
//
// The session tests (the line tool's drawing sessions, the placeholder tool's
// session, the example drawing) take their pictures here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine.h"

// Writes <name>.rvdoc, <name>-plan.svg and <name>-view.svg into "pictures"
// beside rvhost in the build folder; fails when any of them is not written,
// or when neither picture shows anything.
inline ::testing::AssertionResult DrawPictures(StandIn::Engine& engine, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(NK_RVHOST).parent_path() / "pictures";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path document = folder / (name + ".rvdoc");
    std::string error;
    if (!engine.SaveDocument(document, error)) return ::testing::AssertionFailure() << "save: " << error;
    bool shown = false;
    for (const char* view : {"plan", "view"}) {
        const std::filesystem::path picture = folder / (name + "-" + view + ".svg");
        const std::string command = std::string("'") + NK_RVHOST + "' " + view + " '" + document.string() + "' '" +
                                    picture.string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0) return ::testing::AssertionFailure() << "rvhost " << view << " failed";
        std::ifstream in(picture);
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        shown = shown || svg.find("<path") != std::string::npos || svg.find("<text") != std::string::npos;
    }
    if (!shown) return ::testing::AssertionFailure() << "neither picture of " << name << " shows anything";
    return ::testing::AssertionSuccess();
}
