/*
 * Base dialog control: a host item ID linked to an RVDialog. Each query and change goes to the
 * host under the dialog's host ID, which is 0 while the control is unlinked. List browser event
 * arguments read their event details and drag description the same way.
 */
#include "rvfc/ui/RVControl.h"

#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVDialog.h"

namespace RVFC::RVUI {

bool RVListBrowserEventArgs::GetEventInfo(int32_t& kind, int32_t& row, int32_t& column) const {
    // Defaults are set first, so a failed call, or one with no dialog, leaves kind 0 and row and
    // column -1.
    kind = 0;
    row = column = -1;
    RVDialog* dialog = GetDialog();
    return dialog && gSDK->GetListBrowserEventInfo(dialog->GetHostDialogID(), GetItemID(), kind, row, column);
}

bool RVListBrowserEventArgs::GetDragDescription(RVListDrag& out) const {
    RVDialog* dialog = GetDialog();
    return dialog && gSDK->GetListDragDescription(dialog->GetHostDialogID(), GetItemID(), out);
}

int32_t RVControl::GetDialogID() const { return m_dialog ? m_dialog->GetHostDialogID() : 0; }

bool RVControl::CreateItem(RVDialog* dialog, const RVDialogItemDesc& desc) {
    // A dialog without a host ID is refused, and the control is linked only after the host has
    // created the item.
    if (!dialog || !dialog->GetHostDialogID()) return false;
    if (!gSDK->CreateDialogItem(dialog->GetHostDialogID(), desc)) return false;
    LinkToDialog(dialog);
    return true;
}

bool RVControl::SetHelpText(const TXString& text) {
    // Reports only whether the control is linked; the host call's result is not checked.
    if (!GetDialogID()) return false;
    gSDK->SetItemHelpText(GetDialogID(), m_itemId, text);
    return true;
}

void RVControl::SetEdgeBinding(bool left, bool right, bool top, bool bottom) {
    gSDK->SetItemEdgeBinding(GetDialogID(), m_itemId, left, right, top, bottom);
}

bool RVControl::SetSize(int16_t width, int16_t height) {
    return GetDialogID() && gSDK->SetControlSize(GetDialogID(), m_itemId, width, height);
}

void RVControl::Enable(bool enable) { gSDK->EnableItem(GetDialogID(), m_itemId, enable); }

bool RVControl::IsEnabled() const { return gSDK->IsItemEnabled(GetDialogID(), m_itemId); }

void RVControl::Show(bool show) { gSDK->ShowItem(GetDialogID(), m_itemId, show); }

bool RVControl::IsVisible() const { return gSDK->IsItemVisible(GetDialogID(), m_itemId); }

// Only state 1 counts as on, and SetOn writes 1 or 0.
bool RVControl::IsOn() const { return gSDK->GetItemState(GetDialogID(), m_itemId) == 1; }

void RVControl::SetOn(bool on) { gSDK->SetItemState(GetDialogID(), m_itemId, on ? 1 : 0); }

TXString RVControl::GetText() const { return gSDK->GetItemText(GetDialogID(), m_itemId); }

void RVControl::SetText(const TXString& text) { gSDK->SetItemText(GetDialogID(), m_itemId, text); }

}  // namespace RVFC::RVUI
