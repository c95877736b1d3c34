#pragma once
// Checks every catalogue of the settings model faces: its changes are one
// undo step, and the document keeps it through a save and a reopen.
#include <gtest/gtest.h>

#include <string>

#include "Engine.h"
#include "TempFolder.h"
#include "core/host/UndoScope.h"
#include "sdk/SDKUndo.h"

// Writes the open document to a file and opens that file in its place.
inline ::testing::AssertionResult SaveAndReopen(StandIn::Engine& engine) {
    const TempFolder folder;
    const auto file = folder.path() / "reopened.rvdoc";
    std::string error;
    if (!engine.SaveDocument(file, error)) return ::testing::AssertionFailure() << "save: " << error;
    if (!engine.OpenDocument(file, error)) return ::testing::AssertionFailure() << "open: " << error;
    return ::testing::AssertionSuccess();
}

// Runs `change` inside one command step; the change must alter the document,
// and undoing the step must bring back exactly the document before it.
template <class Change>
::testing::AssertionResult UndoneByItsStep(StandIn::Engine& engine, Change change) {
    const std::string before = engine.GetDocument().Dump();
    {
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "MEPSettings");
        step.SetCommit(true);
        change();
    }
    if (engine.GetDocument().Dump() == before) return ::testing::AssertionFailure() << "the change changed nothing";
    if (!engine.Undo().UndoLast()) return ::testing::AssertionFailure() << "no step was kept";
    if (engine.GetDocument().Dump() != before) return ::testing::AssertionFailure() << "undo left the document changed";
    return ::testing::AssertionSuccess();
}
