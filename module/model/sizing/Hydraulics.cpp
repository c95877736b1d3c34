/*
 * Implements the shared hydraulic formulas over millimetre inputs, converting to metres only where
 * a formula mixes lengths with SI density or viscosity. The section formulas read the inner width
 * and height (or the outer ones for the perimeter, on request) as a side pair and branch on the
 * shape. They return the 0 or -1 the header names instead of dividing by a size that is not
 * positive.
 */
#include "model/sizing/Hydraulics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Norvaskel::Hydraulics {
namespace {

constexpr double kMillimetresPerMetre = 1000;

double Metres(double millimetres) { return millimetres / kMillimetresPerMetre; }

struct Sides {
    double W;
    double H;
    double Minor() const { return std::min(W, H); }
    double Major() const { return std::max(W, H); }
};

Sides InnerSides(const SectionSize& section) { return {section.Width.Inner, section.Height.Inner}; }

}  // namespace

double PressureDrop(double frictionFactor, double length, double diameter, double density, double velocity) {
    if (diameter <= 0) return 0;
    const double v = Metres(velocity);
    // Example: f 0.02, L 1000, D 100, ρ 1000 and v 2000 give 0.02 × 1 / 0.1 × 1000 × 2² / 2 = 400
    // Pa. Only the ratio L/D matters, so its conversion to metres cancels.
    return frictionFactor * Metres(length) / Metres(diameter) * density * v * v / 2;
}

double HydraulicDiameter(const SectionSize& section, double filling) {
    const Sides s = InnerSides(section);
    switch (section.Shape) {
        case SectionShape::kRound:
            return s.W;
        case SectionShape::kRectangular:
        case SectionShape::kOval:
            if (s.W + s.H <= 0) return 0;
            // The filling scales the result linearly: W = H = 100 gives 100 when full and 50 at
            // half filling.
            return 2 * s.W * s.H / (s.W + s.H) * filling;
        default:
            return 0;
    }
}

double Velocity(double flow, double area) { return area > 0 ? flow / area : 0; }

double ReynoldsNumber(double diameter, double velocity, double kinematicViscosity) {
    if (diameter <= 0 || velocity <= 0 || kinematicViscosity <= 0) return kNoReynoldsNumber;
    // ν is already in m²/s, so D and v both go to metres. D 100, v 1000 and ν 1e-6 give 1e5, which
    // is turbulent.
    return Metres(diameter) * Metres(velocity) / kinematicViscosity;
}

int32_t FlowStateOf(double reynolds) {
    // Exactly 2300 or 4000 falls to transition. A value that is not a number does too, since both
    // comparisons are then false.
    if (reynolds < kLaminarLimit) return FlowState::kLaminar;
    if (reynolds > kTurbulentLimit) return FlowState::kTurbulent;
    return FlowState::kTransition;
}

double EquivalentDiameter(const SectionSize& section) {
    const Sides s = InnerSides(section);
    switch (section.Shape) {
        case SectionShape::kRound:
            return s.W;
        case SectionShape::kRectangular:
            if (s.W + s.H <= 0) return 0;
            // Example: W = H = 100 gives 1.30 × 316.2 / 3.761 ≈ 109.3.
            return 1.30 * std::pow(s.W * s.H, 0.625) / std::pow(s.W + s.H, 0.25);
        case SectionShape::kOval: {
            const double area = Area(section);
            // The inner perimeter is used, to match the inner area.
            const double perimeter = Perimeter(section, false);
            if (area <= 0 || perimeter <= 0) return 0;
            return 1.55 * std::pow(area, 0.625) / std::pow(perimeter, 0.25);
        }
        default:
            return -1;
    }
}

double Area(const SectionSize& section) {
    const Sides s = InnerSides(section);
    switch (section.Shape) {
        case SectionShape::kRound:
            return std::numbers::pi * s.W * s.W / 4;
        case SectionShape::kRectangular:
            return s.W * s.H;
        case SectionShape::kOval: {
            const double m = s.Minor();
            // The W×H rectangle with a square of the minor side swapped for a circle of that
            // diameter: W 200 and H 100 give 20000 − 10000 + 7854 ≈ 17854.
            return s.W * s.H - m * m + std::numbers::pi * m * m / 4;
        }
        default:
            return -1;
    }
}

double Perimeter(const SectionSize& section, bool outer) {
    const Sides s = outer ? Sides{section.Width.Outer, section.Height.Outer} : InnerSides(section);
    switch (section.Shape) {
        case SectionShape::kRound:
            return std::numbers::pi * s.W;
        case SectionShape::kRectangular:
            return 2 * (s.W + s.H);
        case SectionShape::kOval:
            // Two half circles of the minor diameter joined by two straight sides, each the major
            // side minus the minor.
            return std::numbers::pi * s.Minor() + 2 * (s.Major() - s.Minor());
        default:
            return -1;
    }
}

double PartlyFilledVelocity(double flow, double area, double filling) {
    if (flow <= 0 || area <= 0) return 0;
    double wetted = area;
    if (filling > 0 && filling < 1) {
        // The radius of the circle with the same area as the section.
        const double r = std::sqrt(area / std::numbers::pi);
        // The segment above (filling of a half or more) or below the water line.
        const bool dryPartOnTop = filling >= 0.5;
        const double depth = dryPartOnTop ? 2 * r - 2 * filling * r : 2 * r * filling;
        // The central angle of the segment of that depth. A filling of 0.5 gives depth r and θ =
        // π, so half the circle is wetted.
        const double theta = 2 * std::acos((r - depth) / r);
        const double segment = r * r * (theta - std::sin(theta)) / 2;
        wetted = dryPartOnTop ? std::numbers::pi * r * r - segment : segment;
    }
    // A film too thin to give the segment any area carries nothing.
    return wetted > 0 ? flow / wetted : 0;
}

double DynamicPressure(double density, double velocity) {
    const double v = Metres(velocity);
    return 0.5 * density * v * v;
}

// The calculation methods use this for dynamic viscosity over density, which gives the kinematic
// viscosity.
double AspectRatio(double a, double b) { return b != 0 ? a / b : 0; }

double RelativeRoughness(double diameter, double roughness) { return diameter > 0 ? roughness / diameter : 0; }

}  // namespace Norvaskel::Hydraulics
