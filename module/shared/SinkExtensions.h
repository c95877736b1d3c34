#pragma once
// Parametric objects whose extension makes its event sink and nothing more
// of its own: the kind derives from the template over its sink and adds its
// GUID, universal name, version and any providers it offers.
#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <class EventSink>
class SinkParametric : public RVFC::RVExtensionParametric {
public:
    using RVExtensionParametric::RVExtensionParametric;

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
};

}  // namespace Norvaskel
