#pragma once
// The module's entry functions, also callable by a host that links the module in.
#include "PluginModule.h"

namespace Norvaskel {
constexpr int32_t kSDKVersion = 2800;
constexpr const char* kResourceFolderName = "Norvaskel";
}  // namespace Norvaskel

#define NK_EXPORT extern "C" __attribute__((visibility("default")))

NK_EXPORT int32_t plugin_module_ver();
NK_EXPORT int32_t plugin_module_main(int32_t action, void* context, const RVGUID* id, IRVUnknown** object,
                                     HostCallback* callback);
NK_EXPORT void plugin_module_deinit();
