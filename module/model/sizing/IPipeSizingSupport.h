#pragma once
#include "model/sizing/FrictionFactors.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace RerureVidez::Math {

class IPipeSizingSupport : public MEPSizingMethod {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C291D135-A89C-43B2-B03C-E60D7C5EB253}");
    explicit IPipeSizingSupport(HostCallback* callback)
        : MEPSizingMethod(callback, "Colebrook-White equation",
                          "The Colebrook-White equation expresses the Darcy friction factor f as a function of "
                          "Reynolds number Re and pipe relative roughness, fitting the data of experimental studies of "
                          "turbulent flow in smooth and rough pipes") {}

    double CalcFrictionFactor(double roughness, double diameter, double reynolds) override {
        return Norvaskel::FrictionFactors::ColebrookWhite(CalcRelativeRoughness(diameter, roughness), reynolds);
    }
};

}  // namespace RerureVidez::Math
