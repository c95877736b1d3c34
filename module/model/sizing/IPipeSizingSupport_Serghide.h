#pragma once
#include "model/sizing/FrictionFactors.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace RerureVidez::Math {

class IPipeSizingSupport_Serghide : public MEPSizingMethod {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{33EA9624-A45E-45BE-B9C0-6E8FD368821D}");
    explicit IPipeSizingSupport_Serghide(HostCallback* callback)
        : MEPSizingMethod(
              callback, "Serghide equation",
              "Serghides's solution is used to solve directly for the Darcy-Weisbach friction factor f for a "
              "full-flowing circular pipe. It is an approximation of the implicit Colebrook-White equation") {}

    double CalcFrictionFactor(double roughness, double diameter, double reynolds) override {
        return Norvaskel::FrictionFactors::Serghide(CalcRelativeRoughness(diameter, roughness), reynolds);
    }
};

}  // namespace RerureVidez::Math
