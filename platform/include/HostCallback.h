#pragma once
// The host callback entry handed to plugin_module_main: numbered host
// functions reached through one call.
#include <cstdint>

#include "sdk/SDKTypes.h"

class IRVComponentServices;

struct HostCallback {
    using Function = int32_t (*)(int32_t function, void* block, void* host);

    // Host function numbers.
    static constexpr int32_t kGetComponentServices = 499;
    static constexpr int32_t kGetMemoryPartition = 1001;
    static constexpr int32_t kAllocateMemory = 1002;
    static constexpr int32_t kFreeMemory = 1003;
    // Loads one of the host's own object definitions into the active
    // document: NamedDefinitionBlock.
    static constexpr int32_t kLoadHostDefinition = 372;
    // Makes an object the group a parametric object draws: ParametricGroupBlock.
    static constexpr int32_t kSetParametricGroup = 662;
    // Links between objects: MessageBlock with operation 19 (add) or 20 (remove).
    static constexpr int32_t kObjectAssociation = 3463;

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
    struct NamedDefinitionBlock {
        const char* name = nullptr;
        bool flag = false;
    };
    struct ParametricGroupBlock {
        RVHandle parametric = nullptr;
        RVHandle group = nullptr;
    };
    // The host's message block: up to eleven arguments, each tagged with its
    // kind; unused slots keep kind 0.
    struct MessageBlock {
        static constexpr int16_t kArgNumber = 2;   // 16-bit number
        static constexpr int16_t kArgValue = 5;    // 64-bit value
        static constexpr int16_t kArgObject = 17;  // object handle
        static constexpr int16_t kArgText = 18;    // text
        struct Argument {
            int16_t kind = 0;
            int16_t number = 0;
            int64_t value = 0;
            RVHandle object = nullptr;
            const char* text = nullptr;
        };
        int16_t operation = 0;
        Argument arguments[11];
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
