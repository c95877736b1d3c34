#pragma once
// The module's own vocabulary: disciplines, connector kinds, component types
// and the popup choice sets of the routed components, as types. The integer
// codes are what documents, parameters and the component interfaces hold;
// they are converted here, and only where a record, a parameter or a host
// call needs the number. Also the codes of the smaller parameter values,
// with the caption keys that show them.
#include <cstdint>
#include <optional>
#include <type_traits>

namespace Norvaskel {

// The code a document, a parameter or a host call holds for the value.
template <class E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToCode(E value) { return static_cast<std::underlying_type_t<E>>(value); }

// The value of a stored code from `first` to `last`; none for a code outside.
template <class E>
constexpr std::optional<E> FromCodeBetween(int32_t code, E first, E last) {
    if (code < ToCode(first) || code > ToCode(last)) return std::nullopt;
    return static_cast<E>(code);
}

// A discipline, as settings, systems and component objects store its code.
enum class Discipline : int32_t {
    kNone = 0,  // no discipline; where a discipline filters, every one
    kPiping = 1,
    kDucting = 2,
    kCableCarrier = 3,
    kElectrical = 3,  // the same code: cable carriers belong to electrical
};

// The discipline of a stored code; none for a code outside 0 to 3.
constexpr std::optional<Discipline> DisciplineFromCode(int32_t code) {
    return FromCodeBetween(code, Discipline::kNone, Discipline::kElectrical);
}

// The kind of a connector object, in its own order: the order of the
// connector object types ("NK_ElectricalConnector" first), not that of the
// disciplines.
enum class ConnectorKind : int32_t {
    kElectrical = 0,
    kDuct = 1,
    kPipe = 2,
    kCableCarrier = 3,
    kNone = 4,
};

// The kind of a code; none for a code outside 0 to 4.
constexpr std::optional<ConnectorKind> ConnectorKindFromCode(int32_t code) {
    return FromCodeBetween(code, ConnectorKind::kElectrical, ConnectorKind::kNone);
}

// The discipline a connector of the kind serves: cable-carrier connectors
// serve electrical (the one code 3); kNone for kNone.
constexpr Discipline DisciplineOf(ConnectorKind kind) {
    switch (kind) {
        case ConnectorKind::kPipe:
            return Discipline::kPiping;
        case ConnectorKind::kDuct:
            return Discipline::kDucting;
        case ConnectorKind::kElectrical:
        case ConnectorKind::kCableCarrier:
            return Discipline::kElectrical;
        case ConnectorKind::kNone:
            break;
    }
    return Discipline::kNone;
}

// Kinds of routed component, as parameter "ComponentType" stores them; no
// kind 7.
enum class ComponentType : int32_t {
    kUnknown = 0,
    kSegment = 1,
    kSegmentGroup = 2,
    kFlexible = 3,
    kElbow = 4,
    kTransition = 5,
    kJunction = 6,
    kPlaceholder = 8,
};

// The type of a stored code; none for 7 and for a code outside 0 to 8.
constexpr std::optional<ComponentType> ComponentTypeFromCode(int32_t code) {
    if (code == 7) return std::nullopt;
    return FromCodeBetween(code, ComponentType::kUnknown, ComponentType::kPlaceholder);
}
// The type of a code read from a document as it stands, named or not:
// readers keep an unknown code so that it is reported and refused where the
// type matters, as before the code had a type.
constexpr ComponentType StoredComponentType(int32_t code) { return static_cast<ComponentType>(code); }

// The popup choice sets of the parameter tables of the routed components
// (duct, pipe and cable-carrier components and placeholders, insulation and
// lining objects) and of the point objects' "Type". A set id means something
// only within one object type's table; these types share this numbering.
enum class ChoiceSet : int16_t {
    kNone = 0,            // a parameter without fixed choices; ends a choice table
    kSectionShape = 128,  // SectionShape
    // Each object type's own kinds, listed by the type itself: the "Type" of
    // equipment, electrical devices and panels; duct families in duct
    // components and pipe component kinds in pipe components and
    // placeholders, where no parameter refers to it.
    kType = 129,
    kCableCarrierType = 130,  // CableCarrierType
    kDisplayMode = 133,       // DisplayMode
    kFlowState = 134,         // FlowState
    kConnectionType = 149,    // placeholders: tee or tap
    kComponentType = 150,     // ComponentType
};

// Choice set 128, captions in table "Global" indexed by the code.
namespace SectionShape {
constexpr int32_t kUnset = -1;
constexpr int32_t kRound = 0;
constexpr int32_t kRectangular = 1;
constexpr int32_t kOval = 2;
constexpr const char* kCaptionTable = "Global";
constexpr const char* kCaptionKeys[] = {"choice_Round", "param_Rectangular", "choice_Oval"};
}  // namespace SectionShape

// Choice set 134, captions in table "Global" indexed by the code.
namespace FlowState {
constexpr int32_t kUnknown = 0;
constexpr int32_t kLaminar = 1;
constexpr int32_t kTransition = 2;
constexpr int32_t kTurbulent = 3;
constexpr const char* kCaptionTable = "Global";
constexpr const char* kCaptionKeys[] = {"FlowState_Unknown", "FlowState_Laminar", "FlowState_Transition",
                                        "FlowState_Turbulent"};
}  // namespace FlowState

// Choice set 130, captions in table "CableCarrier" indexed by the code.
namespace CableCarrierType {
constexpr int32_t kTray = 0;
constexpr int32_t kLadder = 1;
constexpr int32_t kTrunking = 2;
constexpr int32_t kBasket = 3;
constexpr int32_t kConduit = 4;
constexpr const char* kCaptionTable = "CableCarrier";
constexpr const char* kCaptionKeys[] = {"CableTray", "CableLadder", "CableTrunking", "CableBasket", "CableConduit"};
}  // namespace CableCarrierType

// Which geometry a component draws. Choice set 133: the captions of plan and
// model are keys "1" and "2" of the host's file kHostCaptionFile, that of both
// is "param_Hybrid" of table "Global".
namespace DisplayMode {
constexpr int32_t kPlan = 0;
constexpr int32_t kModel = 1;
constexpr int32_t kBoth = 2;
constexpr const char* kHostCaptionFile = "Rerurevidez/Strings/2108 2D-3D Strings.rvstrings";
constexpr const char* kBothCaptionKey = "param_Hybrid";
}  // namespace DisplayMode

// Captions of the component types (choice set 150): table "MEPSettings"
// indexed by the code; placeholders have their own key.
namespace ComponentTypeCaption {
constexpr const char* kTable = "MEPSettings";
constexpr const char* kKeys[] = {"UnknownComponent",  "SegmentComponent", "SegmentGroupComponent",
                                 "FlexibleComponent", "ElbowComponent",   "TransitionComponent",
                                 "JunctionComponent"};
constexpr const char* kPlaceholderKey = "Placeholder";
}  // namespace ComponentTypeCaption

}  // namespace Norvaskel
