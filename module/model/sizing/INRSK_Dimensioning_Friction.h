#pragma once
#include "model/sizing/INRSK_MEP_Dimensioning.h"

namespace RerureVidez::Extension {

// The pressure drop per length may not exceed the maximum.
class INRSK_Dimensioning_Friction : public MEPDimensioningCriterion {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D71DD3FC-4B02-4903-B7A0-B2B83A2226BE}");
    explicit INRSK_Dimensioning_Friction(HostCallback* callback)
        : MEPDimensioningCriterion(callback, "Friction",
                                   "This method calculates based on the max allowed pressure drop.") {}

    std::vector<Norvaskel::DimensioningScope> GetOptions() override;
    using MEPDimensioningCriterion::CheckSize;
    int32_t CheckSubject(Math::IMEPSizingSupport_Abstract* method, const Norvaskel::DimensioningSubject* component,
                         Norvaskel::SectionSize candidate, const double* flow, const double* maxVelocity,
                         const double* maxPressureDropPerLength, const double* filling) override;
};

}  // namespace RerureVidez::Extension
