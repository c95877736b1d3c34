#pragma once
// The parameters that every electrical device, panels included, declares
// alike, in the groups that stand together in the device, switch and panel
// tables (DeviceParameters.cpp, PanelParameters.cpp), beside the building
// blocks those tables are made of.
#include "ParametricTables.h"
#include "core/records/ComponentCodes.h"
#include "shared/ParameterRows.h"

namespace Norvaskel::ElectricalDeviceParameters {

using namespace ParameterTables;
using namespace ParameterTables::CommonParameter;
namespace Type = RVParameterType;

// The sub-type; "5" is not defined on devices and panels alike.
inline constexpr Parameter kType = SubType("5");
inline constexpr Parameter kReferenceLevel{"ReferenceLevel", "Global", "param_ReferenceLevel", "-1", Type::kPopup};

// The connectors and the operating areas the device manages.
inline constexpr Parameter kConnectors[] = {
    kShowConnectors,
    {"__ManageOperatingAreas", "Global", "param_ManageOperatingAreas", "1", Type::kBoolean},
    {"ShowOperatingareas", "Global", "param_ShowOperatingAreas", "1", Type::kBoolean},
    {"__ReloadConnectors", "Global", "param_Reload", "1", Type::kBoolean},
};

// The body, its symbols and where it stands, then the format's version.
inline constexpr Parameter kBody[] = {
    {"Length", "Global", "param_Length", "0", Type::kLength},
    {"Width", "Global", "param_Width", "0", Type::kLength},
    {"Height", "Global", "param_Height", "0", Type::kLength},
    {"Symbol", "Global", "param_Primary", "", Type::kShownText},
    {"SecondarySymbol", "Global", "param_Secondary", "", Type::kShownText},
    {"Rotation", "Global", "param_Rotation", "0", Type::kAngle},
    // The code that reads the control point takes Y from the field after X.
    {"ControlPoint01X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {"ControlPoint01Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    kUnassignedConnectors,
    kVersion,
};

}  // namespace Norvaskel::ElectricalDeviceParameters
