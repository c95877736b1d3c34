#pragma once
#include "model/sizing/FrictionFactors.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace RerureVidez::Math {

class IPipeSizingSupport_Zigrang : public MEPSizingMethod {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{0B848A62-AC08-4BBC-B51E-A44E6300F847}");
    explicit IPipeSizingSupport_Zigrang(HostCallback* callback)
        : MEPSizingMethod(callback, "Zigrang equation",
                          "Zigrang's equation is an approximation of the Colebrook equation use to solve for the Darcy "
                          "friction factor explicitly. It is applied to fluid flowing in a filled circular pipe") {}

    double CalcFrictionFactor(double roughness, double diameter, double reynolds) override {
        return Norvaskel::FrictionFactors::Zigrang(CalcRelativeRoughness(diameter, roughness), reynolds);
    }
};

}  // namespace RerureVidez::Math
