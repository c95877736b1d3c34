#pragma once
// The parameters of the guideline:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::GuidelineParam {

inline constexpr RVFC::RVParam<TXString> kAxis{"Axis"};
inline constexpr RVFC::RVParam<double> kAxisLength{"AxisLength"};
inline constexpr RVFC::RVParam<TXString> kXClass{"XClass"};
inline constexpr RVFC::RVParam<TXString> kYClass{"YClass"};
inline constexpr RVFC::RVParam<TXString> kZClass{"ZClass"};

}  // namespace Norvaskel::GuidelineParam
