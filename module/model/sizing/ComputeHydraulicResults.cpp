/*
 * Fills a HydraulicResults record by calling the given method's operations in dependency order:
 * the sizes first, then velocity, Reynolds number, friction factor and pressure drop. Each later
 * step reads the fields the earlier ones just set.
 */
#include "model/sizing/ComputeHydraulicResults.h"

namespace Norvaskel {

void ComputeHydraulicResults(HydraulicResults& results, RerureVidez::Math::IMEPSizingSupport_Abstract* method,
                             double flow, const SectionSize& section, double dynamicViscosity, double density,
                             double roughness, double length, const double* filling) {
    if (!method) return;
    results.OuterPerimeter = method->CalcPerimeter(section, true);
    results.Area = results.OuterPerimeter * length;
    results.Section = method->CalcArea(section);
    results.HydraulicDiameter = method->CalcHydraulicDiameter(section, filling);
    results.EquivalentDiameter = method->CalcEquivalentDiameter(section);
    // The size-only fields are written before this return, so a zero or negative flow, or one that
    // is not a number, still yields them.
    if (!(flow > 0)) return;

    results.Velocity = method->CalcPartlyFilledVelocity(flow, results.Section, filling);
    // CalcAspectRatio here divides the dynamic viscosity by the density, which gives the kinematic
    // viscosity. An unknown density of 0 gives 0, and the Reynolds number then comes back as -1.
    const double kinematicViscosity = method->CalcAspectRatio(dynamicViscosity, density);
    results.ReynoldsNumber =
        method->CalcReynoldsNumber(results.HydraulicDiameter, results.Velocity, kinematicViscosity, &results.FlowState);
    results.RelativeRoughness = method->CalcRelativeRoughness(results.HydraulicDiameter, roughness);
    results.FrictionFactor = method->CalcFrictionFactor(roughness, results.HydraulicDiameter, results.ReynoldsNumber);
    results.PressureDrop =
        method->CalcPressureDrop(results.FrictionFactor, length, results.HydraulicDiameter, density, results.Velocity);
    if (results.PressureDrop > 0 && length > 0) results.FrictionLoss = results.PressureDrop / length;
    results.VelocityPressure = method->CalcDynamicPressure(density, results.Velocity);
}

}  // namespace Norvaskel
