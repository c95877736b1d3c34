/*
 * Implements the two criteria. Each first narrows the candidate by any lining, then computes one
 * value through the component's calculation method and compares it with the maximum, giving a
 * SizeVerdict code.
 */
#include "model/sizing/DimensioningRules.h"

#include "model/sizing/ComputeHydraulicResults.h"

namespace Norvaskel {
namespace {

bool HasLining(const InsulationLayer& lining) { return lining.ID != -1; }

// A comparison with a value that is not a number rejects the size.
int32_t AcceptedWhenWithin(double value, double maximum) {
    // A value exactly equal to the maximum is accepted.
    return maximum >= value ? SizeVerdict::kAccepted : SizeVerdict::kRejected;
}

}  // namespace

// The candidate is taken by value, so the caller's copy stays as given. Only the inner sizes
// shrink: an inner width of 200 within a lining of thickness 25 is judged as 150, and the outer
// sizes are untouched.
SectionSize LinedSection(SectionSize candidate, const InsulationLayer& lining) {
    if (!HasLining(lining)) return candidate;
    candidate.Width.Inner -= 2 * lining.Thickness;
    candidate.Height.Inner -= 2 * lining.Thickness;
    return candidate;
}

int32_t JudgeByVelocity(RerureVidez::Math::IMEPSizingSupport_Abstract& method, const DimensioningSubject& subject,
                        const SectionSize& candidate, double flow, double maxVelocity, double filling) {
    const double area = method.CalcArea(LinedSection(candidate, subject.Properties.Lining));
    return AcceptedWhenWithin(method.CalcPartlyFilledVelocity(flow, area, &filling), maxVelocity);
}

int32_t JudgeByFriction(RerureVidez::Math::IMEPSizingSupport_Abstract& method, const DimensioningSubject& subject,
                        const SectionSize& candidate, double flow, double maxPressureDropPerLength, double filling) {
    const MEPComponentProperties& properties = subject.Properties;
    // Checked before the division below; a length that is not a number is rejected here too.
    if (!(properties.Length > 0)) return SizeVerdict::kRejected;
    const double roughness = HasLining(properties.Lining) ? properties.Lining.Roughness : properties.Roughness;
    HydraulicResults results;
    // Only PressureDrop is read from the record this fills.
    ComputeHydraulicResults(results, &method, flow, LinedSection(candidate, properties.Lining),
                            subject.DynamicViscosity, subject.Density, roughness, properties.Length, &filling);
    return AcceptedWhenWithin(results.PressureDrop / properties.Length, maxPressureDropPerLength);
}

}  // namespace Norvaskel
