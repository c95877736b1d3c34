/*
 * Holds the module's link to the host: the callback, component services, SDK pointer and main
 * memory partition. BeginEntryCall sets these and EndHostConnection clears them. A small cache of
 * host interfaces is filled on first request and released through the services object. Each
 * release runs before gServices is replaced or cleared, and again when the library unloads.
 */
#include "rvfc/SDKLayer.h"

#include <array>

#include "rvfc/Assert.h"
#include "rvfc/HostStrings.h"

namespace RVFC {
namespace {

struct CachedInterface {
    RVGUID id;
    IRVUnknown* object = nullptr;
};

// The host interfaces the SDK layer caches on first use.
std::array<CachedInterface, 3> gCached{{
    {RVGUID::Parse("{E2B50992-BE66-46A8-AA5E-48756374B462}")},
    {RVGUID::Parse("{94FEF6A6-8F6E-4E84-88AD-F256FD537980}")},
    {RVGUID::Parse("{197ACAC7-FC81-425B-8D1C-C4EE59E72DF5}")},
}};

HostCallback* gCallback = nullptr;
IRVComponentServices* gServices = nullptr;
HostSDK* gHostSDK = nullptr;
RVMM::Partition* gPartition = nullptr;

// Releases the cached interfaces when the library unloads.
struct UnloadRelease {
    ~UnloadRelease() { ReleaseCachedInterfaces(); }
} gUnloadRelease;

}  // namespace

void ReleaseCachedInterfaces() {
    for (CachedInterface& cached : gCached) {
        // Pointers are cleared even when there are no services to release them through.
        if (cached.object && gServices) gServices->ReleaseInterface(cached.object);
        cached.object = nullptr;
    }
}

void BeginEntryCall(HostCallback* callback, int32_t sdkVersion) {
    // This runs before gServices is overwritten, so interfaces from an earlier connection are
    // released through the services that gave them.
    ReleaseCachedInterfaces();
    gCallback = callback;
    TXString::SetLocalizedSource(&LoadModuleString);

    HostCallback::ComponentServicesBlock block;
    block.sdkVersion = sdkVersion;
    if (callback) callback->Call(HostCallback::kGetComponentServices, &block);
    gServices = block.services;

    // This comes after gCallback is set, because the partition lookup calls back through
    // GetHostCallback.
    gPartition = RVMM::Partition::GetPartitionByIdentifier("RVMainPartition", true);

    // The SDK pointer is kept without a reference: the host owns it for the
    // module's whole life.
    gHostSDK = nullptr;
    IRVUnknown* sdk = nullptr;
    if (gServices && gServices->QueryInterface(HostSDK::kID, &sdk) == 0 && sdk) {
        gHostSDK = static_cast<HostSDK*>(sdk);
        // The reference QueryInterface handed out is dropped at once; only the raw pointer is
        // kept.
        gServices->ReleaseInterface(sdk);
    }
    // Module code takes the SDK for granted from here on.
    NK_ASSERT(gHostSDK && "the host offers its SDK interface");
}

void EndHostConnection() {
    ReleaseCachedInterfaces();
    TXString::SetLocalizedSource(nullptr);
    gHostSDK = nullptr;
    gPartition = nullptr;
    gServices = nullptr;
    gCallback = nullptr;
}

HostSDK* GetSDK() { return gHostSDK; }
HostCallback* GetHostCallback() { return gCallback; }
IRVComponentServices* GetComponentServices() { return gServices; }
RVMM::Partition* GetMainPartition() { return gPartition; }

IRVUnknown* GetCachedHostInterface(const RVGUID& id) {
    for (CachedInterface& cached : gCached) {
        if (!(cached.id == id)) continue;
        // Fetched lazily. A failed query leaves the slot null, so the next call tries again, and
        // an id not in gCached always gives null.
        if (!cached.object && gServices) {
            IRVUnknown* object = nullptr;
            if (gServices->QueryInterface(id, &object) == 0) cached.object = object;
        }
        return cached.object;
    }
    return nullptr;
}

}  // namespace RVFC

RVMM::Partition* RVMM::Partition::GetPartitionByIdentifier(const char* identifier, bool create) {
    HostCallback::MemoryPartitionBlock block;
    block.identifier = identifier;
    block.create = create;
    // With no callback, no host call is made and block.partition is returned as it was
    // constructed.
    if (HostCallback* callback = RVFC::GetHostCallback()) callback->Call(HostCallback::kGetMemoryPartition, &block);
    return static_cast<RVMM::Partition*>(block.partition);
}
