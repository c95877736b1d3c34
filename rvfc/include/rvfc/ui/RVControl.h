#pragma once
// A dialog item as the module sees it: a wrapper that knows its item id and,
// once created, its dialog. Every state it shows lives in the host.
#include <cstdint>

#include "HostSDK.h"

namespace RVFC::RVUI {

class RVDialog;

// One event the host's modal loop delivered for an item.
class RVDialogEventArgs {
public:
    RVDialogEventArgs(RVDialog* dialog, int32_t itemId, intptr_t data)
        : m_dialog(dialog), m_itemId(itemId), m_data(data) {}
    RVDialog* GetDialog() const { return m_dialog; }
    int32_t GetItemID() const { return m_itemId; }
    intptr_t GetData() const { return m_data; }

private:
    RVDialog* m_dialog;
    int32_t m_itemId;
    intptr_t m_data;
};

// A list-browser event (host dialog event -12760).
class RVListBrowserEventArgs : public RVDialogEventArgs {
public:
    using RVDialogEventArgs::RVDialogEventArgs;
    // Kind, row and column as the host reports them; false when the item is
    // no list browser.
    bool GetEventInfo(int32_t& kind, int32_t& row, int32_t& column) const;
    // The drag description the event carries; false when it carries none.
    bool GetDragDescription(RVListDrag& out) const;
};

class RVControl {
public:
    explicit RVControl(int32_t itemId) : m_itemId(itemId) {}
    virtual ~RVControl() = default;
    RVControl(const RVControl&) = delete;
    RVControl& operator=(const RVControl&) = delete;

    int32_t GetControlID() const { return m_itemId; }
    // The dialog the control was created in; null before.
    RVDialog* GetDialog() const { return m_dialog; }
    // The host's id of that dialog; 0 before.
    int32_t GetDialogID() const;

    bool SetHelpText(const TXString& text);
    void SetEdgeBinding(bool left, bool right, bool top, bool bottom);
    // Width and height in pixels; false when the host refuses the size.
    bool SetSize(int16_t width, int16_t height);
    void Enable(bool enable);
    bool IsEnabled() const;
    void Show(bool show);
    bool IsVisible() const;
    TXString GetText() const;
    void SetText(const TXString& text);

protected:
    // What the host needs for this control's item, before the control's own values.
    RVDialogItemDesc ItemDesc(RVDialogItemKind kind) const {
        RVDialogItemDesc desc;
        desc.item = m_itemId;
        desc.kind = kind;
        return desc;
    }
    // Creates the host item in `dialog` and links the control to it; false
    // when the dialog is missing or the host made no item.
    bool CreateItem(RVDialog* dialog, const RVDialogItemDesc& desc);
    void LinkToDialog(RVDialog* dialog) { m_dialog = dialog; }
    // On or off, for the controls that have a state.
    bool IsOn() const;
    void SetOn(bool on);

private:
    int32_t m_itemId;
    RVDialog* m_dialog = nullptr;
};

}  // namespace RVFC::RVUI
