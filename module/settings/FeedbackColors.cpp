/*
 * Builds each feedback colour as a fresh RGB value from fixed channel constants; no state is
 * shared between calls.
 */
#include "settings/FeedbackColors.h"

namespace Norvaskel {

RVRGBColor RedColor() { return {0xFF00, 0x0000, 0x0000}; }
RVRGBColor YellowColor() { return {0xFB00, 0xF300, 0x0500}; }
RVRGBColor GreenColor() { return {0x0000, 0x8000, 0x0012}; }
RVRGBColor WhiteColor() { return {0xFF00, 0xFF00, 0xFF00}; }
RVRGBColor GreyColor() { return {0x8800, 0x8800, 0x8800}; }

}  // namespace Norvaskel
