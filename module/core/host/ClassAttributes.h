#pragma once
// An object drawn like the class of another: both of its attribute groups
// follow the source's class.
#include "HostSDK.h"

namespace Norvaskel {

// Gives `target` the fill group (applied with `flagB`) and the pen group
// (applied with `flagA`) of the class of `source`. Nothing for a missing
// object or class.
void ApplyClassAttributes(RVHandle source, RVHandle target, bool flagA, bool flagB);

}  // namespace Norvaskel
