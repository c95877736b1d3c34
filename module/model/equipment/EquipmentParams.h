#pragma once
// The parameters of the equipment: duct and pipe accessories, mechanical equipment, plumbing fixtures and air
// terminals: each one's name and the type its value is read and written as, as the tables register them; a pop-up or
// radio parameter holds the text of its chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::EquipmentParam {

inline constexpr RVFC::RVParam<TXString> kDuctGroupID{"DuctGroupID"};
inline constexpr RVFC::RVParam<TXString> kAirFlowType{"AirFlowType"};
inline constexpr RVFC::RVParam<bool> kArrowLeft{"Arrow_Left"};
inline constexpr RVFC::RVParam<bool> kArrowTop{"Arrow_Top"};
inline constexpr RVFC::RVParam<bool> kArrowBottom{"Arrow_Bottom"};
inline constexpr RVFC::RVParam<bool> kArrowRight{"Arrow_Right"};
inline constexpr RVFC::RVParam<double> kArrowOffset{"Arrow_Offset"};
inline constexpr RVFC::RVParam<double> kArrowLength{"Arrow_Length"};

}  // namespace Norvaskel::EquipmentParam
