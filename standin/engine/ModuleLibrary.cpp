#include "ModuleLibrary.h"

#include <dlfcn.h>

namespace StandIn {

std::unique_ptr<ModuleLibrary> ModuleLibrary::Open(const std::string& path, std::string& error) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* message = dlerror();
        error = message ? message : "cannot load " + path;
        return nullptr;
    }
    Entry entry;
    entry.ver = reinterpret_cast<PluginModuleVerFn>(dlsym(handle, "plugin_module_ver"));
    entry.main = reinterpret_cast<PluginModuleMainFn>(dlsym(handle, "plugin_module_main"));
    entry.deinit = reinterpret_cast<PluginModuleDeinitFn>(dlsym(handle, "plugin_module_deinit"));
    if (!entry.ver || !entry.main || !entry.deinit) {
        error = path + " does not export the module entry functions";
        dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(entry, path, handle));
}

std::unique_ptr<ModuleLibrary> ModuleLibrary::FromEntry(const Entry& entry, std::string name) {
    return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(entry, std::move(name), nullptr));
}

ModuleLibrary::~ModuleLibrary() {
    if (m_handle) dlclose(m_handle);
}

}  // namespace StandIn
