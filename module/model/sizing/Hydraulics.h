#pragma once
// The hydraulic formulas every calculation method shares, over plain values.
// Units: lengths, diameters and roughness in mm, areas in mm², flow in mm³/s,
// velocity in mm/s, density in kg/m³, kinematic viscosity in m²/s, pressure
// in Pa; the formulas turn lengths and velocities into metres themselves.
//
// None of them yields a value that is not a number or infinite: where a
// formula would divide by a zero (or negative) size, flow or viscosity, the
// result is the neutral value its comment names.
//
// The calculation methods and the dimensioning criteria (RVCOM interfaces)
// only forward to these functions and to FrictionFactors, so every formula
// tests without a host.
#include <cstdint>

#include "core/records/SectionSize.h"

namespace Norvaskel::Hydraulics {

// The Reynolds number of a section through which nothing can be said to flow.
constexpr double kNoReynoldsNumber = -1;
// Flow is laminar below the first, turbulent above the second; both limits
// themselves are transitional.
constexpr double kLaminarLimit = 2300;
constexpr double kTurbulentLimit = 4000;

// Darcy-Weisbach: f × L / D × ρ × v² / 2. 0 for a diameter that is not
// positive.
[[nodiscard]] double PressureDrop(double frictionFactor, double length, double diameter, double density,
                                  double velocity);

// Round: the inner diameter whatever the filling; rectangular and flat oval:
// 2·W·H / (W + H) times the filling (0 when W + H is not positive); 0 for any
// other shape.
[[nodiscard]] double HydraulicDiameter(const SectionSize& section, double filling);

// flow / area; 0 for an area that is not positive.
[[nodiscard]] double Velocity(double flow, double area);

// D × v / ν with D and v in metres; kNoReynoldsNumber when the diameter, the
// velocity or the kinematic viscosity is not positive.
[[nodiscard]] double ReynoldsNumber(double diameter, double velocity, double kinematicViscosity);
// The FlowState code of a Reynolds number.
[[nodiscard]] int32_t FlowStateOf(double reynolds);

// Round: W; rectangular: 1.30 × (W·H)^0.625 / (W + H)^0.25; flat oval:
// 1.55 × A^0.625 / P^0.25 of its area and perimeter; 0 for a section of no
// size, -1 for an unknown shape.
[[nodiscard]] double EquivalentDiameter(const SectionSize& section);
// Inner area; -1 for an unknown shape.
[[nodiscard]] double Area(const SectionSize& section);
// Of the outer or the inner sizes; -1 for an unknown shape.
[[nodiscard]] double Perimeter(const SectionSize& section, bool outer);

// The flow over the wetted part of a section of that area filled to the
// given fraction (strictly between 0 and 1; any other filling counts as
// full), the section taken as a circle of the same area. 0 when the flow,
// the area or the wetted area is not positive.
[[nodiscard]] double PartlyFilledVelocity(double flow, double area, double filling);

// ρ × v² / 2 with v in m/s.
[[nodiscard]] double DynamicPressure(double density, double velocity);

// a / b; 0 when b is 0 (the kinematic viscosity of a fluid whose density is
// unknown).
[[nodiscard]] double AspectRatio(double a, double b);

// roughness / diameter; 0 for a diameter that is not positive.
[[nodiscard]] double RelativeRoughness(double diameter, double roughness);

}  // namespace Norvaskel::Hydraulics
