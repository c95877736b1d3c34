// rvhost: the stand-in host program. It loads a module library with the
// system loader and runs host commands against it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "Engine.h"
#include "HostRegistrationListing.h"

namespace {

int Fail(const std::string& message) {
    std::cerr << "rvhost: " << message << "\n";
    return 1;
}

}  // namespace

// An error no command handles ends the program with its message, not an abort.
int main(int argc, char** argv) try {
    CLI::App app{"Stand-in host for Norvaskel"};
    std::string modulePath = RVHOST_DEFAULT_MODULE;
    app.add_option("--module", modulePath, "module library to load")->capture_default_str();
    app.require_subcommand(1);
    CLI::App* list = app.add_subcommand("list", "list what the module registered, in order");

    std::string newPath;
    CLI::App* create = app.add_subcommand("new", "create an empty document and save it");
    create->add_option("file", newPath, "document file to write")->required();

    std::string openPath;
    bool dump = false;
    CLI::App* open = app.add_subcommand(
        "open", "open a document as the user does (the module upgrades it in memory) and report what it holds");
    open->add_option("file", openPath, "document file to read")->required()->check(CLI::ExistingFile);
    open->add_flag("--dump", dump, "print every object of the document");

    std::string sourcePath, targetPath;
    CLI::App* save = app.add_subcommand("save", "open a document and save it under another name");
    save->add_option("file", sourcePath, "document file to read")->required()->check(CLI::ExistingFile);
    save->add_option("target", targetPath, "document file to write")->required();
    CLI11_PARSE(app, argc, argv);

    StandIn::Engine engine;
    std::string error;
    if (!engine.LoadModule(modulePath, error)) return Fail(error);
    if (list->parsed()) {
        for (const StandIn::RegistrationRow& row : StandIn::ListRegistrations(engine))
            std::cout << StandIn::FormatRegistrationRow(row) << "\n";
    } else if (create->parsed()) {
        engine.NewDocument();
        if (!engine.SaveDocument(newPath, error)) return Fail(error);
    } else if (open->parsed()) {
        // Opened as the user opens it: the modules' update supports start and
        // are told, so older documents are upgraded in memory.
        engine.Updates().ApplicationStarted();
        if (!engine.OpenDocument(openPath, error)) return Fail(error);
        engine.Updates().DocumentOpened();
        const StandIn::Document& doc = engine.GetDocument();
        size_t objects = 0;
        for (StandIn::ObjectId id = 1; id < doc.SlotCount(); ++id) objects += doc.Alive(id) ? 1 : 0;
        std::cout << openPath << ": " << objects << " objects\n";
        if (dump) std::cout << doc.Dump() << "\n";
    } else if (save->parsed()) {
        if (!engine.OpenDocument(sourcePath, error)) return Fail(error);
        if (!engine.SaveDocument(targetPath, error)) return Fail(error);
    }
    return 0;
} catch (const std::exception& e) {
    return Fail(e.what());
} catch (...) {
    return Fail("unknown error");
}
