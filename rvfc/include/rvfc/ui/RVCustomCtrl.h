#pragma once
// A dialog item the module draws itself. The host asks it to paint (OnPaint
// with a drawing context valid for that paint only) and hands it mouse and
// key input; Refresh asks for a new paint. The overridable operations are
// in the host SDK's slot order. Left button down, up and double-click are
// passed to the dialog as the item's event unless a control overrides them.
#include "RVColor.h"
#include "rvfc/ui/RVControl.h"
#include "sdk/SDKCustomControls.h"

namespace RVFC::RVUI {

// Draws into one custom control during one paint, with the current pen
// (lines and texts), brush (filled rectangles) and font.
class RVDrawContext {
public:
    RVDrawContext(int32_t dialog, int32_t item) : m_dialog(dialog), m_item(item) {}
    void SetPen(const RVRGBColor& color) { m_pen = color; }
    void SetBrush(const RVRGBColor& color) { m_brush = color; }
    void SetFont(const RVDrawFont& font) { m_font = font; }
    // The whole control blank.
    void Clear();
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The text's left end on its base line at (x, y).
    void DrawText(int32_t x, int32_t y, const TXString& text);
    // The image's top left at (x, y); false when the host cannot find it.
    bool DrawImage(const TXString& path, int32_t x, int32_t y);

private:
    int32_t m_dialog;
    int32_t m_item;
    RVRGBColor m_pen;
    RVRGBColor m_brush;
    RVDrawFont m_font;
};

class RVCustomCtrl : public RVControl {
public:
    // The second argument is the host's control style, passed through.
    RVCustomCtrl(int32_t itemId, int32_t style) : RVControl(itemId), m_style(style) {}

    // Width and height in pixels.
    bool Create(RVDialog* dialog, int16_t width, int16_t height);

    virtual void OnAttached() {}
    virtual void OnPaint(RVDrawContext& /*context*/) {}
    virtual void OnAfterPaint() {}
    virtual void OnMouseMove(int32_t /*x*/, int32_t /*y*/) {}
    virtual void OnLeftButtonDown(int32_t x, int32_t y);
    virtual void OnLeftButtonUp(int32_t x, int32_t y);
    virtual void OnLeftButtonDoubleClick(int32_t x, int32_t y);
    // Flags are the host's (0 none); steps are whole wheel steps, positive
    // away from the user.
    virtual void OnMouseWheel(int32_t /*x*/, int32_t /*y*/, int32_t /*flags*/, int32_t /*steps*/) {}
    virtual void OnKeyDown(int32_t /*key*/) {}
    virtual void OnKeyUp(int32_t /*key*/) {}
    virtual void OnCharacter(int32_t /*key*/) {}

    // Asks the host for a paint once the current event is handled.
    void Refresh();
    bool GetClientSize(int32_t& width, int32_t& height) const;
    bool GetScrollArea(RVScrollArea& out) const;
    bool SetScrollArea(const RVScrollArea& area);
    void SetUpToolTips(int32_t kind);
    int32_t GetStyle() const { return m_style; }

    // Called by the dialog for the host's event of this item.
    void HandleHostEvent();

private:
    // The base's answer to a click: the dialog gets the item's event.
    void NotifyDialog();

    int32_t m_style;
};

}  // namespace RVFC::RVUI
