/*
 * Gives the calculation-method interface its shared bodies. Every Calc operation except the
 * friction factor forwards unchanged to Norvaskel::Hydraulics, so the derived methods share one
 * set of formulas and differ only in CalcFrictionFactor. Optional fillings arrive as pointers and
 * are resolved here before forwarding.
 */
#include "model/sizing/IMEPSizingSupport_Abstract.h"

#include "model/sizing/Hydraulics.h"

namespace RerureVidez::Math {
namespace {

// A null filling becomes 1. That leaves the hydraulic diameter unscaled, and since 1 lies outside
// (0, 1), PartlyFilledVelocity treats the section as full.
double FillingOrFull(const double* filling) { return filling ? *filling : 1.0; }

}  // namespace

namespace Hydraulics = Norvaskel::Hydraulics;

double IMEPSizingSupport_Abstract::CalcPressureDrop(double frictionFactor, double length, double diameter,
                                                    double density, double velocity) {
    return Hydraulics::PressureDrop(frictionFactor, length, diameter, density, velocity);
}

double IMEPSizingSupport_Abstract::CalcHydraulicDiameter(const Norvaskel::SectionSize& section, const double* filling) {
    return Hydraulics::HydraulicDiameter(section, FillingOrFull(filling));
}

double IMEPSizingSupport_Abstract::CalcVelocity(double flow, double area) { return Hydraulics::Velocity(flow, area); }

double IMEPSizingSupport_Abstract::CalcReynoldsNumber(double diameter, double velocity, double kinematicViscosity,
                                                      int32_t* flowState) {
    const double reynolds = Hydraulics::ReynoldsNumber(diameter, velocity, kinematicViscosity);
    // A result of -1 leaves *flowState as the caller had it. The exact comparison holds because
    // that constant is returned as it stands.
    if (reynolds != Hydraulics::kNoReynoldsNumber && flowState) *flowState = Hydraulics::FlowStateOf(reynolds);
    return reynolds;
}

double IMEPSizingSupport_Abstract::CalcEquivalentDiameter(const Norvaskel::SectionSize& section) {
    return Hydraulics::EquivalentDiameter(section);
}

double IMEPSizingSupport_Abstract::CalcArea(const Norvaskel::SectionSize& section) { return Hydraulics::Area(section); }

double IMEPSizingSupport_Abstract::CalcPerimeter(const Norvaskel::SectionSize& section, bool outer) {
    return Hydraulics::Perimeter(section, outer);
}

double IMEPSizingSupport_Abstract::CalcPartlyFilledVelocity(double flow, double area, const double* filling) {
    return Hydraulics::PartlyFilledVelocity(flow, area, FillingOrFull(filling));
}

double IMEPSizingSupport_Abstract::CalcDynamicPressure(double density, double velocity) {
    return Hydraulics::DynamicPressure(density, velocity);
}

double IMEPSizingSupport_Abstract::CalcAspectRatio(double a, double b) { return Hydraulics::AspectRatio(a, b); }

double IMEPSizingSupport_Abstract::CalcRelativeRoughness(double diameter, double roughness) {
    return Hydraulics::RelativeRoughness(diameter, roughness);
}

}  // namespace RerureVidez::Math
