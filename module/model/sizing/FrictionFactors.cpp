#include "model/sizing/FrictionFactors.h"

#include <cmath>
#include <numbers>

namespace Norvaskel::FrictionFactors {
namespace {

double FiniteOrZero(double f) { return std::isfinite(f) ? f : 0; }

// f from the 1/√f that the logarithmic forms give.
double FromInverseRoot(double inverseRoot) { return FiniteOrZero(1 / (inverseRoot * inverseRoot)); }

}  // namespace

double AltshulTsal(double relativeRoughness, double reynolds) {
    if (reynolds <= 0) return 0;
    const double f = 0.11 * std::pow(relativeRoughness + 68 / reynolds, 0.25);
    return FiniteOrZero(f >= 0.018 ? f : 0.85 * f + 0.0028);
}

double Zigrang(double relativeRoughness, double reynolds) {
    if (reynolds <= 0) return 0;
    const double r = relativeRoughness;
    const double a = 5.02 / reynolds;
    const double inner = std::log10(r / 3.77 + 13 / reynolds);
    const double middle = std::log10(r / 3.71 - a * inner);
    return FromInverseRoot(-2 * std::log10(r / 3.7 - a * middle));
}

double ColebrookWhite(double relativeRoughness, double reynolds) {
    if (reynolds <= 0) return 0;
    if (reynolds < kLaminarBelow) return 64 / reynolds;
    // With x = 1/√f the equation is g(x) = x + c·ln(a + b·x) = 0. One
    // fixed-point step from x = 6 lands within about 1e-5 of the root over
    // the whole range of Reynolds numbers and roughness, and each Halley step
    // triples the correct digits, so two reach the root to rounding.
    constexpr double c = 2 / std::numbers::ln10;
    const double a = relativeRoughness / 3.7;
    const double b = 2.51 / reynolds;
    double x = -c * std::log(a + b * 6);
    for (int step = 0; step < 2; ++step) {
        const double y = a + b * x;
        if (!(y > 0)) return 0;  // only a negative roughness gets here
        const double g = x + c * std::log(y);
        const double d = c * b / y;
        const double slope = 1 + d;
        const double curvature = -d * b / y;
        x -= g / (slope - g * curvature / (2 * slope));
    }
    return FromInverseRoot(x);
}

double Haaland(double relativeRoughness, double reynolds) {
    if (reynolds <= 0) return 0;
    if (reynolds < kLaminarBelow) return 64 / reynolds;
    return FromInverseRoot(-1.8 * std::log10(std::pow(relativeRoughness / 3.7, 1.11) + 6.9 / reynolds));
}

double Serghide(double relativeRoughness, double reynolds) {
    if (reynolds <= 0) return 0;
    const double k = relativeRoughness / 3.7;
    const double A = -2 * std::log10(k + 12 / reynolds);
    const double B = -2 * std::log10(k + 2.51 * A / reynolds);
    const double C = -2 * std::log10(k + 2.51 * B / reynolds);
    const double denominator = C - 2 * B + A;
    // Three equal steps leave nothing to accelerate: C is then the answer.
    if (denominator == 0) return FromInverseRoot(C);
    return FromInverseRoot(A - (B - A) * (B - A) / denominator);
}

}  // namespace Norvaskel::FrictionFactors
