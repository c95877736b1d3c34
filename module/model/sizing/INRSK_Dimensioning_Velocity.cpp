/*
 * Velocity criterion: the disciplines it is offered for, and a check of one candidate section
 * against flow, maximum velocity and filling.
 */
#include "model/sizing/INRSK_Dimensioning_Velocity.h"

namespace RerureVidez::Extension {

using Norvaskel::Discipline::kDucting;
using Norvaskel::Discipline::kPiping;

// Both disciplines with an empty family list, which CriterionApplies reads as every family.
std::vector<Norvaskel::DimensioningScope> INRSK_Dimensioning_Velocity::GetOptions() {
    return {{kDucting, {}}, {kPiping, {}}};
}

int32_t INRSK_Dimensioning_Velocity::CheckSubject(Math::IMEPSizingSupport_Abstract* method,
                                                  const Norvaskel::DimensioningSubject* component,
                                                  Norvaskel::SectionSize candidate, const double* flow,
                                                  const double* maxVelocity, const double* /*maxPressureDropPerLength*/,
                                                  const double* filling) {
    // The pressure-drop limit is never read, so only these five pointers must be set; any null one
    // rejects the size before JudgeByVelocity would dereference it.
    if (!method || !component || !flow || !maxVelocity || !filling) return Norvaskel::SizeVerdict::kRejected;
    return Norvaskel::JudgeByVelocity(*method, *component, candidate, *flow, *maxVelocity, *filling);
}

}  // namespace RerureVidez::Extension
