#pragma once
// The parameters of the host's space object ("Space") that the module reads
// to tell which room an object stands in. The host registers them, not a
// table of ours: the names and types are the host's.
#include "rvfc/RVParam.h"

namespace Norvaskel::SpaceParam {

// The room's name as chosen from the host's list; "Custom" when the user typed
// his own, which is then in kCustomName.
inline constexpr RVFC::RVParam<TXString> kName{"11_Name"};
inline constexpr RVFC::RVParam<TXString> kCustomName{"Name"};
inline constexpr RVFC::RVParam<TXString> kNameDisplay{"11_NameDisplay"};
inline constexpr RVFC::RVParam<TXString> kNumber{"Number"};
inline constexpr RVFC::RVParam<TXString> kBuilding{"11_Building"};
inline constexpr RVFC::RVParam<double> kNetHeight{"11_Net Height"};

}  // namespace Norvaskel::SpaceParam
