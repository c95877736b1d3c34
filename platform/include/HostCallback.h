#pragma once
// The host callback entry handed to plugin_module_main: numbered host
// functions reached through one call.
#include <cstdint>

class IRVComponentServices;

struct HostCallback {
    using Function = int32_t (*)(int32_t function, void* block, void* host);

    // Host function numbers.
    static constexpr int32_t kGetComponentServices = 499;
    static constexpr int32_t kGetMemoryPartition = 1001;
    static constexpr int32_t kAllocateMemory = 1002;
    static constexpr int32_t kFreeMemory = 1003;

    struct ComponentServicesBlock {
        int32_t sdkVersion = 0;
        IRVComponentServices* services = nullptr;
    };
    struct MemoryPartitionBlock {
        const char* identifier = nullptr;
        bool create = false;
        void* partition = nullptr;
    };
    struct MemoryBlock {
        uint64_t size = 0;
        void* memory = nullptr;
    };

    Function function = nullptr;
    void* host = nullptr;

    int32_t Call(int32_t hostFunction, void* block) const {
        return function ? function(hostFunction, block, host) : -1;
    }
    void* AllocateMemory(uint64_t size) const {
        MemoryBlock block{size, nullptr};
        Call(kAllocateMemory, &block);
        return block.memory;
    }
    void FreeMemory(void* memory) const {
        MemoryBlock block{0, memory};
        Call(kFreeMemory, &block);
    }
};
