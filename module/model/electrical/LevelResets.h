#pragma once
// What a changed reference level moves: the objects standing on it.
#include <cstdint>
#include <vector>

#include "TXString.h"

namespace Norvaskel {

// Recalculates every parametric object of the drawing of one of `names`
// whose "ReferenceLevel" is one of `levels`, each recorded in the open step
// first. Nothing for no levels.
void ResetObjectsOnLevels(const std::vector<TXString>& names, const std::vector<int32_t>& levels);

// The universal names of every electrical device type.
std::vector<TXString> ElectricalDeviceObjectNames();

}  // namespace Norvaskel
