#pragma once
// What the host holds of a custom-drawn item: the drawing of its latest
// paint as a log of drawing calls, its scroll area, its latest event and
// whether it waits for a paint. Plain values, copied with the dialog.
#include <string>
#include <vector>

#include "RVColor.h"
#include "sdk/SDKCustomControls.h"

namespace StandIn {

struct DrawCall {
    enum class Kind { Clear, Line, Rect, Text, Image };
    Kind kind = Kind::Clear;
    // Line: from (x1, y1) to (x2, y2); rectangle: left, top, right, bottom;
    // text and image: their point in (x1, y1).
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    RVRGBColor color;
    TXString text;  // text: the text; image: its path
    RVDrawFont font;
    int32_t width = 0;  // image: its size
    int32_t height = 0;
};

struct CustomControlModel {
    std::vector<DrawCall> drawing;  // of the latest paint
    int32_t paints = 0;
    bool painting = false;
    bool paintPending = true;  // a new control is painted when the dialog shows
    RVCustomEventInfo lastEvent;
    RVScrollArea scroll;
    int32_t toolTips = -1;  // not set up
    // The host's symbol preview shown in the item, when set.
    bool symbolPreview = false;
    TXString symbolName;
    RVSymbolPreview preview;

    // The drawing calls of one kind, in the order drawn.
    std::vector<DrawCall> Calls(DrawCall::Kind kind) const;
};

// The latest paint of a control of the given size as an SVG picture; the
// scroll position is already in the drawn coordinates.
std::string CustomControlSvg(const CustomControlModel& control, int32_t width, int32_t height);

}  // namespace StandIn
