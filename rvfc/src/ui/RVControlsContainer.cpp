/*
 * Base for dialogs and control groups. It holds child containers and bindings, each tying a host
 * item ID to a member variable of a given kind, optionally remembered under a setting name.
 * OnSetup runs the children first, then lets the container declare its bindings, loads remembered
 * values into the members and pushes every member to its control. The default button pulls every
 * control back into its member and saves remembered values, children included. Children are kept
 * as raw pointers, so each must outlive its container.
 */
#include "rvfc/ui/RVControlsContainer.h"

#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVDialog.h"

namespace RVFC::RVUI {

// A container that is itself the dialog places into the top-level layout; any other container
// places into the group its own control ID names. The control is registered only after placement
// succeeds.
bool RVControlsContainer::PlaceFirst(RVControl& control) {
    RVDialog* dialog = GetDialog();
    if (!dialog) return false;
    const bool placed = dialog == this ? dialog->SetFirstLayoutItem(control.GetControlID())
                                       : dialog->SetFirstGroupItem(GetControlID(), control.GetControlID());
    if (!placed) return false;
    dialog->RegisterControl(control);
    return true;
}

// There is no duplicate check, so a child added twice is set up, updated and saved twice.
void RVControlsContainer::AddChildContainer(RVControlsContainer& child) { m_children.push_back(&child); }

void RVControlsContainer::OnSetup() {
    // Children are set up first, so their bindings and remembered values are already in place when
    // the parent's OnDefineDataExchange runs.
    for (RVControlsContainer* child : m_children) child->OnSetup();
    // Bindings must be declared here, before remembered values load and members are pushed to
    // controls, or they miss both steps.
    OnDefineDataExchange();
    LoadRememberedValues();
    for (const Binding& binding : m_bindings) Transfer(binding, true);
    OnAfterSetup();
}

void RVControlsContainer::OnUpdateUI() {
    for (RVControlsContainer* child : m_children) child->OnUpdateUI();
}

void RVControlsContainer::OnDefaultButton() {
    // Controls are pulled into members before saving; otherwise the saved settings would hold the
    // values from setup.
    UpdateData(false);
    SaveRememberedValues();
}

// Do-nothing defaults for containers that handle no events.
void RVControlsContainer::DispatchListBrowserEvent(int32_t, RVListBrowserEventArgs&) {}
void RVControlsContainer::DispatchControlEvent(int32_t, RVDialogEventArgs&) {}

// true pushes members to controls and false pulls controls into members, first for this container
// and then for each child.
void RVControlsContainer::UpdateData(bool toControls) {
    for (const Binding& binding : m_bindings) Transfer(binding, toControls);
    for (RVControlsContainer* child : m_children) child->UpdateData(toControls);
}

// member is stored untyped and cast by kind, so it must point at the type its kind names: bool for
// Check and Radio, double for Real, int32_t for Integer, and TXString for Text and PullDownText.
void RVControlsContainer::AddBinding(Binding binding) { m_bindings.push_back(std::move(binding)); }

void RVControlsContainer::AddCheckBinding(int32_t itemId, bool* member, const TXString& rememberedName) {
    AddBinding({Binding::Kind::Check, itemId, member, 0, rememberedName});
}
void RVControlsContainer::AddRadioBinding(int32_t itemId, bool* member, const TXString& rememberedName) {
    AddBinding({Binding::Kind::Radio, itemId, member, 0, rememberedName});
}
void RVControlsContainer::AddRealBinding(int32_t itemId, double* member, int32_t editKind,
                                         const TXString& rememberedName) {
    AddBinding({Binding::Kind::Real, itemId, member, editKind, rememberedName});
}
void RVControlsContainer::AddIntegerBinding(int32_t itemId, int32_t* member, const TXString& rememberedName) {
    AddBinding({Binding::Kind::Integer, itemId, member, 0, rememberedName});
}
void RVControlsContainer::AddTextBinding(int32_t itemId, TXString* member, const TXString& rememberedName) {
    AddBinding({Binding::Kind::Text, itemId, member, 0, rememberedName});
}
void RVControlsContainer::AddPullDownTextBinding(int32_t itemId, TXString* member, const TXString& rememberedName) {
    AddBinding({Binding::Kind::PullDownText, itemId, member, 0, rememberedName});
}

void RVControlsContainer::Transfer(const Binding& binding, bool toControl) {
    HostSDK* sdk = gSDK;
    const int32_t dialog = GetDialogID();
    // With no host dialog ID or no member pointer, the binding is skipped in both directions.
    if (!dialog || !binding.member) return;
    const int32_t item = binding.itemId;
    switch (binding.kind) {
        case Binding::Kind::Check:
        case Binding::Kind::Radio: {
            bool& value = *static_cast<bool*>(binding.member);
            if (toControl)
                sdk->SetItemState(dialog, item, value ? 1 : 0);
            else
                value = sdk->GetItemState(dialog, item) == 1;
            break;
        }
        case Binding::Kind::Real: {
            double& value = *static_cast<double*>(binding.member);
            if (toControl)
                sdk->SetItemReal(dialog, item, value, binding.editKind);
            else
                value = sdk->GetItemReal(dialog, item, binding.editKind);
            break;
        }
        case Binding::Kind::Integer: {
            int32_t& value = *static_cast<int32_t*>(binding.member);
            if (toControl)
                sdk->SetItemInteger(dialog, item, value);
            else
                value = static_cast<int32_t>(sdk->GetItemInteger(dialog, item));
            break;
        }
        case Binding::Kind::Text: {
            TXString& value = *static_cast<TXString*>(binding.member);
            if (toControl)
                sdk->SetItemText(dialog, item, value);
            else
                value = sdk->GetItemText(dialog, item);
            break;
        }
        case Binding::Kind::PullDownText: {
            TXString& value = *static_cast<TXString*>(binding.member);
            // Pushing selects the menu entry whose text matches; pulling reads the item's text.
            if (toControl)
                sdk->SelectMenuItemByText(dialog, item, value);
            else
                value = sdk->GetItemText(dialog, item);
            break;
        }
    }
}

// Covers only this container's bindings; each child loads its own during its OnSetup.
void RVControlsContainer::LoadRememberedValues() {
    RVDialog* dialog = GetDialog();
    if (!dialog) return;
    for (const Binding& binding : m_bindings) {
        TXString text;
        // A binding with no setting name, or whose setting is not found, keeps its member's
        // current value.
        if (binding.rememberedName.IsEmpty() || !dialog->ReadSavedSetting(binding.rememberedName, text)) continue;
        switch (binding.kind) {
            // Any nonzero integer text reads as true, matching the 1 or 0 that
            // SaveRememberedValues writes.
            case Binding::Kind::Check:
            case Binding::Kind::Radio:
                *static_cast<bool*>(binding.member) = text.ToInteger() != 0;
                break;
            case Binding::Kind::Real:
                *static_cast<double*>(binding.member) = text.ToReal();
                break;
            case Binding::Kind::Integer:
                *static_cast<int32_t*>(binding.member) = static_cast<int32_t>(text.ToInteger());
                break;
            case Binding::Kind::Text:
            case Binding::Kind::PullDownText:
                *static_cast<TXString*>(binding.member) = text;
                break;
        }
    }
}

void RVControlsContainer::SaveRememberedValues() {
    RVDialog* dialog = GetDialog();
    for (const Binding& binding : m_bindings) {
        if (!dialog || binding.rememberedName.IsEmpty()) continue;
        TXString text;
        switch (binding.kind) {
            case Binding::Kind::Check:
            case Binding::Kind::Radio:
                text = TXString::FromInteger(*static_cast<bool*>(binding.member) ? 1 : 0);
                break;
            case Binding::Kind::Real:
                text = TXString::FromReal(*static_cast<double*>(binding.member), 10);
                break;
            case Binding::Kind::Integer:
                text = TXString::FromInteger(*static_cast<int32_t*>(binding.member));
                break;
            case Binding::Kind::Text:
            case Binding::Kind::PullDownText:
                text = *static_cast<TXString*>(binding.member);
                break;
        }
        // Written for every named binding, even when the text is empty.
        dialog->WriteSavedSetting(binding.rememberedName, text);
    }
    for (RVControlsContainer* child : m_children) child->SaveRememberedValues();
}

}  // namespace RVFC::RVUI
