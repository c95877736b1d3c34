#pragma once
// One module the host talks to through its three entry functions, loaded from
// a library file or handed in directly (a module linked into the host).
#include <memory>
#include <string>

#include "PluginModule.h"

namespace StandIn {

class ModuleLibrary {
public:
    struct Entry {
        PluginModuleVerFn ver = nullptr;
        PluginModuleMainFn main = nullptr;
        PluginModuleDeinitFn deinit = nullptr;
    };

    // Loads a library with the system loader; null with `error` set when the
    // file cannot be loaded or lacks an entry function.
    static std::unique_ptr<ModuleLibrary> Open(const std::string& path, std::string& error);
    static std::unique_ptr<ModuleLibrary> FromEntry(const Entry& entry, std::string name);

    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    const std::string& Name() const { return m_name; }
    int32_t Version() const { return m_entry.ver ? m_entry.ver() : 0; }
    int32_t Main(int32_t action, void* context, const RVGUID* id, IRVUnknown** object, HostCallback* callback) const {
        return m_entry.main(action, context, id, object, callback);
    }
    void Deinit() const {
        if (m_entry.deinit) m_entry.deinit();
    }

private:
    ModuleLibrary(const Entry& entry, std::string name, void* handle)
        : m_entry(entry), m_name(std::move(name)), m_handle(handle) {}

    Entry m_entry;
    std::string m_name;
    void* m_handle = nullptr;
};

}  // namespace StandIn
