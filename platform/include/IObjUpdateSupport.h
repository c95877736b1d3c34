#pragma once
// The host's interface for watching objects and document notifications.
#include "RVCOM.h"

namespace RerureVidez::Extension {

class IObjUpdateSupportContext;

class IObjUpdateSupport : public IRVUnknown {
public:
    // Registers the watched object types and notification tags.
    virtual void Init(IObjUpdateSupportContext* /*context*/) {}
    virtual void OnObjectEvent(IObjUpdateSupportContext* /*context*/) {}
    virtual void OnNotification(IObjUpdateSupportContext* /*context*/) {}
};

}  // namespace RerureVidez::Extension
