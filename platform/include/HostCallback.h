#pragma once
// The host callback entry handed to plugin_module_main: numbered host
// functions reached through one call.
#include <cstdint>

#include "TXString.h"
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
    static constexpr int16_t kAddLink = 19;
    static constexpr int16_t kRemoveLink = 20;
    // Dialog windows and the layout of their items.
    static constexpr int32_t kCreateDialog = 579;
    static constexpr int32_t kCreateResizableDialog = 986;
    static constexpr int32_t kSetFirstLayoutItem = 590;
    static constexpr int32_t kSetFirstGroupItem = 591;
    static constexpr int32_t kSetRightItem = 592;
    static constexpr int32_t kSetBelowItem = 593;
    static constexpr int32_t kCreateRightStaticText = 594;
    static constexpr int32_t kCreatePullDownMenu = 595;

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
    struct CreateDialogBlock {
        const TXString* title = nullptr;
        const TXString* okText = nullptr;
        const TXString* cancelText = nullptr;
        bool help = false;
        bool widthResizable = false;
        bool heightResizable = false;
        int32_t dialog = 0;  // out: the new dialog's id, 0 when none was made
    };
    // Placement of `item`: first in the dialog, first in the group `reference`,
    // or right of / below the item `reference`.
    struct LayoutBlock {
        int32_t dialog = 0;
        int32_t item = 0;
        int32_t reference = 0;
        int16_t offsetX = 0;
        int16_t offsetY = 0;
    };
    struct CreateControlBlock {
        int32_t dialog = 0;
        int32_t item = 0;
        const TXString* text = nullptr;
        int16_t width = 0;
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
    // A static text aligned to the right; false when the host made none.
    bool CreateRightStaticText(int32_t dialog, int32_t item, const TXString& text, int16_t width) const {
        CreateControlBlock block{dialog, item, &text, width};
        return Call(kCreateRightStaticText, &block) == 0;
    }
    bool CreatePullDownMenu(int32_t dialog, int32_t item, int16_t width) const {
        CreateControlBlock block{dialog, item, nullptr, width};
        return Call(kCreatePullDownMenu, &block) == 0;
    }
};
