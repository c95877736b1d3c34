// Built only by the layering test, which expects it to fail at the electrical
// header: the voids see the layers and the shared library they declare, not
// a feature they do not use.
#include "electrical/devices/ElectricalDevice.h"
#include "shared/ExtendedProperties.h"
#include "ui/dialogs/CRealDialog.h"
#include "voids/VoidStorage.h"
