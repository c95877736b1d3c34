#include "objects/symbols/RadiatorParameters.h"

#include "objects/StyleParameterModes.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::Parameter;

constexpr const char* kAxes = "Rerurevidez/Strings/980 3D Axis Labels.rvstrings";
constexpr const char* kNames = "Rerurevidez/Strings/4501 Localized Object Names.rvstrings";
constexpr const char* kPalette = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr const char* kLayers = "Rerurevidez/Strings/5000 Layers.rvstrings";
constexpr const char* kLocations = "Rerurevidez/Strings/7102 Location Type.rvstrings";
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
    {"ModelHeight", kPalette, "415", "0", Type::kLength},
    {"RelativePosition", "Global", "param_HAlign", "1", Type::kPopup, 129},
    {"ControlPoint01X", kAxes, "4", "0", Type::kXCoordinate},
    {"ControlPoint01Y", kAxes, "5", "0", Type::kYCoordinate},
    {"ControlPoint01Z", kAxes, "6", "0", Type::kLength},
    {"ControlPoint02X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {"ControlPoint02Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {"ControlPoint03X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {"ControlPoint03Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {"ControlPoint04X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {"ControlPoint04Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {"Label_SymbolName", kNames, "16", "Radiator_LabelSymbol", Type::kText},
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
    {128, "0", kNames, "4"},        {128, "1", kNames, "14"},        {129, "0", kPalette, "292"},
    {129, "1", kPalette, "289"},    {129, "2", kPalette, "293"},     {130, "None", "Global", "choice_None"},
    {130, "Left", kPalette, "292"}, {130, "Right", kPalette, "293"}, {130, "Floating", kPalette, "117"},
    {131, "0", kLayers, "8"},       {131, "1", kLocations, "13"},    {131, "2", kLocations, "10"},
    {131, "3", kLocations, "12"},   {131, "4", kLocations, "11"},    {0, "", "", ""},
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
