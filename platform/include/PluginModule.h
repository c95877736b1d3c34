#pragma once
// The contract between the host and a module library: three exported functions.
#include <cstdint>

#include "HostCallback.h"
#include "RVCOM.h"

namespace PluginModule {
constexpr int32_t kActionRegister = -3;
constexpr int32_t kActionCreate = -4;
constexpr int32_t kActionRelease = -5;
constexpr int32_t kActionCompare = -6;

constexpr int32_t kReplyOK = 0;
constexpr int32_t kReplyFailed = 12;
}  // namespace PluginModule

extern "C" {
using PluginModuleVerFn = int32_t (*)();
using PluginModuleMainFn = int32_t (*)(int32_t action, void* context, const RVGUID* id, IRVUnknown** object,
                                       HostCallback* callback);
using PluginModuleDeinitFn = void (*)();
}
