#pragma once
// The hydraulic results of one section through a calculation method.
#include "core/records/HydraulicResults.h"
#include "core/records/SectionSize.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace Norvaskel {

// Fills `results` through the method's operations: the size-only values
// (outer perimeter, "Area" as that perimeter times the length, section,
// hydraulic and equivalent diameter) always, the flow values only for a
// positive flow. Nothing happens without a method. The relative roughness is
// the roughness over the hydraulic diameter. The friction loss (pressure drop
// per length) stays as it was for a component of no length.
void ComputeHydraulicResults(HydraulicResults& results, RerureVidez::Math::IMEPSizingSupport_Abstract* method,
                             double flow, const SectionSize& section, double dynamicViscosity, double density,
                             double roughness, double length, const double* filling);

}  // namespace Norvaskel
