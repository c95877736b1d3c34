#pragma once
// The parameters of the class legend:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::ClassLegendParam {

inline constexpr RVFC::RVParam<double> kBarLength{"BarLength"};
inline constexpr RVFC::RVParam<double> kBarHeight{"BarHeight"};
inline constexpr RVFC::RVParam<double> kRowHeight{"RowHeight"};
inline constexpr RVFC::RVParam<double> kMargin{"Margin"};
inline constexpr RVFC::RVParam<bool> kShowFrame{"ShowFrame"};
inline constexpr RVFC::RVParam<bool> kUseDescription{"UseDescription"};
inline constexpr RVFC::RVParam<TXString> kFilter{"Filter"};
inline constexpr RVFC::RVParam<TXString> kTextPosition{"TextPosition"};
inline constexpr RVFC::RVParam<bool> kManageClasses{"__ManageClasses"};

}  // namespace Norvaskel::ClassLegendParam
