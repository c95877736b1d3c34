#pragma once
// The sizes the module's dialogs share, so that captions and fields line up
// from one dialog to the next. Widths are in characters and heights in lines
// or rows, as the host takes them; a size only one layout uses stays with it.
#include <cstdint>

namespace Norvaskel::DialogSizes {

// A caption, or the field beside it.
constexpr int16_t kFieldWidth = 25;
// The wider caption column of the settings dialogs' tabs.
constexpr int16_t kCaptionWidth = 30;
// A settings tab's list of definitions, with its buttons below it.
constexpr int16_t kDefinitionListWidth = 130;
constexpr int16_t kDefinitionListHeight = 15;

}  // namespace Norvaskel::DialogSizes
