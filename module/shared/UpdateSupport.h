#pragma once
// The base of an object-update support: its GUID, and the constructor the
// registration calls with the host's callback, which a support does not keep.
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

template <RVGUID id>
class UpdateSupport : public RVCOMImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = id;

    explicit UpdateSupport(HostCallback* /*callback*/) {}
};

}  // namespace RerureVidez::Extension
