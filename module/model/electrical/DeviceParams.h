#pragma once
// The parameters of the electrical devices other than the panels (the typed devices, the generic device and the
// switch): each one's name and the type its value is read and written as, as the tables register them; a pop-up or
// radio parameter holds the text of its chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::DeviceParam {

inline constexpr RVFC::RVParam<int32_t> kSwitchID{"SwitchID"};

}  // namespace Norvaskel::DeviceParam
