#pragma once
// Host routines reached by name or number, outside the module's own calls.
#include <cstdint>

#include "HostCallback.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

// Named routines of the host.
namespace RVHostRoutine {
// Makes the tool of the universal name in the block's first argument (a
// text) the current tool.
inline constexpr const char* kCallToolByName = "CallToolByName";
}  // namespace RVHostRoutine

// Numbered services of the host.
namespace RVHostService {
// Sends the notification of the block's tag, with the block's value as its
// data, to every update support subscribed to the tag.
constexpr int32_t kRelayNotification = 5573;
}  // namespace RVHostService

// The block of RVHostService::kRelayNotification.
struct RVNotificationBlock {
    uint32_t tag = 0;
    uint32_t padding = 0;
    int64_t value = 0;
};

class SDKHostRoutines {
public:
    // True when the routine ran and reported success.
    virtual bool CallNamedHostRoutine(const TXString& routine, HostCallback::MessageBlock& block, int32_t value) = 0;
    // The service's answer; -1 for a service the host does not offer.
    virtual int32_t CallHostService(int32_t service, void* block, RVHandle object) = 0;

protected:
    ~SDKHostRoutines() = default;
};
