#pragma once
// Saves the engine's open document and opens it again, as a user closing and
// reopening the file would.
#include <gtest/gtest.h>

#include "Engine.h"
#include "TempFolder.h"

inline void SaveAndReopen(StandIn::Engine& engine) {
    TempFolder folder;
    const auto file = folder.path() / "document.rvdoc";
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(file, error)) << error;
    ASSERT_TRUE(engine.OpenDocument(file, error)) << error;
}
