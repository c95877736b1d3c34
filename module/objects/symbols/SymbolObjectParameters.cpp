#include "objects/symbols/SymbolObjectParameters.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;

constexpr const char* kAxes = "Rerurevidez/Strings/980 3D Axis Labels.rvstrings";
constexpr const char* kNames = "Rerurevidez/Strings/4501 Localized Object Names.rvstrings";
constexpr const char* kPalette = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
// The class default the object has always been stored with.
constexpr const char kClassDefault[] = "\x02@SFB,8";

constexpr RVParametricDefinition kDefinition{
    "SymbolObject", "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};

#define ROW(name, table, key, value, type, set) \
    { name, table, key, value, value, type, set }
constexpr RVParameterEntry kParameters[] = {
    ROW("Class", "Global", "param_Class", kClassDefault, Type::kClass, 0),
    ROW("ID", "Global", "param_ID", "0", Type::kInteger, 0),
    ROW("CustomField1", "SymbolObject", "param1", "", Type::kShownText, 0),
    ROW("CustomField2", "SymbolObject", "param2", "", Type::kShownText, 0),
    ROW("Reference", "Global", "param_Origin", "1", Type::kPopup, 128),
    ROW("numReferencedObjects", "Global", "param_numReferencedObjects", "0", Type::kInteger, 0),
    ROW("Absolute CoordinateX", Type::kHostCaptionTable, "10", "0", Type::kLength, 0),
    ROW("Absolute CoordinateY", Type::kHostCaptionTable, "11", "0", Type::kLength, 0),
    ROW("Absolute CoordinateZ", "Global", "param_DoNotChange", "0", Type::kLength, 0),
    ROW("Relative CoordinateX", Type::kHostCaptionTable, "10", "0", Type::kLength, 0),
    ROW("Relative CoordinateY", Type::kHostCaptionTable, "11", "0", Type::kLength, 0),
    ROW("Relative CoordinateZ", "Global", "param_DoNotChange", "0", Type::kLength, 0),
    ROW("ReferenceSymbol", kNames, "16", "SymbolObject_Symbol", Type::kText, 0),
    ROW("ReferenceSymbolScale", kPalette, "379", "0", Type::kPopup, 129),
    ROW("RefSymbolScaleX", kAxes, "4", "1", Type::kReal, 0),
    ROW("RefSymbolScaleY", kAxes, "5", "1", Type::kReal, 0),
    ROW("RefSymbolScaleZ", kAxes, "6", "1", Type::kReal, 0),
    ROW("ShowLabelSymbol", "Global", "param_ShowLabel", "true", Type::kBoolean, 0),
    ROW("ShowLabelSymbolLeader", "Global", "param_ShowLeaderLine", "true", Type::kBoolean, 0),
    ROW("ShiftLabelSymbol", "Global", "param_ShiftLabel", "false", Type::kBoolean, 0),
    ROW("LabelSymbol", kNames, "16", "SymbolObject_LabelSymbol", Type::kText, 0),
    ROW("LabelSymbolScale", kPalette, "379", "0", Type::kPopup, 129),
    ROW("LabelSymbolScaleX", kAxes, "4", "1", Type::kReal, 0),
    ROW("LabelSymbolScaleY", kAxes, "5", "1", Type::kReal, 0),
    ROW("LabelSymbolScaleZ", kAxes, "6", "1", Type::kReal, 0),
    ROW("__Space_ID", "Global", "param_DoNotChange", "0", Type::kShownText, 0),
    ROW("Space_Building", "Global", "param_Building", "", Type::kText, 0),
    ROW("Space_RoomName", "Global", "param_SpaceName", "", Type::kText, 0),
    ROW("Space_RoomNumber", "Global", "param_SpaceNumber", "", Type::kText, 0),
    ROW("Poly_Name", "Global", "param_Name", "", Type::kText, 0),
    ROW("ControlPoint01X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate, 0),
    ROW("ControlPoint01Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate, 0),
    ROW("test", "Global", "grrgrgrgrg", "", Type::kSymbolDefinition, 0),
    ROW("__Version", "Global", "param_DoNotChange", "2023.04.01", Type::kText, 0),
    ROW("", "", "", "", 0, 0),
};
#undef ROW

constexpr RVChoiceEntry kChoices[] = {
    {128, "0", "Global", "param_InternalOrigin"},
    {128, "1", "Global", "param_UserOrigin"},
    {129, "0", "Global", "choice_None"},
    {129, "1", kPalette, "386"},
    {129, "2", kPalette, "387"},
    {0, "", "", ""},
};

}  // namespace

const RVParametricTables& SymbolObjectTables() {
    static const RVParametricTables tables{&kDefinition, kParameters, kChoices};
    return tables;
}

StyleParameterList GetSymbolObjectStyleParameters() {
    StyleParameterList list;
    const auto add = [&list](int16_t mode, std::initializer_list<const char*> names) {
        for (const char* name : names) list.push_back({name, mode});
    };
    add(0, {"Class", "ShowLabelSymbol", "ShowLabelSymbolLeader", "ShiftLabelSymbol", "LabelSymbol", "LabelSymbolScale",
            "LabelSymbolScaleX", "LabelSymbolScaleY", "LabelSymbolScaleZ"});
    add(1, {"Reference", "ReferenceSymbol", "ReferenceSymbolScale", "RefSymbolScaleX", "RefSymbolScaleY",
            "RefSymbolScaleZ", "numReferencedObjects"});
    add(2, {"ID", "Absolute CoordinateX", "Absolute CoordinateY", "Absolute CoordinateZ", "Relative CoordinateX",
            "Relative CoordinateY", "Relative CoordinateZ", "__Space_ID", "Space_Building", "Space_RoomName",
            "Space_RoomNumber", "Poly_Name", "ControlPoint01X", "ControlPoint01Y", "__Version"});
    return list;
}

}  // namespace Norvaskel
