#pragma once
// The module's friction-factor methods: the shared sizing, each with its own
// formula for the Darcy friction factor. A method differs from the others
// only in its record here; its class is named in a header of its own.
#include "model/sizing/FrictionFactors.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace RerureVidez::Math {

// What one of the module's methods states of its own: the rest is shared.
struct FrictionFormula {
    RVGUID id;
    const char* name;
    const char* description;
    double (*factor)(double relativeRoughness, double reynolds);
};

inline constexpr FrictionFormula kColebrookWhite{
    RVGUID::Parse("{C291D135-A89C-43B2-B03C-E60D7C5EB253}"), "Colebrook-White equation",
    "The Colebrook-White equation expresses the Darcy friction factor f as a function of Reynolds number Re and pipe "
    "relative roughness, fitting the data of experimental studies of turbulent flow in smooth and rough pipes",
    Norvaskel::FrictionFactors::ColebrookWhite};

inline constexpr FrictionFormula kHaaland{
    RVGUID::Parse("{D7782366-DD9C-4801-ADD5-C8FAE17BA8EF}"), "Haaland equation",
    "Haaland's solution is used to solve directly for the Darcy-Weisbach friction factor f for a full-flowing "
    "circular pipe. It is an approximation of the implicit Colebrook-White equation",
    Norvaskel::FrictionFactors::Haaland};

inline constexpr FrictionFormula kSerghide{
    RVGUID::Parse("{33EA9624-A45E-45BE-B9C0-6E8FD368821D}"), "Serghide equation",
    "Serghides's solution is used to solve directly for the Darcy-Weisbach friction factor f for a full-flowing "
    "circular pipe. It is an approximation of the implicit Colebrook-White equation",
    Norvaskel::FrictionFactors::Serghide};

inline constexpr FrictionFormula kZigrang{
    RVGUID::Parse("{0B848A62-AC08-4BBC-B51E-A44E6300F847}"), "Zigrang equation",
    "Zigrang's equation is an approximation of the Colebrook equation use to solve for the Darcy friction factor "
    "explicitly. It is applied to fluid flowing in a filled circular pipe",
    Norvaskel::FrictionFactors::Zigrang};

inline constexpr FrictionFormula kAltshulTsal{
    RVGUID::Parse("{DB175FCE-6187-40F5-B901-783AC340013B}"), "Altshul-Tsal equation",
    "Its accuary is limited to the relative roughness in the lower half of the Moody diagram.",
    Norvaskel::FrictionFactors::AltshulTsal};

// A method whose Darcy friction factor is its formula's over the relative
// roughness.
template <const FrictionFormula& Formula>
class FrictionFormulaMethod : public MEPSizingMethod {
public:
    static constexpr RVGUID kID = Formula.id;
    explicit FrictionFormulaMethod(HostCallback* callback)
        : MEPSizingMethod(callback, Formula.name, Formula.description) {}

    double CalcFrictionFactor(double roughness, double diameter, double reynolds) override {
        return Formula.factor(CalcRelativeRoughness(diameter, roughness), reynolds);
    }
};

}  // namespace RerureVidez::Math
