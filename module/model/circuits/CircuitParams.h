#pragma once
// The parameters of the electrical circuit:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::CircuitParam {

inline constexpr RVFC::RVParam<bool> kAutoAlignTag{"AutoAlignTag"};
inline constexpr RVFC::RVParam<int32_t> kTagAlignment{"TagAlignment"};
inline constexpr RVFC::RVParam<TXString> kTextHAlign{"TextHAlign"};
inline constexpr RVFC::RVParam<TXString> kTextVAlign{"TextVAlign"};
inline constexpr RVFC::RVParam<int32_t> kSystemID{"SystemID"};
inline constexpr RVFC::RVParam<bool> kRefreshControlpoints{"RefreshControlpoints"};

}  // namespace Norvaskel::CircuitParam
