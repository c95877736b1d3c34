/*
 * Declares the parametric object "NK_Radiator" through constant tables: a definition, one row per
 * parameter with its caption source, default and type, and the pop-up choices keyed by choice-list
 * number. RadiatorTables hands these three out together as one shared set built on its first call.
 * GetRadiatorStyleParameters sorts the parameter names into the groups the plug-in style sets by
 * mode.
 */
#include "objects/symbols/RadiatorParameters.h"

#include "HostStringTables.h"
#include "core/records/SharedParams.h"
#include "model/radiators/RadiatorParams.h"
#include "objects/StyleParameterModes.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::Parameter;

// The class default the object has always been stored with.
constexpr const char kClassDefault[] = "\x02@SFB,56";

// Built at compile time from the kind's name by the same helper the symbol object's table uses.
constexpr RVParametricDefinition kDefinition = ParameterTables::SymbolObjectDefinition("Radiator");

// Each row gives the parameter, the string table and key of its caption, its default as text and
// its type. A pop-up row adds the number of its choice list in kChoices. Caption keys may repeat:
// control points 02 to 04 all use keys "10" and "11" for X and Y.
constexpr Parameter kParameters[] = {
    {SharedParam::kClass, "Global", "param_Class", kClassDefault, Type::kClass},
    ParameterTables::CommonParameter::kUID,
    {RadiatorParam::kNumber, "Global", "param_ID", "0", Type::kInteger},
    {SharedParam::kType, "Global", "param_Type", "", Type::kShownText},
    {RadiatorParam::kBrand, "Global", "param_Brand", "", Type::kShownText},
    {RadiatorParam::kModel, "Global", "param_Model", "", Type::kShownText},
    {RadiatorParam::kSubModel, "Global", "param_Submodel", "", Type::kShownText},
    {RadiatorParam::kModelThermalPower, "Radiator", "param5", "0", Type::kReal},
    {RadiatorParam::kThermalPowerRequest, "Radiator", "param25", "0", Type::kReal},
    {RadiatorParam::kThermalPowerBalance, "Radiator", "param26", "0", Type::kReal},
    // "0" is the plain body: a pop-up without a value offers no choice.
    {RadiatorParam::kModelShape, "Global", "param_Shape", "0", Type::kPopup, 128},
    {RadiatorParam::kRectangleRadius, "Global", "param_Radius", "25", Type::kReal},
    {RadiatorParam::kModelLength, "Global", "param_Length", "0", Type::kLength},
    {RadiatorParam::kModelWidth, "Global", "param_Width", "0", Type::kLength},
    {RadiatorParam::kModelHeight, RVHostStrings::kObjectInfoPalette, "415", "0", Type::kLength},
    {RadiatorParam::kRelativePosition, "Global", "param_HAlign", "1", Type::kPopup, 129},
    {SharedParam::kControlPoint01X, RVHostStrings::kAxisLabels, "4", "0", Type::kXCoordinate},
    {SharedParam::kControlPoint01Y, RVHostStrings::kAxisLabels, "5", "0", Type::kYCoordinate},
    {RadiatorParam::kControlPoint01Z, RVHostStrings::kAxisLabels, "6", "0", Type::kLength},
    {SharedParam::kControlPoint02X, Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {SharedParam::kControlPoint02Y, Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {RadiatorParam::kControlPoint03X, Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {RadiatorParam::kControlPoint03Y, Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {RadiatorParam::kControlPoint04X, Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {RadiatorParam::kControlPoint04Y, Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {RadiatorParam::kLabelSymbolName, RVHostStrings::kObjectNames, "16", "Radiator_LabelSymbol", Type::kText},
    {RadiatorParam::kLabelApproachAngle, "Radiator", "param16", "45", Type::kReal},
    {RadiatorParam::kLabelShoulderAngle, "Radiator", "param17", "0", Type::kReal},
    // "None": the tag the radiator drew when its default named no choice.
    {RadiatorParam::kLabelOrientation, "Global", "param_HAlign", "None", Type::kPopup, 130},
    {RadiatorParam::kInSpaceID, "Global", "param_DoNotChange", "0", Type::kShownText},
    {RadiatorParam::kInSpaceBuilding, "Global", "param_Building", "", Type::kText},
    {RadiatorParam::kInSpaceRoomName, "Global", "param_SpaceName", "", Type::kText},
    {RadiatorParam::kInSpaceRoomNumber, "Global", "param_SpaceNumber", "", Type::kText},
    // The position RadiatorData starts with: bottom left.
    {RadiatorParam::kThermostatPosition, "Radiator", "param27", "3", Type::kPopup, 131},
    ParameterTables::CommonParameter::kVersion,
};

// Turns the rows into the entry array at compile time; its data() is what the tables hand on.
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

// Each entry is choice-list number, stored value, caption table and caption key. Each pop-up
// default above is one of its list's values: kThermostatPosition's "3" picks {131, "3"},
// kModelShape's "0" picks {128, "0"} and kLabelOrientation's "None" picks {130, "None"}. The array
// goes out without a count, so the entry numbered 0 closes it.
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
    // A function-local static, so the tables are built once, on the first call, and every caller
    // gets the same object. The pointers it holds lead into the constexpr arrays above, which last
    // for the whole program.
    static const RVParametricTables tables{&kDefinition, kEntries.data(), kChoices};
    return tables;
}

StyleParameterList GetRadiatorStyleParameters() {
    // Three groups of parameter names, one per style mode, in the order StyleParametersByMode
    // takes them. Each name sits in only one group.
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
