/*
 * Runs a modal host dialog and routes its events to registered controls. CreateDialog asks the
 * host callback for a window id, and the layout calls place items relative to each other and
 * register them. RunModal builds the layout and hands EventCallback to the host, with this object
 * as context. HandleEvent binds custom controls on setup, maps OK and Cancel to m_result, sends
 * custom-control events to the control itself and sends everything else through DispatchItemEvent.
 * When a saved-settings category is set, OnSetup restores and OnClose stores the window bounds and
 * list column widths.
 */
#include "rvfc/ui/RVDialog.h"

#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVCustomCtrl.h"
#include "rvfc/ui/RVListBrowserCtrl.h"

namespace RVFC::RVUI {

RVDialog::~RVDialog() {
    // A window whose layout failed never ran; the host still holds it.
    if (m_dialogId && !m_ran) gSDK->DisposeDialog(m_dialogId);
}

int32_t RVDialog::RunDialog(const TXString&) { return RunModal(); }

int32_t RVDialog::RunModal() {
    // A failed layout or a missing window returns 0 without running, so m_ran stays false and the
    // destructor releases the window.
    if (!CreateDialogLayout() || !m_dialogId) return 0;
    // The result is reset so that a value from an earlier run is not returned before a button sets
    // it.
    m_result = 0;
    m_ran = true;
    return gSDK->RunModalDialog(m_dialogId, &RVDialog::EventCallback, this);
}

// context is the RVDialog passed in by RunModal, and the first parameter is ignored.
int32_t RVDialog::EventCallback(int32_t, int32_t item, intptr_t data, void* context) {
    return static_cast<RVDialog*>(context)->HandleEvent(item, data);
}

int32_t RVDialog::HandleEvent(int32_t item, intptr_t data) {
    switch (item) {
        case RVDialogEvent::kSetup:
            // Custom controls are bound to their items when the window is set up.
            for (RVControl* control : m_controls)
                if (auto* custom = dynamic_cast<RVCustomCtrl*>(control)) custom->OnAttached();
            OnSetup();
            OnUpdateUI();
            break;
        case RVDialogEvent::kClose:
            OnClose();
            break;
        case RVDialogEvent::kOK:
            OnDefaultButton();
            break;
        case RVDialogEvent::kCancel:
            OnCancelButton();
            break;
        default:
            // A custom control answers its own events; it passes clicks on
            // to the dialog itself.
            if (data == RVCustomEvent::kData) {
                // An id with no registered control, or one that is not a custom control, makes the
                // cast yield null, and the event is dropped.
                if (auto* custom = dynamic_cast<RVCustomCtrl*>(GetControlByID(item))) custom->HandleHostEvent();
                break;
            }
            DispatchItemEvent(item, data);
            break;
    }
    // Every event returns the current result, which stays 0 until OK or Cancel sets kOK or
    // kCancel.
    return m_result;
}

void RVDialog::DispatchItemEvent(int32_t item, intptr_t data) {
    // The members see what the user changed before any handler runs.
    UpdateData(false);
    // List-browser events and other item events take separate dispatch paths, first on this dialog
    // and then on each child container.
    if (data == RVDialogEvent::kListBrowser) {
        RVListBrowserEventArgs args(this, item, data);
        DispatchListBrowserEvent(item, args);
        for (RVControlsContainer* child : Children()) child->DispatchListBrowserEvent(item, args);
    } else {
        RVDialogEventArgs args(this, item, data);
        DispatchControlEvent(item, args);
        for (RVControlsContainer* child : Children()) child->DispatchControlEvent(item, args);
    }
    // OnUpdateUI runs after every handler so that enabled and shown states follow the new values.
    OnUpdateUI();
}

bool RVDialog::CreateDialog(const TXString& title, const TXString& okText, const TXString& cancelText, bool help,
                            bool widthResizable, bool heightResizable) {
    HostCallback* callback = GetHostCallback();
    if (!callback) return false;
    HostCallback::CreateDialogBlock block;
    // The block holds the caller's strings by address, so they need to stay alive only for the
    // Call below.
    block.title = &title;
    block.okText = &okText;
    block.cancelText = &cancelText;
    block.help = help;
    block.widthResizable = widthResizable;
    block.heightResizable = heightResizable;
    const bool resizable = widthResizable || heightResizable;
    // Either resizable direction selects the resizable creation request.
    callback->Call(resizable ? HostCallback::kCreateResizableDialog : HostCallback::kCreateDialog, &block);
    // A zero dialog leaves m_dialogId unchanged, and the method reports failure.
    if (!block.dialog) return false;
    m_dialogId = block.dialog;
    m_title = title;
    LinkToDialog(this);
    return true;
}

void RVDialog::SetDefaultButtonHelpText(const TXString& text) {
    gSDK->SetItemHelpText(m_dialogId, RVDialogEvent::kOK, text);
}

void RVDialog::SetCancelButtonHelpText(const TXString& text) {
    gSDK->SetItemHelpText(m_dialogId, RVDialogEvent::kCancel, text);
}

bool RVDialog::Place(int32_t function, int32_t itemId, int32_t referenceId, int16_t offsetX, int16_t offsetY) {
    HostCallback* callback = GetHostCallback();
    if (!callback || !m_dialogId) return false;
    HostCallback::LayoutBlock block{m_dialogId, itemId, referenceId, offsetX, offsetY};
    // The host call signals success by returning 0.
    return callback->Call(function, &block) == 0;
}

// The first item takes no reference and no offset.
bool RVDialog::SetFirstLayoutItem(int32_t itemId) { return Place(HostCallback::kSetFirstLayoutItem, itemId, 0, 0, 0); }

bool RVDialog::SetFirstGroupItem(int32_t groupId, int32_t itemId) {
    // The group id is passed in the reference slot.
    return Place(HostCallback::kSetFirstGroupItem, itemId, groupId, 0, 0);
}

bool RVDialog::SetBelowItem(int32_t referenceId, int32_t itemId, int16_t offsetX, int16_t offsetY) {
    return Place(HostCallback::kSetBelowItem, itemId, referenceId, offsetX, offsetY);
}

bool RVDialog::SetRightItem(int32_t referenceId, int32_t itemId, int16_t offsetX, int16_t offsetY) {
    return Place(HostCallback::kSetRightItem, itemId, referenceId, offsetX, offsetY);
}

bool RVDialog::PlaceBelow(RVControl& reference, RVControl& control, int16_t offsetX, int16_t offsetY) {
    if (!SetBelowItem(reference.GetControlID(), control.GetControlID(), offsetX, offsetY)) return false;
    // Only a control placed successfully is registered, so a failed placement leaves it unknown to
    // event routing.
    RegisterControl(control);
    return true;
}

bool RVDialog::PlaceRight(RVControl& reference, RVControl& control, int16_t offsetX, int16_t offsetY) {
    if (!SetRightItem(reference.GetControlID(), control.GetControlID(), offsetX, offsetY)) return false;
    RegisterControl(control);
    return true;
}

void RVDialog::RegisterControl(RVControl& control) {
    // Registration is idempotent: a control that is already listed, for example one added by
    // Create and again by PlaceBelow, is not added twice.
    for (RVControl* known : m_controls)
        if (known == &control) return;
    m_controls.push_back(&control);
}

RVControl* RVDialog::GetControlByID(int32_t itemId) const {
    // A linear search: with duplicate ids the first registered control wins, and an unknown id
    // gives null.
    for (RVControl* control : m_controls)
        if (control->GetControlID() == itemId) return control;
    return nullptr;
}

RVListBrowserCtrl* RVDialog::GetListBrowserByID(int32_t itemId) const {
    return dynamic_cast<RVListBrowserCtrl*>(GetControlByID(itemId));
}

void RVDialog::EnableItem(int32_t itemId, bool enable) { gSDK->EnableItem(m_dialogId, itemId, enable); }

void RVDialog::ShowItem(int32_t itemId, bool show) { gSDK->ShowItem(m_dialogId, itemId, show); }

void RVDialog::SetSavedSettingsKey(const TXString& category, const TXString& name) {
    m_category = category;
    m_name = name;
}

bool RVDialog::ReadSavedSetting(const TXString& key, TXString& value) const {
    value.Clear();
    // With no category set, nothing is read and the value stays empty.
    return !m_category.IsEmpty() && gSDK->ReadSavedSetting(m_category, key, value);
}

bool RVDialog::WriteSavedSetting(const TXString& key, const TXString& value) const {
    return !m_category.IsEmpty() && gSDK->WriteSavedSetting(m_category, key, value);
}

void RVDialog::OnSetup() {
    // The window comes back where and as large as the user left it.
    TXString saved;
    if (ReadSavedSetting(GetSavedSettingsName(), saved)) {
        // The stored text holds four space-separated integers (left, top, right, bottom) as
        // OnClose writes them, e.g. "40 60 640 460". Any other number of parts is ignored and the
        // host's bounds stay.
        const std::vector<TXString> parts = saved.Split(' ');
        if (parts.size() == 4) {
            const RVDialogRect bounds{
                static_cast<int32_t>(parts[0].ToInteger()), static_cast<int32_t>(parts[1].ToInteger()),
                static_cast<int32_t>(parts[2].ToInteger()), static_cast<int32_t>(parts[3].ToInteger())};
            gSDK->SetDialogBounds(m_dialogId, bounds);
        }
    }
    // The base setup runs after the saved bounds are applied.
    RVControlsContainer::OnSetup();
}

void RVDialog::OnClose() {
    RVDialogRect bounds;
    // Nothing is saved, neither bounds nor column widths, when no category is set or the host
    // cannot report the bounds.
    if (m_category.IsEmpty() || !gSDK->GetDialogBounds(m_dialogId, bounds)) return;
    TXString text;
    for (int32_t value : {bounds.left, bounds.top, bounds.right, bounds.bottom}) {
        if (!text.IsEmpty()) text += " ";
        text += TXString::FromInteger(value);
    }
    WriteSavedSetting(GetSavedSettingsName(), text);
    // Each list browser then stores its own column widths under its own keys.
    for (RVControl* control : m_controls)
        if (const auto* list = dynamic_cast<const RVListBrowserCtrl*>(control)) list->SaveColumnWidths();
}

void RVDialog::OnDefaultButton() {
    RVControlsContainer::OnDefaultButton();
    // The base handler runs before the result is set, so it still sees the earlier m_result.
    m_result = RVDialogEvent::kOK;
}

void RVDialog::OnCancelButton() {
    RVControlsContainer::OnCancelButton();
    m_result = RVDialogEvent::kCancel;
}

}  // namespace RVFC::RVUI
