#pragma once
// The parameters of the host's tag label object ("Tag Label") that the module
// sets: its leader, its placement beside the tagged object and whether the
// document's defaults still apply to it. The host registers them, not a
// table of ours; the document's hidden defaults format repeats them.
#include "rvfc/RVParam.h"

namespace Norvaskel::TagLabelParam {

inline constexpr RVFC::RVParam<TXString> kHorizontalPosition{"Horizontal Position"};
inline constexpr RVFC::RVParam<TXString> kLeaderType{"Leader Type"};
inline constexpr RVFC::RVParam<bool> kCustomLeaderLength{"Custom Leader Length"};
inline constexpr RVFC::RVParam<double> kLeaderLength{"Leader Length"};
inline constexpr RVFC::RVParam<double> kLeaderRadius{"Leader Radius"};
inline constexpr RVFC::RVParam<double> kAssociationOffX{"AssociationOffX"};
inline constexpr RVFC::RVParam<double> kAssociationOffY{"AssociationOffY"};
inline constexpr RVFC::RVParam<double> kBezierLenFactor1{"BezierLenFactor1"};
inline constexpr RVFC::RVParam<double> kBezierLenFactor2{"BezierLenFactor2"};
inline constexpr RVFC::RVParam<double> kBezierOffset1{"BezierOffset1"};
inline constexpr RVFC::RVParam<double> kBezierOffset2{"BezierOffset2"};
inline constexpr RVFC::RVParam<double> kShoulderOffX{"ShoulderOffX"};
inline constexpr RVFC::RVParam<double> kShoulderOffY{"ShoulderOffY"};
inline constexpr RVFC::RVParam<bool> kIsForUpdate{"IsForUpdate"};
inline constexpr RVFC::RVParam<TXString> kSymbolName{"SymbolName"};

}  // namespace Norvaskel::TagLabelParam
