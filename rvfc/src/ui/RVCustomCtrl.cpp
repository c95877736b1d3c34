/*
 * Wraps a host-drawn custom control and the drawing calls made on it. The owning dialog forwards
 * each host event for this item to HandleHostEvent. That method fetches the event record, builds
 * an RVDrawContext for paint events and sends mouse and key events to the virtual handlers. The
 * left-button handlers pass the click back to the dialog through NotifyDialog. The control's own
 * host calls first check that a dialog id is set, so calls made before the control exists do
 * nothing or report failure.
 */
#include "rvfc/ui/RVCustomCtrl.h"

#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVDialog.h"

namespace RVFC::RVUI {

void RVDrawContext::Clear() { gSDK->ClearCustomControl(m_dialog, m_item); }

// Lines use the context's current pen, FillRect uses its brush, and DrawText uses both its font
// and its pen.
void RVDrawContext::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    gSDK->DrawCustomLine(m_dialog, m_item, x1, y1, x2, y2, m_pen);
}

void RVDrawContext::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The edges go into the rectangle in the same left, top, right, bottom order as the arguments.
    gSDK->FillCustomRect(m_dialog, m_item, RVDialogRect{left, top, right, bottom}, m_brush);
}

void RVDrawContext::DrawText(int32_t x, int32_t y, const TXString& text) {
    gSDK->DrawCustomText(m_dialog, m_item, x, y, text, m_font, m_pen);
}

bool RVDrawContext::DrawImage(const TXString& path, int32_t x, int32_t y) {
    return gSDK->DrawCustomImage(m_dialog, m_item, path, x, y);
}

bool RVCustomCtrl::Create(RVDialog* dialog, int16_t width, int16_t height) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::CustomControl);
    desc.width = width;
    desc.height = height;
    // The style member travels to the host in the item's integer slot.
    desc.integer = m_style;
    if (!CreateItem(dialog, desc)) return false;
    // The dialog hands the control its events by item id.
    dialog->RegisterControl(*this);
    return true;
}

// All three left-button handlers ignore the position and only forward the click to the dialog, so
// an override that does not call the base drops that forwarding.
void RVCustomCtrl::OnLeftButtonDown(int32_t /*x*/, int32_t /*y*/) { NotifyDialog(); }
void RVCustomCtrl::OnLeftButtonUp(int32_t /*x*/, int32_t /*y*/) { NotifyDialog(); }
void RVCustomCtrl::OnLeftButtonDoubleClick(int32_t /*x*/, int32_t /*y*/) { NotifyDialog(); }

void RVCustomCtrl::Refresh() {
    if (GetDialogID()) gSDK->RefreshCustomControl(GetDialogID(), GetControlID());
}

bool RVCustomCtrl::GetClientSize(int32_t& width, int32_t& height) const {
    // Both sizes are zeroed first, so a missing dialog or a failed host call leaves the result at
    // 0 by 0.
    width = height = 0;
    return GetDialogID() && gSDK->GetCustomControlClientSize(GetDialogID(), GetControlID(), width, height);
}

bool RVCustomCtrl::GetScrollArea(RVScrollArea& out) const {
    out = {};
    return GetDialogID() && gSDK->GetCustomControlScrollArea(GetDialogID(), GetControlID(), out);
}

bool RVCustomCtrl::SetScrollArea(const RVScrollArea& area) {
    return GetDialogID() && gSDK->SetCustomControlScrollArea(GetDialogID(), GetControlID(), area);
}

void RVCustomCtrl::SetUpToolTips(int32_t kind) {
    if (GetDialogID()) gSDK->SetUpCustomControlToolTips(GetDialogID(), GetControlID(), kind);
}

void RVCustomCtrl::HandleHostEvent() {
    RVCustomEventInfo event;
    // An event the host cannot supply is dropped before any handler runs.
    if (!GetDialogID() || !gSDK->GetCustomControlEvent(GetDialogID(), GetControlID(), event)) return;
    switch (event.kind) {
        case RVCustomEventKind::Paint: {
            // A fresh context is built for each paint, and OnAfterPaint runs only after OnPaint
            // has returned.
            RVDrawContext context(GetDialogID(), GetControlID());
            OnPaint(context);
            OnAfterPaint();
            break;
        }
        case RVCustomEventKind::MouseMove:
            OnMouseMove(event.x, event.y);
            break;
        case RVCustomEventKind::LeftDown:
            OnLeftButtonDown(event.x, event.y);
            break;
        case RVCustomEventKind::LeftUp:
            OnLeftButtonUp(event.x, event.y);
            break;
        case RVCustomEventKind::LeftDoubleClick:
            OnLeftButtonDoubleClick(event.x, event.y);
            break;
        case RVCustomEventKind::MouseWheel:
            // The horizontal amount is always 0. The vertical one is the delta divided by 120 with
            // integer truncation, so 240 gives 2, -120 gives -1 and 60 gives 0.
            OnMouseWheel(event.x, event.y, 0, event.wheelDelta / 120);
            break;
        case RVCustomEventKind::KeyDown:
            OnKeyDown(event.key);
            break;
        case RVCustomEventKind::KeyUp:
            OnKeyUp(event.key);
            break;
        case RVCustomEventKind::Character:
            OnCharacter(event.key);
            break;
        case RVCustomEventKind::None:
            break;
    }
}

void RVCustomCtrl::NotifyDialog() {
    // Data 0 sends the click down the dialog's ordinary control-event path rather than back into
    // HandleHostEvent, which the dialog keeps for the custom-event data value.
    if (RVDialog* dialog = GetDialog()) dialog->DispatchItemEvent(GetControlID(), 0);
}

}  // namespace RVFC::RVUI
