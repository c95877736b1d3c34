#include "objects/symbols/RadiatorParameters.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;

constexpr const char* kAxes = "Rerurevidez/Strings/980 3D Axis Labels.rvstrings";
constexpr const char* kNames = "Rerurevidez/Strings/4501 Localized Object Names.rvstrings";
constexpr const char* kPalette = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr const char* kLayers = "Rerurevidez/Strings/5000 Layers.rvstrings";
constexpr const char* kLocations = "Rerurevidez/Strings/7102 Location Type.rvstrings";
// The class default the object has always been stored with.
constexpr const char kClassDefault[] = "\x02@SFB,56";

constexpr RVParametricDefinition kDefinition{"Radiator", "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};

#define ROW(name, table, key, value, type, set) \
    { name, table, key, value, value, type, set }
constexpr RVParameterEntry kParameters[] = {
    ROW("Class", "Global", "param_Class", kClassDefault, Type::kClass, 0),
    ROW("UID", "Global", "param_UID", "-1", Type::kInteger, 0),
    ROW("Number", "Global", "param_ID", "0", Type::kInteger, 0),
    ROW("Type", "Global", "param_Type", "", Type::kShownText, 0),
    ROW("Brand", "Global", "param_Brand", "", Type::kShownText, 0),
    ROW("Model", "Global", "param_Model", "", Type::kShownText, 0),
    ROW("SubModel", "Global", "param_Submodel", "", Type::kShownText, 0),
    ROW("ModelThermalPower", "Radiator", "param5", "0", Type::kReal, 0),
    ROW("ThermalPower_Request", "Radiator", "param25", "0", Type::kReal, 0),
    ROW("ThermalPower_Balance", "Radiator", "param26", "0", Type::kReal, 0),
    // "0" is the plain body: a pop-up without a value offers no choice.
    ROW("ModelShape", "Global", "param_Shape", "0", Type::kPopup, 128),
    ROW("RectangleRadius", "Global", "param_Radius", "25", Type::kReal, 0),
    ROW("ModelLength", "Global", "param_Length", "0", Type::kLength, 0),
    ROW("ModelWidth", "Global", "param_Width", "0", Type::kLength, 0),
    ROW("ModelHeight", kPalette, "415", "0", Type::kLength, 0),
    ROW("RelativePosition", "Global", "param_HAlign", "1", Type::kPopup, 129),
    ROW("ControlPoint01X", kAxes, "4", "0", Type::kXCoordinate, 0),
    ROW("ControlPoint01Y", kAxes, "5", "0", Type::kYCoordinate, 0),
    ROW("ControlPoint01Z", kAxes, "6", "0", Type::kLength, 0),
    ROW("ControlPoint02X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate, 0),
    ROW("ControlPoint02Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate, 0),
    ROW("ControlPoint03X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate, 0),
    ROW("ControlPoint03Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate, 0),
    ROW("ControlPoint04X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate, 0),
    ROW("ControlPoint04Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate, 0),
    ROW("Label_SymbolName", kNames, "16", "Radiator_LabelSymbol", Type::kText, 0),
    ROW("Label_ApproachAngle", "Radiator", "param16", "45", Type::kReal, 0),
    ROW("Label_ShoulderAngle", "Radiator", "param17", "0", Type::kReal, 0),
    // "None": the tag the radiator drew when its default named no choice.
    ROW("Label_Orientation", "Global", "param_HAlign", "None", Type::kPopup, 130),
    ROW("__InSpace_ID", "Global", "param_DoNotChange", "0", Type::kShownText, 0),
    ROW("InSpace_Building", "Global", "param_Building", "", Type::kText, 0),
    ROW("InSpace_RoomName", "Global", "param_SpaceName", "", Type::kText, 0),
    ROW("InSpace_RoomNumber", "Global", "param_SpaceNumber", "", Type::kText, 0),
    // The position RadiatorData starts with: bottom left.
    ROW("Thermostat_Position", "Radiator", "param27", "3", Type::kPopup, 131),
    ROW("__Version", "Global", "param_DoNotChange", "2023.04.01", Type::kText, 0),
    ROW("", "", "", "", 0, 0),
};
#undef ROW

constexpr RVChoiceEntry kChoices[] = {
    {128, "0", kNames, "4"},        {128, "1", kNames, "14"},        {129, "0", kPalette, "292"},
    {129, "1", kPalette, "289"},    {129, "2", kPalette, "293"},     {130, "None", "Global", "choice_None"},
    {130, "Left", kPalette, "292"}, {130, "Right", kPalette, "293"}, {130, "Floating", kPalette, "117"},
    {131, "0", kLayers, "8"},       {131, "1", kLocations, "13"},    {131, "2", kLocations, "10"},
    {131, "3", kLocations, "12"},   {131, "4", kLocations, "11"},    {0, "", "", ""},
};

}  // namespace

const RVParametricTables& RadiatorTables() {
    static const RVParametricTables tables{&kDefinition, kParameters, kChoices};
    return tables;
}

StyleParameterList GetRadiatorStyleParameters() {
    StyleParameterList list;
    const auto add = [&list](int16_t mode, std::initializer_list<const char*> names) {
        for (const char* name : names) list.push_back({name, mode});
    };
    add(0,
        {"RelativePosition", "Label_ApproachAngle", "Label_ShoulderAngle", "Label_Orientation", "Thermostat_Position"});
    add(1, {"Class", "Type", "Brand", "Model", "SubModel", "ModelThermalPower", "ModelShape", "RectangleRadius",
            "ModelLength", "ModelWidth", "ModelHeight", "Label_SymbolName"});
    add(2,
        {"UID", "Number", "ThermalPower_Request", "ThermalPower_Balance", "InSpace_Building", "InSpace_RoomName",
         "InSpace_RoomNumber", "ControlPoint01X", "ControlPoint01Y", "ControlPoint01Z", "ControlPoint02X",
         "ControlPoint02Y", "ControlPoint03X", "ControlPoint03Y", "ControlPoint04X", "ControlPoint04Y", "__Version"});
    return list;
}

}  // namespace Norvaskel
