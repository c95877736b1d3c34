#pragma once
// The parameters that every electrical device, panels included, declares
// alike, in the groups that stand together in the device, switch and panel
// tables (DeviceParameters.cpp, PanelParameters.cpp), beside the building
// blocks those tables are made of.
#include "ParametricTables.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "shared/ParameterRows.h"

namespace Norvaskel::ElectricalDeviceParameters {

using namespace ParameterTables;
using namespace ParameterTables::CommonParameter;
namespace Type = RVParameterType;

// The sub-type; "5" is not defined on devices and panels alike.
inline constexpr Parameter kType = SubType("5");
inline constexpr Parameter kReferenceLevel{SharedParam::kReferenceLevel, "Global", "param_ReferenceLevel", "-1",
                                           Type::kPopup};

// The connectors and the operating areas the device manages.
inline constexpr Parameter kConnectors[] = {
    kShowConnectors,
    {SharedParam::kManageOperatingAreas, "Global", "param_ManageOperatingAreas", "1", Type::kBoolean},
    {SharedParam::kShowOperatingareas, "Global", "param_ShowOperatingAreas", "1", Type::kBoolean},
    {SharedParam::kReloadConnectors, "Global", "param_Reload", "1", Type::kBoolean},
};

// The body, its symbols and where it stands, then the format's version.
inline constexpr Parameter kBody[] = {
    {SharedParam::kLength, "Global", "param_Length", "0", Type::kLength},
    {SharedParam::kWidth, "Global", "param_Width", "0", Type::kLength},
    {SharedParam::kHeight, "Global", "param_Height", "0", Type::kLength},
    {SharedParam::kSymbol, "Global", "param_Primary", "", Type::kShownText},
    {SharedParam::kSecondarySymbol, "Global", "param_Secondary", "", Type::kShownText},
    {SharedParam::kRotation, "Global", "param_Rotation", "0", Type::kAngle},
    // The code that reads the control point takes Y from the field after X.
    {SharedParam::kControlPoint01X, Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {SharedParam::kControlPoint01Y, Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    kUnassignedConnectors,
    kVersion,
};

}  // namespace Norvaskel::ElectricalDeviceParameters
