#pragma once
// A control that holds others (the dialog, group boxes, tab panes): it
// receives the dialog's events, places its items, and moves the values of
// bound controls to and from members (data exchange), optionally remembering
// them in the host's saved settings under a name.
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

// A dialog class's handlers for one item: each is called with (dialog, item
// id, event data) and may be empty.
template <class TDialog>
struct CDialogEventHandlers {
    using ControlHandler = void (*)(TDialog* dialog, int32_t itemId, RVDialogEventArgs& args);
    using ListBrowserHandler = void (*)(TDialog* dialog, int32_t itemId, RVListBrowserEventArgs& args);
    ControlHandler controlHandler = nullptr;
    ListBrowserHandler listBrowserHandler = nullptr;
};

template <class TDialog>
using CDialogEventHandlerTable = std::map<int32_t, CDialogEventHandlers<TDialog>>;

class RVControlsContainer : public RVControl {
public:
    using RVControl::RVControl;

    // On a dialog: the control becomes the first item of the layout; on a
    // group box or tab pane: the first item inside it.
    bool PlaceFirst(RVControl& control);
    // Children receive the events of the dialog this container belongs to.
    void AddChildContainer(RVControlsContainer& child);

    // Events, in the host SDK's slot order.
    virtual void OnSetup();
    virtual void OnClose() {}
    virtual void OnAfterSetup() {}
    virtual void OnUpdateUI();
    virtual void OnDefineDataExchange() {}
    virtual void OnDefaultButton();
    virtual void OnCancelButton() {}
    virtual void DispatchListBrowserEvent(int32_t itemId, RVListBrowserEventArgs& args);
    virtual void DispatchControlEvent(int32_t itemId, RVDialogEventArgs& args);

    // Data exchange: true moves members into the controls, false the controls
    // into the members; children follow.
    void UpdateData(bool toControls);
    void AddCheckBinding(int32_t itemId, bool* member, const TXString& rememberedName = {});
    void AddRadioBinding(int32_t itemId, bool* member, const TXString& rememberedName = {});
    void AddRealBinding(int32_t itemId, double* member, int32_t editKind, const TXString& rememberedName = {});
    void AddIntegerBinding(int32_t itemId, int32_t* member, const TXString& rememberedName = {});
    void AddTextBinding(int32_t itemId, TXString* member, const TXString& rememberedName = {});
    // The chosen item's text of a pull-down menu.
    void AddPullDownTextBinding(int32_t itemId, TXString* member, const TXString& rememberedName = {});

protected:
    const std::vector<RVControlsContainer*>& Children() const { return m_children; }

    // The handler table of TDialog, made by `build` the first time it is asked
    // for (on the first dispatched event), then kept for the object's life.
    template <class TDialog>
    CDialogEventHandlerTable<TDialog>& EventHandlers(void (*build)(CDialogEventHandlerTable<TDialog>&)) {
        if (!m_handlerTable || *m_handlerType != typeid(TDialog)) {
            auto table = std::make_shared<CDialogEventHandlerTable<TDialog>>();
            if (build) build(*table);
            m_handlerTable = table;
            m_handlerType = &typeid(TDialog);
        }
        return *std::static_pointer_cast<CDialogEventHandlerTable<TDialog>>(m_handlerTable);
    }
    template <class TDialog>
    void DispatchThroughTable(TDialog* dialog, void (*build)(CDialogEventHandlerTable<TDialog>&), int32_t itemId,
                              RVDialogEventArgs& args) {
        auto& table = EventHandlers<TDialog>(build);
        const auto it = table.find(itemId);
        if (it != table.end() && it->second.controlHandler) it->second.controlHandler(dialog, itemId, args);
    }
    template <class TDialog>
    void DispatchThroughTable(TDialog* dialog, void (*build)(CDialogEventHandlerTable<TDialog>&), int32_t itemId,
                              RVListBrowserEventArgs& args) {
        auto& table = EventHandlers<TDialog>(build);
        const auto it = table.find(itemId);
        if (it != table.end() && it->second.listBrowserHandler) it->second.listBrowserHandler(dialog, itemId, args);
    }
    bool HasEventHandlerTable() const { return m_handlerTable != nullptr; }

    // Remembered values of this container's bindings, read at setup and
    // written on OK.
    void LoadRememberedValues();
    void SaveRememberedValues();

private:
    struct Binding {
        enum class Kind { Check, Radio, Real, Integer, Text, PullDownText };
        Kind kind;
        int32_t itemId;
        void* member;
        int32_t editKind;
        TXString rememberedName;
    };
    void AddBinding(Binding binding);
    void Transfer(const Binding& binding, bool toControl);

    std::vector<RVControlsContainer*> m_children;
    std::vector<Binding> m_bindings;
    std::shared_ptr<void> m_handlerTable;
    const std::type_info* m_handlerType = nullptr;
};

}  // namespace RVFC::RVUI
