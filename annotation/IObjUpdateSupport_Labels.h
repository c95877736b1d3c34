#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Refreshes labels when the labelled objects change.
class IObjUpdateSupport_Labels : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C80483FA-89C3-4A1F-A424-B505DF243837}");

    explicit IObjUpdateSupport_Labels(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
