/*
 * Declares "NK_SymbolObject" in the same three tables as the radiator: a definition, a row per
 * parameter and the pop-up choices. SymbolObjectTables hands them out as one set built on the
 * first call. GetSymbolObjectStyleParameters sorts the parameter names into the groups the plug-in
 * style sets by mode.
 */
#include "objects/symbols/SymbolObjectParameters.h"

#include "HostStringTables.h"
#include "core/records/SharedParams.h"
#include "model/symbols/SymbolObjectParams.h"
#include "objects/StyleParameterModes.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::Parameter;

// The class default the object has always been stored with.
constexpr const char kClassDefault[] = "\x02@SFB,8";

// Made at compile time from the name "SymbolObject" by the helper the radiator's table also uses.
constexpr RVParametricDefinition kDefinition = ParameterTables::SymbolObjectDefinition("SymbolObject");

// Rows give the parameter, the caption table and key, the default as text and the type, plus a
// choice-list number for pop-ups. The reference symbol and the label symbol each have a scale
// pop-up on list 129, defaulting to "0" (the "choice_None" entry), and X, Y and Z factors that
// default to 1.
constexpr Parameter kParameters[] = {
    {SharedParam::kClass, "Global", "param_Class", kClassDefault, Type::kClass},
    {SharedParam::kID, "Global", "param_ID", "0", Type::kInteger},
    {SymbolObjectParam::kCustomField1, "SymbolObject", "param1", "", Type::kShownText},
    {SymbolObjectParam::kCustomField2, "SymbolObject", "param2", "", Type::kShownText},
    {SymbolObjectParam::kReference, "Global", "param_Origin", "1", Type::kPopup, 128},
    {SymbolObjectParam::kNumReferencedObjects, "Global", "param_numReferencedObjects", "0", Type::kInteger},
    {SymbolObjectParam::kAbsoluteCoordinateX, Type::kHostCaptionTable, "10", "0", Type::kLength},
    {SymbolObjectParam::kAbsoluteCoordinateY, Type::kHostCaptionTable, "11", "0", Type::kLength},
    {SymbolObjectParam::kAbsoluteCoordinateZ, "Global", "param_DoNotChange", "0", Type::kLength},
    {SymbolObjectParam::kRelativeCoordinateX, Type::kHostCaptionTable, "10", "0", Type::kLength},
    {SymbolObjectParam::kRelativeCoordinateY, Type::kHostCaptionTable, "11", "0", Type::kLength},
    {SymbolObjectParam::kRelativeCoordinateZ, "Global", "param_DoNotChange", "0", Type::kLength},
    {SymbolObjectParam::kReferenceSymbol, RVHostStrings::kObjectNames, "16", "SymbolObject_Symbol", Type::kText},
    {SymbolObjectParam::kReferenceSymbolScale, RVHostStrings::kObjectInfoPalette, "379", "0", Type::kPopup, 129},
    {SymbolObjectParam::kRefSymbolScaleX, RVHostStrings::kAxisLabels, "4", "1", Type::kReal},
    {SymbolObjectParam::kRefSymbolScaleY, RVHostStrings::kAxisLabels, "5", "1", Type::kReal},
    {SymbolObjectParam::kRefSymbolScaleZ, RVHostStrings::kAxisLabels, "6", "1", Type::kReal},
    {SymbolObjectParam::kShowLabelSymbol, "Global", "param_ShowLabel", "true", Type::kBoolean},
    {SymbolObjectParam::kShowLabelSymbolLeader, "Global", "param_ShowLeaderLine", "true", Type::kBoolean},
    {SymbolObjectParam::kShiftLabelSymbol, "Global", "param_ShiftLabel", "false", Type::kBoolean},
    {SharedParam::kLabelSymbol, RVHostStrings::kObjectNames, "16", "SymbolObject_LabelSymbol", Type::kText},
    {SharedParam::kLabelSymbolScale, RVHostStrings::kObjectInfoPalette, "379", "0", Type::kPopup, 129},
    {SharedParam::kLabelSymbolScaleX, RVHostStrings::kAxisLabels, "4", "1", Type::kReal},
    {SharedParam::kLabelSymbolScaleY, RVHostStrings::kAxisLabels, "5", "1", Type::kReal},
    {SharedParam::kLabelSymbolScaleZ, RVHostStrings::kAxisLabels, "6", "1", Type::kReal},
    {SymbolObjectParam::kSpaceID, "Global", "param_DoNotChange", "0", Type::kShownText},
    {SymbolObjectParam::kSpaceBuilding, "Global", "param_Building", "", Type::kText},
    {SymbolObjectParam::kSpaceRoomName, "Global", "param_SpaceName", "", Type::kText},
    {SymbolObjectParam::kSpaceRoomNumber, "Global", "param_SpaceNumber", "", Type::kText},
    {SymbolObjectParam::kPolyName, "Global", "param_Name", "", Type::kText},
    {SharedParam::kControlPoint01X, Type::kHostCaptionTable, "10", "0", Type::kXCoordinate},
    {SharedParam::kControlPoint01Y, Type::kHostCaptionTable, "11", "0", Type::kYCoordinate},
    {SymbolObjectParam::kTest, "Global", "grrgrgrgrg", "", Type::kSymbolDefinition},
    ParameterTables::CommonParameter::kVersion,
};

// The rows as an entry array, built at compile time.
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

// List 128 holds the values of kReference, whose default "1" picks the "param_UserOrigin" entry.
// List 129 serves both scale pop-ups. The entry numbered 0 ends the list, which is handed over
// without a count.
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
    // Built once, on the first call, as a function-local static. Each call returns the same
    // tables, whose pointers lead into this file's constexpr arrays.
    static const RVParametricTables tables{&kDefinition, kEntries.data(), kChoices};
    return tables;
}

StyleParameterList GetSymbolObjectStyleParameters() {
    // Three groups by style mode, in the order StyleParametersByMode takes them. The label
    // settings sit with Class, and the reference symbol and its scale sit with
    // numReferencedObjects. SymbolObject_EventSink checks that last parameter's mode to decide
    // whether the style's layer list replaces the object's own.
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
