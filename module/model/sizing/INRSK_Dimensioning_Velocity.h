#pragma once
#include "model/sizing/INRSK_MEP_Dimensioning.h"

namespace RerureVidez::Extension {

// The velocity in the section may not exceed the maximum.
class INRSK_Dimensioning_Velocity : public MEPDimensioningCriterion {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{63E1B361-1B38-4597-9F55-8825ADC2D6C7}");
    explicit INRSK_Dimensioning_Velocity(HostCallback* callback)
        : MEPDimensioningCriterion(callback, "Velocity", "This method calculates based on the velocity and flow.") {}

    std::vector<Norvaskel::DimensioningScope> GetOptions() override;
    using MEPDimensioningCriterion::CheckSize;
    int32_t CheckSubject(Math::IMEPSizingSupport_Abstract* method, const Norvaskel::DimensioningSubject* component,
                         Norvaskel::SectionSize candidate, const double* flow, const double* maxVelocity,
                         const double* maxPressureDropPerLength, const double* filling) override;
};

}  // namespace RerureVidez::Extension
