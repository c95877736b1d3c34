#pragma once
// Items that hold others: group boxes (plain, with a check box, with a radio
// button) and tab panes in a tab control.
#include "rvfc/ui/RVControlsContainer.h"

namespace RVFC::RVUI {

class RVGroupBoxCtrl : public RVControlsContainer {
public:
    using RVControlsContainer::RVControlsContainer;
    virtual bool Create(RVDialog* dialog, const TXString& title, bool framed);

protected:
    bool CreateGroup(RVDialog* dialog, RVDialogItemKind kind, const TXString& title, bool framed);
};

class RVCheckGroupBoxCtrl : public RVGroupBoxCtrl {
public:
    using RVGroupBoxCtrl::RVGroupBoxCtrl;
    bool Create(RVDialog* dialog, const TXString& title, bool framed) override;
    bool GetState() const;
    void SetState(bool on);
};

class RVRadioGroupBoxCtrl : public RVGroupBoxCtrl {
public:
    using RVGroupBoxCtrl::RVGroupBoxCtrl;
    bool Create(RVDialog* dialog, const TXString& title, bool framed) override;
    bool GetState() const;
    void SetState(bool on);
};

class RVTabPaneCtrl : public RVControlsContainer {
public:
    using RVControlsContainer::RVControlsContainer;
    virtual bool Create(RVDialog* dialog, const TXString& title, bool flag);
};

class RVTabCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog);
    bool AddPane(RVTabPaneCtrl& pane);
    // Index of the shown pane in the order added; -1 for none.
    int32_t GetSelectedPaneIndex() const;
    bool SelectPaneIndex(int32_t index);
};

}  // namespace RVFC::RVUI
