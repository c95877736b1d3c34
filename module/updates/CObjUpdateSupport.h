#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Answers the host's document notifications and upgrades older objects.
class CObjUpdateSupport : public RVCOMImmediateImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{67E9CD36-4296-406C-8A91-2716841CF003}");

    explicit CObjUpdateSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
