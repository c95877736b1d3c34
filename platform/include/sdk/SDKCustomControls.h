#pragma once
// Dialog items the module draws itself (custom controls) and the host's
// symbol preview. The host sends a custom control its events through the
// dialog's event handler: the item's id with the event data
// RVCustomEvent::kData; the control then asks what happened with
// GetCustomControlEvent. Drawing calls work only while the host has asked
// the control to paint (event kind kPaint) and are refused otherwise.
// Coordinates are control pixels, x to the right, y downwards.
#include <cstdint>

#include "RVColor.h"
#include "TXString.h"
#include "sdk/SDKDialogs.h"

namespace RVCustomEvent {
// The event data of every custom-control event.
constexpr int32_t kData = -12790;
}  // namespace RVCustomEvent

enum class RVCustomEventKind : int32_t {
    None,
    Paint,
    MouseMove,
    LeftDown,
    LeftUp,
    LeftDoubleClick,
    MouseWheel,  // `wheelDelta` in the host's units, 120 per step, positive away from the user
    KeyDown,
    KeyUp,
    Character,
};

struct RVCustomEventInfo {
    RVCustomEventKind kind = RVCustomEventKind::None;
    int32_t x = 0;
    int32_t y = 0;
    int32_t wheelDelta = 0;
    int32_t key = 0;
};

// What a control's content measures and where the visible part of it lies:
// the content size, the scroll position (the content point shown at the
// control's top left), and the line and page steps of each direction.
struct RVScrollArea {
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t lineX = 1;
    int32_t lineY = 1;
    int32_t pageX = 1;
    int32_t pageY = 1;
    friend bool operator==(const RVScrollArea&, const RVScrollArea&) = default;
};

struct RVDrawFont {
    TXString name;
    int16_t size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const RVDrawFont&, const RVDrawFont&) = default;
};

// How the host's symbol preview shows a symbol definition in an item: the
// preview's size in pixels and the host's six view values, passed through
// (view, render mode, projection, scale mode, margin, flags).
struct RVSymbolPreview {
    int32_t width = 0;
    int32_t height = 0;
    int32_t values[6] = {-1, 2, 0, 1, 2, 0};
};

class SDKCustomControls {
public:
    // The latest event of a custom control; false for an item that is none.
    virtual bool GetCustomControlEvent(int32_t dialog, int32_t item, RVCustomEventInfo& out) = 0;
    // Asks for a paint; the host paints once the current event is handled.
    virtual void RefreshCustomControl(int32_t dialog, int32_t item) = 0;
    virtual bool GetCustomControlClientSize(int32_t dialog, int32_t item, int32_t& width, int32_t& height) = 0;
    virtual bool GetCustomControlScrollArea(int32_t dialog, int32_t item, RVScrollArea& out) = 0;
    // The position is kept within the content: never below 0, never past
    // the content's size less the control's. A new position asks for a paint.
    virtual bool SetCustomControlScrollArea(int32_t dialog, int32_t item, const RVScrollArea& area) = 0;
    // Tool tips of the control: 0 the host's own.
    virtual void SetUpCustomControlToolTips(int32_t dialog, int32_t item, int32_t kind) = 0;

    // Drawing, while painting only.
    virtual bool ClearCustomControl(int32_t dialog, int32_t item) = 0;
    virtual bool DrawCustomLine(int32_t dialog, int32_t item, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                const RVRGBColor& color) = 0;
    virtual bool FillCustomRect(int32_t dialog, int32_t item, const RVDialogRect& rect, const RVRGBColor& color) = 0;
    // The text's left end on its base line at (x, y).
    virtual bool DrawCustomText(int32_t dialog, int32_t item, int32_t x, int32_t y, const TXString& text,
                                const RVDrawFont& font, const RVRGBColor& color) = 0;
    // The image's top left corner at (x, y); false when the image cannot be found.
    virtual bool DrawCustomImage(int32_t dialog, int32_t item, const TXString& path, int32_t x, int32_t y) = 0;

    // The host's symbol preview in a custom control: the named definition of
    // the document drawn as `preview` says; an empty name shows nothing.
    virtual bool SetSymbolPreviewControl(int32_t dialog, int32_t item, const TXString& symbolName,
                                         const RVSymbolPreview& preview) = 0;

protected:
    ~SDKCustomControls() = default;
};
