#pragma once
// The colours tools and lists use for feedback.
#include "RVColor.h"

namespace Norvaskel {

// An object the system tool would take out of its system; placeholder drags.
RVRGBColor RedColor();
// Equipment the system tool cannot add; placeholder drags and tool.
RVRGBColor YellowColor();
// Objects a tool would take; the objects the void manager shows.
RVRGBColor GreenColor();
// Text of the current row in the path manager list.
RVRGBColor WhiteColor();
// Text of the other rows there.
RVRGBColor GreyColor();

}  // namespace Norvaskel
