#pragma once
// Hydraulic results of one section; each field is written to the component
// parameter named beside it.
#include <cstdint>

#include "core/records/ComponentCodes.h"

namespace Norvaskel {

struct HydraulicResults {
    double HydraulicDiameter = 0;   // "HydraulicDiameter"
    double EquivalentDiameter = 0;  // "EquivalentDiameter"
    double Section = 0;             // "Section": cross-section area
    double ReynoldsNumber = 0;      // "ReynoldsNumber"
    double FrictionFactor = 0;      // "FrictionFactor"
    double PressureDrop = 0;        // "PressureDrop"
    double VelocityPressure = 0;    // "VelocityPressure"
    double RelativeRoughness = 0;   // "RelativeRoughness", piping only
    double FrictionLoss = 0;        // "FrictionLoss", piping only
    double Velocity = 0;            // "Velocity"
    int32_t FlowState = 0;          // "FlowState", as decimal text: a FlowState code
    double OuterPerimeter = 0;      // not written
    double Area = 0;                // "Area": outer perimeter times the component length
};

}  // namespace Norvaskel
