#include "objects/symbols/SymbolObjectParameters.h"

#include "HostStringTables.h"
#include "objects/StyleParameterModes.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::Parameter;

// The class default the object has always been stored with.
constexpr const char kClassDefault[] = "\x02@SFB,8";

constexpr RVParametricDefinition kDefinition = ParameterTables::SymbolObjectDefinition("SymbolObject");

constexpr Parameter kParameters[] = {
    {"Class", "Global", "param_Class", kClassDefault, Type::kClass},
    {"ID", "Global", "param_ID", "0", Type::kInteger},
    {"CustomField1", "SymbolObject", "param1", "", Type::kShownText},
    {"CustomField2", "SymbolObject", "param2", "", Type::kShownText},
    {"Reference", "Global", "param_Origin", "1", Type::kPopup, 128},
    {"numReferencedObjects", "Global", "param_numReferencedObjects", "0", Type::kInteger},
    {"Absolute CoordinateX", Type::kHostCaptionTable, "10", "0", Type::kLength},
    {"Absolute CoordinateY", Type::kHostCaptionTable, "11", "0", Type::kLength},
    {"Absolute CoordinateZ", "Global", "param_DoNotChange", "0", Type::kLength},
    {"Relative CoordinateX", Type::kHostCaptionTable, "10", "0", Type::kLength},
    {"Relative CoordinateY", Type::kHostCaptionTable, "11", "0", Type::kLength},
    {"Relative CoordinateZ", "Global", "param_DoNotChange", "0", Type::kLength},
    {"ReferenceSymbol", RVHostStrings::kObjectNames, "16", "SymbolObject_Symbol", Type::kText},
    {"ReferenceSymbolScale", RVHostStrings::kObjectInfoPalette, "379", "0", Type::kPopup, 129},
    {"RefSymbolScaleX", RVHostStrings::kAxisLabels, "4", "1", Type::kReal},
    {"RefSymbolScaleY", RVHostStrings::kAxisLabels, "5", "1", Type::kReal},
    {"RefSymbolScaleZ", RVHostStrings::kAxisLabels, "6", "1", Type::kReal},
    {"ShowLabelSymbol", "Global", "param_ShowLabel", "true", Type::kBoolean},
    {"ShowLabelSymbolLeader", "Global", "param_ShowLeaderLine", "true", Type::kBoolean},
    {"ShiftLabelSymbol", "Global", "param_ShiftLabel", "false", Type::kBoolean},
    {"LabelSymbol", RVHostStrings::kObjectNames, "16", "SymbolObject_LabelSymbol", Type::kText},
    {"LabelSymbolScale", RVHostStrings::kObjectInfoPalette, "379", "0", Type::kPopup, 129},
    {"LabelSymbolScaleX", RVHostStrings::kAxisLabels, "4", "1", Type::kReal},
    {"LabelSymbolScaleY", RVHostStrings::kAxisLabels, "5", "1", Type::kReal},
    {"LabelSymbolScaleZ", RVHostStrings::kAxisLabels, "6", "1", Type::kReal},
    {"__Space_ID", "Global", "param_DoNotChange", "0", Type::kShownText},
    {"Space_Building", "Global", "param_Building", "", Type::kText},
    {"Space_RoomName", "Global", "param_SpaceName", "", Type::kText},
    {"Space_RoomNumber", "Global", "param_SpaceNumber", "", Type::kText},
    {"Poly_Name", "Global", "param_Name", "", Type::kText},
    {"ControlPoint01X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {"ControlPoint01Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {"test", "Global", "grrgrgrgrg", "", Type::kSymbolDefinition},
    ParameterTables::CommonParameter::kVersion,
};

constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

constexpr RVChoiceEntry kChoices[] = {
    {128, "0", "Global", "param_InternalOrigin"},
    {128, "1", "Global", "param_UserOrigin"},
    {129, "0", "Global", "choice_None"},
    {129, "1", RVHostStrings::kObjectInfoPalette, "386"},
    {129, "2", RVHostStrings::kObjectInfoPalette, "387"},
    {0, "", "", ""},
};

}  // namespace

const RVParametricTables& SymbolObjectTables() {
    static const RVParametricTables tables{&kDefinition, kEntries.data(), kChoices};
    return tables;
}

StyleParameterList GetSymbolObjectStyleParameters() {
    return StyleParametersByMode({
        {"Class", "ShowLabelSymbol", "ShowLabelSymbolLeader", "ShiftLabelSymbol", "LabelSymbol", "LabelSymbolScale",
         "LabelSymbolScaleX", "LabelSymbolScaleY", "LabelSymbolScaleZ"},
        {"Reference", "ReferenceSymbol", "ReferenceSymbolScale", "RefSymbolScaleX", "RefSymbolScaleY",
         "RefSymbolScaleZ", "numReferencedObjects"},
        {"ID", "Absolute CoordinateX", "Absolute CoordinateY", "Absolute CoordinateZ", "Relative CoordinateX",
         "Relative CoordinateY", "Relative CoordinateZ", "__Space_ID", "Space_Building", "Space_RoomName",
         "Space_RoomNumber", "Poly_Name", "ControlPoint01X", "ControlPoint01Y", "__Version"},
    });
}

}  // namespace Norvaskel
