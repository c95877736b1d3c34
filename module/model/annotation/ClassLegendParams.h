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
// The corners of the legend's frame, spelt as the legend has always stored
// them.
inline constexpr RVFC::RVParam<double> kControlPoint01X{"CONTROLPOINT01X"};
inline constexpr RVFC::RVParam<double> kControlPoint01Y{"CONTROLPOINT01Y"};
inline constexpr RVFC::RVParam<double> kControlPoint02X{"CONTROLPOINT02X"};
inline constexpr RVFC::RVParam<double> kControlPoint02Y{"CONTROLPOINT02Y"};

}  // namespace Norvaskel::ClassLegendParam
