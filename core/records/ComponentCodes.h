#pragma once
// Codes shared by the records of routed components, with the popup choice
// sets and caption keys that show them.
#include <cstdint>

namespace Norvaskel {

namespace Discipline {
constexpr int32_t kNone = 0;
constexpr int32_t kPiping = 1;
constexpr int32_t kDucting = 2;
constexpr int32_t kCableCarrier = 3;
constexpr int32_t kElectrical = 3;  // the same code: cable carriers belong to electrical
}  // namespace Discipline

// Choice set 128, captions in table "Global" indexed by the code.
namespace SectionShape {
constexpr int32_t kUnset = -1;
constexpr int32_t kRound = 0;
constexpr int32_t kRectangular = 1;
constexpr int32_t kOval = 2;
constexpr int32_t kChoiceSet = 128;
constexpr const char* kCaptionTable = "Global";
constexpr const char* kCaptionKeys[] = {"choice_Round", "param_Rectangular", "choice_Oval"};
}  // namespace SectionShape

// Choice set 134, captions in table "Global" indexed by the code.
namespace FlowState {
constexpr int32_t kUnknown = 0;
constexpr int32_t kLaminar = 1;
constexpr int32_t kTransition = 2;
constexpr int32_t kTurbulent = 3;
constexpr int32_t kChoiceSet = 134;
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
constexpr int32_t kChoiceSet = 130;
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
constexpr int32_t kChoiceSet = 133;
constexpr const char* kHostCaptionFile = "Rerurevidez/Strings/2108 2D-3D Strings.rvstrings";
constexpr const char* kBothCaptionKey = "param_Hybrid";
}  // namespace DisplayMode

// Kinds of component; choice set 150, captions in table "MEPSettings"
// indexed by the code.
namespace ComponentType {
constexpr int32_t kUnknown = 0;
constexpr int32_t kSegment = 1;
constexpr int32_t kSegmentGroup = 2;
constexpr int32_t kFlexible = 3;
constexpr int32_t kElbow = 4;
constexpr int32_t kTransition = 5;
constexpr int32_t kJunction = 6;
constexpr int32_t kPlaceholder = 8;  // no kind 7
constexpr int32_t kChoiceSet = 150;
constexpr const char* kCaptionTable = "MEPSettings";
constexpr const char* kCaptionKeys[] = {"UnknownComponent",  "SegmentComponent", "SegmentGroupComponent",
                                        "FlexibleComponent", "ElbowComponent",   "TransitionComponent",
                                        "JunctionComponent"};
constexpr const char* kPlaceholderCaptionKey = "Placeholder";
}  // namespace ComponentType

}  // namespace Norvaskel
