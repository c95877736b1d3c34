#pragma once
// The complete parameter set of one duct, pipe or cable-carrier component;
// most fields mirror the component parameter of the same name.
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "core/records/InsulationLayer.h"
#include "core/records/SectionSize.h"

namespace Norvaskel {

struct MEPComponentProperties {
    bool InheritConnectorSettings = false;      // component tool default
    bool ConstraintConnectorDirection = false;  // component tool default
    int32_t Class = 0;                          // host class id; 0 is the host's default class
    TXString Material;
    TXString Width;   // nominals of the sizes
    TXString Height;  // not used for piping
    TXString Size;    // display text of the size
    TXString EndWidth;
    TXString EndHeight;
    TXString EndSize;
    TXString FamilyType;  // id as decimal text
    TXString Family;      // id as decimal text
    bool LockWidth = false;
    bool LockHeight = false;
    SectionSize StartSection;
    SectionSize EndSection;  // transitions only
    Norvaskel::ComponentType ComponentType = Norvaskel::ComponentType::kUnknown;
    double Roughness = 0;        // of the material
    double ProfileRotation = 0;  // degrees; not used for piping
    double TaperAngle = 0;       // degrees
    double Radius = 0;
    double Length = 0;
    bool RoundElbow = false;
    bool ShowDirection = false;  // not used for cable carriers
    int64_t numElbowSegments = 1;
    int32_t Display = DisplayMode::kModel;
    TXString FormatName;  // record format a tool keeps its defaults in
    InsulationLayer Insulation;
    InsulationLayer Lining;
    double AdditionalFlow = 0;  // added to the flow from the network
    double InvertElevation = 0;
    double Rise = 0;  // height of the last path vertex above the first
};

}  // namespace Norvaskel
