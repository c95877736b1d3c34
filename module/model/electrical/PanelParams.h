#pragma once
// The parameters of the electrical panels: branch panel, switchboard and data panel:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::PanelParam {

inline constexpr RVFC::RVParam<int32_t> kPanelID{"PanelID"};
inline constexpr RVFC::RVParam<bool> kLimitCircuits{"LimitCircuits"};
inline constexpr RVFC::RVParam<int32_t> kMaxCircuits{"MaxCircuits"};
inline constexpr RVFC::RVParam<TXString> kPanelName{"PanelName"};
inline constexpr RVFC::RVParam<TXString> kDistributionSystem{"DistributionSystem"};

}  // namespace Norvaskel::PanelParam
