#pragma once
// The parameters of the duct, pipe and cable-carrier placeholders:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::PlaceholderParam {

inline constexpr RVFC::RVParam<TXString> kConnectionType{"ConnectionType"};

}  // namespace Norvaskel::PlaceholderParam
