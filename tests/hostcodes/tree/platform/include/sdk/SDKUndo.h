#pragma once
// A platform family of event codes, for the host-code check's own test.
#include <cstdint>

namespace RVUndoEvent {
constexpr int16_t kEdit = 16;
}  // namespace RVUndoEvent

class SDKUndo {
public:
    virtual void BeginUndoEvent(int16_t event) = 0;
};
