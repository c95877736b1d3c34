#pragma once
#include "model/sizing/INRSK_MEP_Dimensioning.h"

namespace RerureVidez::Extension {

class INRSK_Dimensioning_Velocity : public MEPDimensioningCriterion {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{63E1B361-1B38-4597-9F55-8825ADC2D6C7}");
    explicit INRSK_Dimensioning_Velocity(HostCallback* callback)
        : MEPDimensioningCriterion(callback, "Velocity", "This method calculates based on the velocity and flow.") {}
};

}  // namespace RerureVidez::Extension
