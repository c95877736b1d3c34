#pragma once
#include "model/sizing/FrictionFactors.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace RerureVidez::Math {

class IPipeSizingSupport_Haaland : public MEPSizingMethod {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D7782366-DD9C-4801-ADD5-C8FAE17BA8EF}");
    explicit IPipeSizingSupport_Haaland(HostCallback* callback)
        : MEPSizingMethod(
              callback, "Haaland equation",
              "Haaland's solution is used to solve directly for the Darcy-Weisbach friction factor f for a "
              "full-flowing circular pipe. It is an approximation of the implicit Colebrook-White equation") {}

    double CalcFrictionFactor(double roughness, double diameter, double reynolds) override {
        return Norvaskel::FrictionFactors::Haaland(CalcRelativeRoughness(diameter, roughness), reynolds);
    }
};

}  // namespace RerureVidez::Math
