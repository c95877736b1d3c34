#pragma once
// One stand-in host per fuzzing process, with the module brought up through
// its entry functions as tests/support/ModuleFixture.h does. Its resource
// folder (selector 13) and the user's folder (selector 15) lie in a fresh
// temporary folder, removed when the process ends. A target writes its input
// where the reader looks, calls the reader, and removes the file again
// (InputFile), so no input leaves anything the next one reads.
#include <filesystem>
#include <string>

#include "Engine.h"
#include "TempFolder.h"
#include "entry/PluginEntry.h"

class FuzzHost {
public:
    static FuzzHost& Get() {
        static FuzzHost host;
        return host;
    }

    StandIn::Engine& engine() { return m_engine; }
    // The folder that holds the module's resource folder "Norvaskel/".
    const std::filesystem::path& resources() const { return m_resources.path(); }
    const std::filesystem::path& user() const { return m_user.path(); }
    // Forgets the alerts the reader showed; the log would otherwise grow
    // with every input.
    void Settle() { m_engine.Alerts().Clear(); }

private:
    FuzzHost() : m_engine(Config(m_resources, m_user)) {
        m_engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    }
    static StandIn::Engine::Config Config(const TempFolder& resources, const TempFolder& user) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        config.folders = {{{13, 1}, resources.path()}, {{15, 1}, user.path()}};
        return config;
    }

    TempFolder m_resources;
    TempFolder m_user;
    StandIn::Engine m_engine;
};

// The input written to a file for the time of one call, then removed with
// the folders made for it.
class InputFile {
public:
    InputFile(const std::filesystem::path& root, const std::string& relative, const uint8_t* data, size_t size)
        : m_root(root), m_relative(relative) {
        const std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    ~InputFile() {
        // The first folder below the root holds everything the input made.
        std::error_code error;
        std::filesystem::remove_all(m_root / *std::filesystem::path(m_relative).begin(), error);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::filesystem::path path() const { return m_root / m_relative; }

private:
    std::filesystem::path m_root;
    std::string m_relative;
};
