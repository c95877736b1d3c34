#pragma once
// The objects the void generation can cross without the kernel: a
// placeholder as the straight run the module's own void-type provider builds
// its body from (its outer section carried along the first segment of its
// path), and a wall as the layer between its two faces.
#include <optional>

#include "RVCOM.h"
#include "sdk/SDKTypes.h"
#include "voids/RunCrossing.h"

namespace Norvaskel {

// The module's own void-type provider, the one that serves placeholders.
inline constexpr RVGUID kPlaceholderVoidTypeID = RVGUID::Parse("{5D5A5A4F-73D2-4F37-A113-0EF7DE665176}");

// None for anything that is no placeholder, or one without length or
// section.
std::optional<StraightRun> PlaceholderRun(RVHandle object);
// None for anything that is no wall, or a wall placed other than level (its
// faces would not stand upright).
std::optional<HostLayer> WallLayerOf(RVHandle object);

}  // namespace Norvaskel
