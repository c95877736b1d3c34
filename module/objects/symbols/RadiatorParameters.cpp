#include "objects/symbols/RadiatorParameters.h"

#include "HostStringTables.h"
#include "objects/StyleParameterModes.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::Parameter;

// The class default the object has always been stored with.
constexpr const char kClassDefault[] = "\x02@SFB,56";

constexpr RVParametricDefinition kDefinition = ParameterTables::SymbolObjectDefinition("Radiator");

constexpr Parameter kParameters[] = {
    {"Class", "Global", "param_Class", kClassDefault, Type::kClass},
    ParameterTables::CommonParameter::kUID,
    {"Number", "Global", "param_ID", "0", Type::kInteger},
    {"Type", "Global", "param_Type", "", Type::kShownText},
    {"Brand", "Global", "param_Brand", "", Type::kShownText},
    {"Model", "Global", "param_Model", "", Type::kShownText},
    {"SubModel", "Global", "param_Submodel", "", Type::kShownText},
    {"ModelThermalPower", "Radiator", "param5", "0", Type::kReal},
    {"ThermalPower_Request", "Radiator", "param25", "0", Type::kReal},
    {"ThermalPower_Balance", "Radiator", "param26", "0", Type::kReal},
    // "0" is the plain body: a pop-up without a value offers no choice.
    {"ModelShape", "Global", "param_Shape", "0", Type::kPopup, 128},
    {"RectangleRadius", "Global", "param_Radius", "25", Type::kReal},
    {"ModelLength", "Global", "param_Length", "0", Type::kLength},
    {"ModelWidth", "Global", "param_Width", "0", Type::kLength},
    {"ModelHeight", RVHostStrings::kObjectInfoPalette, "415", "0", Type::kLength},
    {"RelativePosition", "Global", "param_HAlign", "1", Type::kPopup, 129},
    {"ControlPoint01X", RVHostStrings::kAxisLabels, "4", "0", Type::kXCoordinate},
    {"ControlPoint01Y", RVHostStrings::kAxisLabels, "5", "0", Type::kYCoordinate},
    {"ControlPoint01Z", RVHostStrings::kAxisLabels, "6", "0", Type::kLength},
    {"ControlPoint02X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {"ControlPoint02Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {"ControlPoint03X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {"ControlPoint03Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {"ControlPoint04X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {"ControlPoint04Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {"Label_SymbolName", RVHostStrings::kObjectNames, "16", "Radiator_LabelSymbol", Type::kText},
    {"Label_ApproachAngle", "Radiator", "param16", "45", Type::kReal},
    {"Label_ShoulderAngle", "Radiator", "param17", "0", Type::kReal},
    // "None": the tag the radiator drew when its default named no choice.
    {"Label_Orientation", "Global", "param_HAlign", "None", Type::kPopup, 130},
    {"__InSpace_ID", "Global", "param_DoNotChange", "0", Type::kShownText},
    {"InSpace_Building", "Global", "param_Building", "", Type::kText},
    {"InSpace_RoomName", "Global", "param_SpaceName", "", Type::kText},
    {"InSpace_RoomNumber", "Global", "param_SpaceNumber", "", Type::kText},
    // The position RadiatorData starts with: bottom left.
    {"Thermostat_Position", "Radiator", "param27", "3", Type::kPopup, 131},
    ParameterTables::CommonParameter::kVersion,
};

constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

constexpr RVChoiceEntry kChoices[] = {
    {128, "0", RVHostStrings::kObjectNames, "4"},
    {128, "1", RVHostStrings::kObjectNames, "14"},
    {129, "0", RVHostStrings::kObjectInfoPalette, "292"},
    {129, "1", RVHostStrings::kObjectInfoPalette, "289"},
    {129, "2", RVHostStrings::kObjectInfoPalette, "293"},
    {130, "None", "Global", "choice_None"},
    {130, "Left", RVHostStrings::kObjectInfoPalette, "292"},
    {130, "Right", RVHostStrings::kObjectInfoPalette, "293"},
    {130, "Floating", RVHostStrings::kObjectInfoPalette, "117"},
    {131, "0", RVHostStrings::kLayers, "8"},
    {131, "1", RVHostStrings::kLocationTypes, "13"},
    {131, "2", RVHostStrings::kLocationTypes, "10"},
    {131, "3", RVHostStrings::kLocationTypes, "12"},
    {131, "4", RVHostStrings::kLocationTypes, "11"},
    {0, "", "", ""},
};

}  // namespace

const RVParametricTables& RadiatorTables() {
    static const RVParametricTables tables{&kDefinition, kEntries.data(), kChoices};
    return tables;
}

StyleParameterList GetRadiatorStyleParameters() {
    return StyleParametersByMode({
        {"RelativePosition", "Label_ApproachAngle", "Label_ShoulderAngle", "Label_Orientation", "Thermostat_Position"},
        {"Class", "Type", "Brand", "Model", "SubModel", "ModelThermalPower", "ModelShape", "RectangleRadius",
         "ModelLength", "ModelWidth", "ModelHeight", "Label_SymbolName"},
        {"UID", "Number", "ThermalPower_Request", "ThermalPower_Balance", "InSpace_Building", "InSpace_RoomName",
         "InSpace_RoomNumber", "ControlPoint01X", "ControlPoint01Y", "ControlPoint01Z", "ControlPoint02X",
         "ControlPoint02Y", "ControlPoint03X", "ControlPoint03Y", "ControlPoint04X", "ControlPoint04Y", "__Version"},
    });
}

}  // namespace Norvaskel
