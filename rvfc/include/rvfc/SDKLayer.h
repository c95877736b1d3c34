#pragma once
// The module side of the host connection: what every entry call refreshes and
// what the module's code reaches the host through. The host reaches the
// module only through its entry calls and the objects they hand out, so the
// connection is refreshed at the start of each call and forgotten at the
// last. Code that tests reach without a host (streams, tables, geometry)
// does not touch the host at all.
#include "HostCallback.h"
#include "HostSDK.h"
#include "RVCOM.h"
#include "RVMM.h"

// Defined by the module: the name of its resource folder.
const char* GetResourceFolderName();

namespace RVFC {

// Steps every entry call (plugin_module_main) takes before the module sees
// the action: release the cached host interfaces, keep the callback, set the
// string source of TXString::LoadLocalized, fetch the component services for
// `sdkVersion`, the memory partition and the HostSDK interface.
void BeginEntryCall(HostCallback* callback, int32_t sdkVersion);
// Releases and forgets the host interfaces queried on first use.
void ReleaseCachedInterfaces();
// The module's last call (plugin_module_deinit): releases the cached
// interfaces and forgets gSDK, the callback, the services, the partition and
// the string source, so nothing points at a host that is gone.
void EndHostConnection();

HostSDK* GetSDK();
HostCallback* GetHostCallback();
IRVComponentServices* GetComponentServices();
RVMM::Partition* GetMainPartition();

// A host interface queried on first use and kept until the next entry call or
// the module's shutdown; null when the host does not offer it.
IRVUnknown* GetCachedHostInterface(const RVGUID& id);

}  // namespace RVFC

// The host SDK. The host reaches the module only through its entry calls and
// the objects they hand out, all after BeginEntryCall (which asserts the host
// offers the SDK) and before plugin_module_deinit, so module code, RVFC
// included, uses gSDK without checking it. Null before the first entry call
// and after plugin_module_deinit, when no module code runs.
#define gSDK (RVFC::GetSDK())
