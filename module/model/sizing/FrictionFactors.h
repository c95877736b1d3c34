#pragma once
// Darcy friction factors of the five calculation methods, from the relative
// roughness (roughness over hydraulic diameter) and the Reynolds number.
//
// Every method answers 0 for a Reynolds number that is not positive (no flow
// to speak of, or an undetermined number) and wherever its formula has no
// real value (the explicit approximations take logarithms that turn negative
// at Reynolds numbers of a few dozen), so none yields a value that is not a
// number or infinite.
namespace Norvaskel::FrictionFactors {

// Below this Reynolds number the two methods with a laminar branch answer
// 64 / Re.
constexpr double kLaminarBelow = 2300;

// f' = 0.11 × (r + 68 / Re)^0.25, lowered to 0.85 × f' + 0.0028 below 0.018.
[[nodiscard]] double AltshulTsal(double relativeRoughness, double reynolds);
// Zigrang and Sylvester's three nested logarithms.
[[nodiscard]] double Zigrang(double relativeRoughness, double reynolds);
// The root of the Colebrook equation 1/√f = -2 log10(r/3.7 + 2.51/(Re √f)),
// exact to rounding; 64 / Re in laminar flow.
[[nodiscard]] double ColebrookWhite(double relativeRoughness, double reynolds);
// Haaland's explicit form; 64 / Re in laminar flow.
[[nodiscard]] double Haaland(double relativeRoughness, double reynolds);
// Serghides' three-step accelerated solution.
[[nodiscard]] double Serghide(double relativeRoughness, double reynolds);

}  // namespace Norvaskel::FrictionFactors
