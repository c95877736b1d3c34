#pragma once
// A stand-in host with the module linked in and brought up through its entry
// functions, as the host does at start-up.
#include <gtest/gtest.h>

#include "Engine.h"
#include "StrictFields.h"
#include "entry/PluginEntry.h"

class ModuleFixture : public ::testing::Test {
protected:
    ModuleFixture() : ModuleFixture(StandIn::Engine::DefaultConfig()) {}
    // A host with its own resource roots and file locations.
    explicit ModuleFixture(StandIn::Engine::Config config)
        : engine(std::move(config)),
          module(engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel")) {
        engine.Journal().KeepRegenerations();
    }
    // Strict: the test fails on any read or write of a field that its
    // object's format does not have. Checked here rather than in TearDown so
    // that no fixture's own TearDown can skip it, and so that what the
    // fixture's members do as they go is checked too.
    ~ModuleFixture() override { ExpectNoUnknownFields(engine); }

    StandIn::Document& doc() { return engine.GetDocument(); }
    RVHandle handle(StandIn::ObjectId id) { return engine.Handle(id); }

    StandIn::Engine engine;
    StandIn::ModuleLibrary& module;
};
