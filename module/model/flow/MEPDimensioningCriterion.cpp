/*
 * Checks a candidate section size for one component: the component is turned into a dimensioning
 * subject and handed, with the optional flow, velocity, pressure-drop-per-length and filling
 * limits, to CheckSubject.
 */
#include "model/components/RVMEPComponentObj.h"
#include "model/sizing/INRSK_MEP_Dimensioning.h"

namespace RerureVidez::Extension {

int32_t MEPDimensioningCriterion::CheckSize(Math::IMEPSizingSupport_Abstract* method,
                                            const Norvaskel::RVMEPComponentObj* component,
                                            Norvaskel::SectionSize candidate, const double* flow,
                                            const double* maxVelocity, const double* maxPressureDropPerLength,
                                            const double* filling) {
    // A null component is rejected without consulting the sizing method.
    if (!component) return Norvaskel::SizeVerdict::kRejected;
    // The document is read afresh on every call: settings, family type, fluid.
    const Norvaskel::DimensioningSubject subject = component->AsDimensioningSubject();
    return CheckSubject(method, &subject, candidate, flow, maxVelocity, maxPressureDropPerLength, filling);
}

}  // namespace RerureVidez::Extension
