/*
 * Implements the friction criterion: it names the ducting and piping families it applies to and
 * judges a candidate through JudgeByFriction.
 */
#include "model/sizing/INRSK_Dimensioning_Friction.h"

namespace RerureVidez::Extension {

using Norvaskel::Discipline::kDucting;
using Norvaskel::Discipline::kPiping;

// Every piping family; of the ducting families all but exhaust air (2).
std::vector<Norvaskel::DimensioningScope> INRSK_Dimensioning_Friction::GetOptions() {
    return {{kDucting, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {kPiping, {}}};
}

int32_t INRSK_Dimensioning_Friction::CheckSubject(Math::IMEPSizingSupport_Abstract* method,
                                                  const Norvaskel::DimensioningSubject* component,
                                                  Norvaskel::SectionSize candidate, const double* flow,
                                                  const double* /*maxVelocity*/, const double* maxPressureDropPerLength,
                                                  const double* filling) {
    // The maximum velocity is ignored, so only it may be null. Any other null argument rejects the
    // size before anything is dereferenced.
    if (!method || !component || !flow || !maxPressureDropPerLength || !filling)
        return Norvaskel::SizeVerdict::kRejected;
    return Norvaskel::JudgeByFriction(*method, *component, candidate, *flow, *maxPressureDropPerLength, *filling);
}

}  // namespace RerureVidez::Extension
