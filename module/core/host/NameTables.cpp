/*
 * Turns the module's small codes into display texts: some come from localized resource tables,
 * others are fixed English names, and connector kinds map to image paths. Codes are range-checked
 * before any array is indexed, and most functions give the empty text for a code out of range.
 */
#include "core/host/NameTables.h"

#include <array>

#include "core/kinds/Components.h"
#include "core/kinds/Placeholders.h"

namespace Norvaskel {
namespace {

// One row per component type: a localized key used when no discipline is given, and fixed names
// for the three disciplines.
struct ComponentTypeNames {
    ComponentType type;
    const char* key;  // discipline 0, table "MEPSettings"
    const char* piping;
    const char* ducting;
    const char* cableCarrier;
};

// Searched in order by GetComponentTypeName; the flexible row has no cable-carrier name, so that
// combination gives the empty text.
constexpr std::array<ComponentTypeNames, 6> kComponentTypes{{
    {ComponentType::kSegment, "SegmentComponent", "Pipe Segment", "Duct Segment", "Cable Carrier Segment"},
    {ComponentType::kSegmentGroup, "SegmentGroupComponent", "Pipe Segment Group", "Duct Segment Group",
     "Cable Carrier Segment Group"},
    {ComponentType::kFlexible, "FlexibleComponent", Kinds::PipeFlexibleSegment::kName,
     Kinds::DuctFlexibleSegment::kName, ""},
    {ComponentType::kElbow, "ElbowComponent", "Pipe Elbow", "Duct Elbow", "Cable Carrier Elbow"},
    {ComponentType::kTransition, "TransitionComponent", "Pipe Transition", "Duct Transition",
     "Cable Carrier Transition"},
    {ComponentType::kJunction, "JunctionComponent", "Pipe Junction", "Duct Junction", "Cable Carrier Junction"},
}};

TXString Localized(const char* table, const char* key) { return TXString::LoadLocalized(table, key); }

// The caption of a code from a table of keys indexed by the code; empty for
// a code outside the table.
template <size_t N>
TXString CaptionOfCode(const char* table, const char* const (&keys)[N], int32_t code) {
    // N is taken from the array's own size, so the bound always matches the key table; for
    // example, code 3 in a table of three keys gives the empty text.
    return code >= 0 && static_cast<size_t>(code) < N ? Localized(table, keys[code]) : TXString();
}

}  // namespace

TXString GetComponentTypeName(Discipline discipline, ComponentType componentType) {
    // Rejects any discipline whose code DisciplineFromCode does not accept, which also keeps the
    // later index into kPlaceholders in range.
    if (!DisciplineFromCode(ToCode(discipline))) return {};
    if (componentType == ComponentType::kUnknown) return Localized("MEPSettings", "UnKnownComponent");
    if (componentType == ComponentType::kPlaceholder) {
        static constexpr std::array<const char*, 4> kPlaceholders{"Placeholder", Kinds::PipePlaceholder::kName,
                                                                  Kinds::DuctPlaceholder::kName,
                                                                  Kinds::CableCarrierPlaceholder::kName};
        // Only the no-discipline placeholder is localized; the others return the placeholder
        // kind's name as it is, picked by the discipline's code.
        return discipline == Discipline::kNone ? Localized("MEPSettings", kPlaceholders[0])
                                               : TXString(kPlaceholders[static_cast<size_t>(ToCode(discipline))]);
    }
    for (const ComponentTypeNames& names : kComponentTypes) {
        if (names.type != componentType) continue;
        // Any discipline other than none, piping and ducting falls to the cable-carrier name; for
        // example, ducting with kElbow gives "Duct Elbow".
        switch (discipline) {
            case Discipline::kNone:
                return Localized("MEPSettings", names.key);
            case Discipline::kPiping:
                return names.piping;
            case Discipline::kDucting:
                return names.ducting;
            default:
                return names.cableCarrier;
        }
    }
    // Reached for a type that has no row in kComponentTypes.
    return {};
}

TXString GetConnectorKindName(ConnectorKind connectorKind) {
    switch (connectorKind) {
        case ConnectorKind::kElectrical:
            return Localized("ElectricalConnector", "localized_name");
        case ConnectorKind::kDuct:
            return Localized("DuctConnector", "localized_name");
        case ConnectorKind::kPipe:
            return Localized("PipeConnector", "localized_name");
        // Cable-carrier connectors have their own object and name.
        case ConnectorKind::kCableCarrier:
            return Localized("CableCarrierConnector", "localized_name");
        // Every kind not listed above shows the localized choice_None caption.
        default:
            return Localized("Global", "choice_None");
    }
}

TXString GetShapeName(int32_t shape) {
    return CaptionOfCode(SectionShape::kCaptionTable, SectionShape::kCaptionKeys, shape);
}

TXString GetNominalSizeLabel(int32_t shape) {
    // Shape 0 is labelled with a diameter and shapes 1 and 2 with a width; any other shape gets a
    // fixed, unlocalized text.
    switch (shape) {
        case 0:
            return Localized("Global", "param_NominalDiameter");
        case 1:
        case 2:
            return Localized("Global", "param_NominalWidth");
        default:
            return "Unkown";
    }
}

TXString GetFlowDirectionName(int32_t flowDirection) {
    static constexpr const char* kKeys[] = {"FlowDirection_In", "FlowDirection_Out", "FlowDirection_Bi"};
    // Code 0 is in, 1 is out and 2 is both ways; any other code gives the empty text.
    return CaptionOfCode("Global", kKeys, flowDirection);
}

TXString GetDisciplineName(Discipline discipline) {
    // In the order of the codes.
    static constexpr std::array<const char*, 4> kNames{"UnKnown", "Piping", "Ducting", "Electrical"};
    // Fixed English names, not localized; a discipline code that is not accepted gives the empty
    // text.
    return DisciplineFromCode(ToCode(discipline)) ? TXString(kNames[static_cast<size_t>(ToCode(discipline))])
                                                  : TXString();
}

TXString BoolToText(bool value) { return value ? "True" : "False"; }

TXString GetControlPointImagePath(ConnectorKind connectorKind, bool assigned) {
    // In the order of the kinds.
    static constexpr std::array<const char*, 4> kNames{"Electrical", "Ducting", "Piping", "CableCarrier"};
    const auto code = static_cast<size_t>(ToCode(connectorKind));
    // Kind codes past the table give no path; for example, kind code 2 with assigned set gives
    // "Norvaskel/Images/Controlpoints/ControlPoint_Piping_Assigned.png".
    if (code >= kNames.size()) return {};
    return TXString("Norvaskel/Images/Controlpoints/ControlPoint_") + kNames[code] +
           (assigned ? "_Assigned.png" : ".png");
}

}  // namespace Norvaskel
