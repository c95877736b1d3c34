#pragma once
#include "model/sizing/INRSK_MEP_Dimensioning.h"

namespace RerureVidez::Extension {

class INRSK_Dimensioning_Friction : public MEPDimensioningCriterion {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D71DD3FC-4B02-4903-B7A0-B2B83A2226BE}");
    explicit INRSK_Dimensioning_Friction(HostCallback* callback)
        : MEPDimensioningCriterion(callback, "Friction", "This method calculates based on the max allowed pressure drop.") {}
};

}  // namespace RerureVidez::Extension
