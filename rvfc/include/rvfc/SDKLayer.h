#pragma once
// The module side of the host connection: what every entry call refreshes and
// what the module's code reaches the host through.
#include "HostCallback.h"
#include "HostSDK.h"
#include "RVCOM.h"
#include "RVMM.h"

// Defined by the module: the name of its resource folder.
const char* GetResourceFolderName();

namespace RVFC {

// Steps every entry call takes before the module sees the action: release the
// cached host interfaces, fetch the component services for `sdkVersion`, the
// memory partition and the HostSDK interface, keep the callback.
void BeginEntryCall(HostCallback* callback, int32_t sdkVersion);
// Releases and forgets the host interfaces queried on first use.
void ReleaseCachedInterfaces();

HostSDK* GetSDK();
HostCallback* GetHostCallback();
IRVComponentServices* GetComponentServices();
RVMM::Partition* GetMainPartition();

// A host interface queried on first use and kept until the next entry call or
// the module's shutdown; null when the host does not offer it.
IRVUnknown* GetCachedHostInterface(const RVGUID& id);

}  // namespace RVFC

// The host SDK; null outside an entry call's reach.
#define gSDK (RVFC::GetSDK())
