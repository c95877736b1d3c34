#pragma once
// How the two dimensioning criteria judge one candidate section of a duct or
// pipe, over plain values and the component's calculation method.
//
// The criteria take the component as a DimensioningSubject (discipline,
// properties, the medium's viscosity and density), which a component wrapper
// gives (AsDimensioningSubject, CheckSize), so the rules test on plain values.
#include <cstdint>

#include "core/records/MEPComponentProperties.h"
#include "core/records/SectionSize.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace Norvaskel {

namespace SizeVerdict {
constexpr int32_t kAccepted = 0;
constexpr int32_t kRejected = 1;
}  // namespace SizeVerdict

// What the criteria know of the component whose size they judge.
struct DimensioningSubject {
    Norvaskel::Discipline Discipline = Norvaskel::Discipline::kNone;
    MEPComponentProperties Properties;
    // Of the medium: the family type's fluid for piping, air for ducting; 0
    // where it is not known.
    double DynamicViscosity = 0;
    double Density = 0;
};

// The candidate as the criteria judge it: within a lining (an ID other than
// -1) its inner width and height are less by twice the lining's thickness.
[[nodiscard]] SectionSize LinedSection(SectionSize candidate, const InsulationLayer& lining);

// Accepted when the velocity in the lined candidate, filled to the given
// degree, does not exceed the maximum.
[[nodiscard]] int32_t JudgeByVelocity(RerureVidez::Math::IMEPSizingSupport_Abstract& method,
                                      const DimensioningSubject& subject, const SectionSize& candidate, double flow,
                                      double maxVelocity, double filling);
// Accepted when the pressure drop per length of the lined candidate (with
// the lining's roughness in place of the material's) does not exceed the
// maximum. A component of no length is rejected: it has no drop per length.
[[nodiscard]] int32_t JudgeByFriction(RerureVidez::Math::IMEPSizingSupport_Abstract& method,
                                      const DimensioningSubject& subject, const SectionSize& candidate, double flow,
                                      double maxPressureDropPerLength, double filling);

}  // namespace Norvaskel
