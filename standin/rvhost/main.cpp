// rvhost: the stand-in host program. It loads a module library with the
// system loader and runs host commands against it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "Engine.h"
#include "HostRegistrationListing.h"

int main(int argc, char** argv) {
    CLI::App app{"Stand-in host for Norvaskel"};
    std::string modulePath = RVHOST_DEFAULT_MODULE;
    app.add_option("--module", modulePath, "module library to load")->capture_default_str();
    app.require_subcommand(1);
    CLI::App* list = app.add_subcommand("list", "list what the module registered, in order");
    CLI11_PARSE(app, argc, argv);

    StandIn::Engine engine;
    std::string error;
    if (!engine.LoadModule(modulePath, error)) {
        std::cerr << "rvhost: " << error << "\n";
        return 1;
    }
    if (list->parsed()) {
        for (const StandIn::RegistrationRow& row : StandIn::ListRegistrations(engine))
            std::cout << StandIn::FormatRegistrationRow(row) << "\n";
    }
    return 0;
}
