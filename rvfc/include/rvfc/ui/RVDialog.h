#pragma once
// A modal dialog: the module builds its window and items in
// CreateDialogLayout, the host runs it and delivers its events (setup, item
// events each followed by the update call, OK or Cancel, close), and
// RunDialog answers the item that ended it.
//
// A module dialog derives from this class (or RVUndoDialog), holds its
// controls as members with fixed item ids and answers the events through the
// RVControlsContainer operations: OnSetup (this base restores the window and
// remembered values, sets up child containers and transfers bound data, then
// calls OnAfterSetup), OnUpdateUI after setup and after every item event,
// OnDefaultButton/OnCancelButton, and OnClose (this base saves the window's
// position and size and the list column widths). Item events are forwarded
// to a handler table by deriving from RVHandlerTableDialog.
//
// Everything a dialog remembers is saved in the host's saved settings under
// its saved-settings category: the window under its name (the title when it
// has none), column widths under their keys, bound values under their
// remembered names.
#include <vector>

#include "rvfc/ui/RVControlsContainer.h"

namespace RVFC::RVUI {

class RVListBrowserCtrl;

class RVDialog : public RVControlsContainer {
public:
    RVDialog() : RVControlsContainer(0) {}
    ~RVDialog() override;

    // 0 when the layout failed, else the item that ended the dialog (1 OK, 2 Cancel).
    int32_t RunDialog(const TXString& contextHelp);
    virtual int32_t RunModal();
    virtual bool CreateDialogLayout() = 0;
    void OnDefineDataExchange() override = 0;

    void OnSetup() override;
    void OnClose() override;
    void OnDefaultButton() override;
    void OnCancelButton() override;

    // Asks the host for the window; false when the host reports no dialog.
    bool CreateDialog(const TXString& title, const TXString& okText, const TXString& cancelText, bool help,
                      bool widthResizable, bool heightResizable);
    void SetDefaultButtonHelpText(const TXString& text);
    void SetCancelButtonHelpText(const TXString& text);

    // Layout by control (the control is registered with the dialog) or by item id.
    bool PlaceBelow(RVControl& reference, RVControl& control, int16_t offsetX, int16_t offsetY);
    bool PlaceRight(RVControl& reference, RVControl& control, int16_t offsetX, int16_t offsetY);
    bool SetFirstLayoutItem(int32_t itemId);
    bool SetFirstGroupItem(int32_t groupId, int32_t itemId);
    bool SetBelowItem(int32_t referenceId, int32_t itemId, int16_t offsetX = 0, int16_t offsetY = 0);
    bool SetRightItem(int32_t referenceId, int32_t itemId, int16_t offsetX = 0, int16_t offsetY = 0);
    void RegisterControl(RVControl& control);
    RVControl* GetControlByID(int32_t itemId) const;
    RVListBrowserCtrl* GetListBrowserByID(int32_t itemId) const;

    // An item's event as the user's: members updated, the handlers of the
    // dialog and its children, then OnUpdateUI.
    void DispatchItemEvent(int32_t itemId, intptr_t data);

    void EnableItem(int32_t itemId, bool enable);
    void ShowItem(int32_t itemId, bool show);
    void EnableDefaultButton(bool enable) { EnableItem(RVDialogEvent::kOK, enable); }

    // With only a category, the dialog's title stands in for the name.
    void SetSavedSettingsKey(const TXString& category, const TXString& name);
    void SetSavedSettingsCategory(const TXString& category) { SetSavedSettingsKey(category, {}); }
    const TXString& GetSavedSettingsCategory() const { return m_category; }
    TXString GetSavedSettingsName() const { return m_name.IsEmpty() ? m_title : m_name; }
    // Texts under the dialog's category; false without a category.
    bool ReadSavedSetting(const TXString& key, TXString& value) const;
    bool WriteSavedSetting(const TXString& key, const TXString& value) const;

    int32_t GetHostDialogID() const { return m_dialogId; }
    // 1 or 2 once OK or Cancel was accepted and the run is ending; 0 while it goes on.
    int32_t GetEndingResult() const { return m_result; }
    const TXString& GetTitle() const { return m_title; }

private:
    static int32_t EventCallback(int32_t dialog, int32_t item, intptr_t data, void* context);
    int32_t HandleEvent(int32_t item, intptr_t data);
    bool Place(int32_t function, int32_t itemId, int32_t referenceId, int16_t offsetX, int16_t offsetY);

    int32_t m_dialogId = 0;
    bool m_ran = false;
    int32_t m_result = 0;
    TXString m_title;
    TXString m_category;
    TXString m_name;
    std::vector<RVControl*> m_controls;
};

}  // namespace RVFC::RVUI
