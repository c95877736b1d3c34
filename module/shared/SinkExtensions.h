#pragma once
// Menu commands and parametric objects whose extension only makes its event
// sink: the kind derives from the template over its sink and adds its GUID,
// universal name, version and any providers it offers.
#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <class EventSink>
class SinkMenu : public RVFC::RVExtensionMenu {
public:
    using RVExtensionMenu::RVExtensionMenu;

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
};

template <class EventSink>
class SinkParametric : public RVFC::RVExtensionParametric {
public:
    using RVExtensionParametric::RVExtensionParametric;

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
};

}  // namespace Norvaskel
