#pragma once
// The parameters of the void:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::VoidParam {

inline constexpr RVFC::RVParam<TXString> kStrID{"strID"};
inline constexpr RVFC::RVParam<TXString> kDiscipline{"Discipline"};
inline constexpr RVFC::RVParam<bool> kCustomSettings{"CustomSettings"};
inline constexpr RVFC::RVParam<int32_t> kHost{"__Host"};
inline constexpr RVFC::RVParam<int32_t> kSource{"__Source"};
inline constexpr RVFC::RVParam<int32_t> kClipper{"__Clipper"};
inline constexpr RVFC::RVParam<TXString> kStatus{"Status"};
inline constexpr RVFC::RVParam<TXString> kPrevStatus{"__PrevStatus"};
inline constexpr RVFC::RVParam<bool> kCustomDimensions{"CustomDimensions"};
inline constexpr RVFC::RVParam<double> kGrossWidth{"GrossWidth"};
inline constexpr RVFC::RVParam<double> kGrossHeight{"GrossHeight"};
inline constexpr RVFC::RVParam<double> kNetWidth{"NetWidth"};
inline constexpr RVFC::RVParam<double> kNetHeight{"NetHeight"};
inline constexpr RVFC::RVParam<TXString> kDocumentIdentifier{"__DocumentIdentifier"};

}  // namespace Norvaskel::VoidParam
