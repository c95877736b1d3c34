#pragma once
// Base of the objects through which the host hands events to a module's
// extensions and providers.
#include "RVCOM.h"

class IEventSink : public IRVUnknown {};
