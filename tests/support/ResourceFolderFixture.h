#pragma once
// A host whose resource folder "Norvaskel/" lies in a fresh temporary folder,
// for tests that write the module's data files.
#include "ModuleFixture.h"
#include "TempFolder.h"

// The temporary folder is made before the host that is pointed at it.
struct WithResourceTemp {
    TempFolder temp;
};

class ResourceFolderFixture : public WithResourceTemp, public ModuleFixture {
protected:
    ResourceFolderFixture() : ModuleFixture(Config(temp)) {}
    static StandIn::Engine::Config Config(const TempFolder& temp) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        config.folders = {{{13, 1}, temp.path()}};
        return config;
    }
    // Writes a file below the resource folder "Norvaskel/".
    void WriteResource(const std::string& relative, const std::string& content) {
        temp.Write("Norvaskel/" + relative, content);
    }
    std::string ReadResource(const std::string& relative) const { return temp.Read("Norvaskel/" + relative); }
};
