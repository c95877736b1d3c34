#pragma once
// The parameters of the symbol object:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::SymbolObjectParam {

inline constexpr RVFC::RVParam<TXString> kCustomField1{"CustomField1"};
inline constexpr RVFC::RVParam<TXString> kCustomField2{"CustomField2"};
inline constexpr RVFC::RVParam<TXString> kReference{"Reference"};
inline constexpr RVFC::RVParam<int32_t> kNumReferencedObjects{"numReferencedObjects"};
inline constexpr RVFC::RVParam<double> kAbsoluteCoordinateX{"Absolute CoordinateX"};
inline constexpr RVFC::RVParam<double> kAbsoluteCoordinateY{"Absolute CoordinateY"};
inline constexpr RVFC::RVParam<double> kAbsoluteCoordinateZ{"Absolute CoordinateZ"};
inline constexpr RVFC::RVParam<double> kRelativeCoordinateX{"Relative CoordinateX"};
inline constexpr RVFC::RVParam<double> kRelativeCoordinateY{"Relative CoordinateY"};
inline constexpr RVFC::RVParam<double> kRelativeCoordinateZ{"Relative CoordinateZ"};
inline constexpr RVFC::RVParam<TXString> kReferenceSymbol{"ReferenceSymbol"};
inline constexpr RVFC::RVParam<TXString> kReferenceSymbolScale{"ReferenceSymbolScale"};
inline constexpr RVFC::RVParam<double> kRefSymbolScaleX{"RefSymbolScaleX"};
inline constexpr RVFC::RVParam<double> kRefSymbolScaleY{"RefSymbolScaleY"};
inline constexpr RVFC::RVParam<double> kRefSymbolScaleZ{"RefSymbolScaleZ"};
inline constexpr RVFC::RVParam<bool> kShowLabelSymbol{"ShowLabelSymbol"};
inline constexpr RVFC::RVParam<bool> kShowLabelSymbolLeader{"ShowLabelSymbolLeader"};
inline constexpr RVFC::RVParam<bool> kShiftLabelSymbol{"ShiftLabelSymbol"};
inline constexpr RVFC::RVParam<TXString> kSpaceID{"__Space_ID"};
inline constexpr RVFC::RVParam<TXString> kSpaceBuilding{"Space_Building"};
inline constexpr RVFC::RVParam<TXString> kSpaceRoomName{"Space_RoomName"};
inline constexpr RVFC::RVParam<TXString> kSpaceRoomNumber{"Space_RoomNumber"};
inline constexpr RVFC::RVParam<TXString> kPolyName{"Poly_Name"};
inline constexpr RVFC::RVParam<TXString> kTest{"test"};

}  // namespace Norvaskel::SymbolObjectParam
