#pragma once
// The commands of a component's context menu: select the connected run
// upwards or downwards, reverse the path, spread the height difference
// evenly, or apply a slope the user enters. The path commands are each one
// undo step; the selections change no drawing data and record nothing.
//
// The slope dialog's cancel changes nothing.
#include <cstdint>

#include "sdk/SDKTypes.h"

namespace Norvaskel {

enum class ComponentContextCommand : int32_t {
    kSelectUpwards,
    kSelectDownwards,
    kReverseDirection,
    kDivideSlope,
    kApplySlope,
};

void RunComponentContextCommand(ComponentContextCommand command, RVHandle component);

}  // namespace Norvaskel
