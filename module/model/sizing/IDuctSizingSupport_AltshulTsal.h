#pragma once
#include "model/sizing/FrictionFactors.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace RerureVidez::Math {

class IDuctSizingSupport_AltshulTsal : public MEPSizingMethod {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DB175FCE-6187-40F5-B901-783AC340013B}");
    explicit IDuctSizingSupport_AltshulTsal(HostCallback* callback)
        : MEPSizingMethod(callback, "Altshul-Tsal equation",
                          "Its accuary is limited to the relative roughness in the lower half of the Moody diagram.") {}

    double CalcFrictionFactor(double roughness, double diameter, double reynolds) override {
        return Norvaskel::FrictionFactors::AltshulTsal(CalcRelativeRoughness(diameter, roughness), reynolds);
    }
};

}  // namespace RerureVidez::Math
