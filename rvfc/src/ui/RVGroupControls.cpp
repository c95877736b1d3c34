/*
 * Creates group boxes, check and radio group boxes, tab panes and tab controls as dialog items.
 * The three group kinds share CreateGroup and differ only in item kind. The check and radio groups
 * expose their on state through IsOn and SetOn. A tab control gathers panes by their item ids and
 * reports or changes the selected pane through the host.
 */
#include "rvfc/ui/RVGroupControls.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVGroupBoxCtrl::CreateGroup(RVDialog* dialog, RVDialogItemKind kind, const TXString& title, bool framed) {
    RVDialogItemDesc desc = ItemDesc(kind);
    desc.text = title;
    // The framed choice travels in the item's flag slot.
    desc.flag = framed;
    return CreateItem(dialog, desc);
}

bool RVGroupBoxCtrl::Create(RVDialog* dialog, const TXString& title, bool framed) {
    return CreateGroup(dialog, RVDialogItemKind::GroupBox, title, framed);
}

bool RVCheckGroupBoxCtrl::Create(RVDialog* dialog, const TXString& title, bool framed) {
    return CreateGroup(dialog, RVDialogItemKind::CheckGroupBox, title, framed);
}

bool RVCheckGroupBoxCtrl::GetState() const { return IsOn(); }

void RVCheckGroupBoxCtrl::SetState(bool on) { SetOn(on); }

bool RVRadioGroupBoxCtrl::Create(RVDialog* dialog, const TXString& title, bool framed) {
    return CreateGroup(dialog, RVDialogItemKind::RadioGroupBox, title, framed);
}

bool RVRadioGroupBoxCtrl::GetState() const { return IsOn(); }

void RVRadioGroupBoxCtrl::SetState(bool on) { SetOn(on); }

bool RVTabPaneCtrl::Create(RVDialog* dialog, const TXString& title, bool flag) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::TabPane);
    desc.text = title;
    // The tab pane takes its title and flag the same way CreateGroup does, but with its own item
    // kind.
    desc.flag = flag;
    return CreateItem(dialog, desc);
}

bool RVTabCtrl::Create(RVDialog* dialog) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::TabControl);
    return CreateItem(dialog, desc);
}

bool RVTabCtrl::AddPane(RVTabPaneCtrl& pane) {
    // Only the pane's control id is passed to the host, and the pane object itself is not kept
    // here.
    return gSDK->AddTabPane(GetDialogID(), GetControlID(), pane.GetControlID());
}

int32_t RVTabCtrl::GetSelectedPaneIndex() const { return gSDK->GetSelectedTabPane(GetDialogID(), GetControlID()); }

// Selection is by pane index, the same value GetSelectedPaneIndex reports.
bool RVTabCtrl::SelectPaneIndex(int32_t index) { return gSDK->SelectTabPane(GetDialogID(), GetControlID(), index); }

}  // namespace RVFC::RVUI
