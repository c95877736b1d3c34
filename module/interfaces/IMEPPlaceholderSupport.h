#pragma once
#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Objects {

// Pending start points of the placeholder tools and the last notified object.
class IMEPPlaceholderSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{ADB4D6C7-FFA4-4CAF-A135-EB4E90775537}");

    explicit IMEPPlaceholderSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Objects
