#pragma once
// Lists the operating areas of one object and lets the user add, edit,
// duplicate, remove and switch them on and off. It works on a copy and
// writes the list back to the object on OK only, in one undo step.
#include <cstdint>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "settings/OperatingAreas.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_ManageOA : public EntryDialog<CMEPSettingsDialog_ManageOA> {
public:
    // A null object makes no dialog: RunDialog answers 0.
    explicit CMEPSettingsDialog_ManageOA(RVHandle object);

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_ManageOA>& table);

    enum Item : int32_t { kList = 4, kAdd = 5, kEdit = 6, kDuplicate = 7, kRemove = 8 };
    static constexpr int32_t kActiveColumn = 1;

protected:
    virtual void OnListEvent(RVListBrowserEventArgs& args);
    virtual void OnButton(int32_t itemId);

private:
    void FillList();
    // The selected row, the last one when several are; -1 for none.
    [[nodiscard]] int32_t SelectedArea() const;

    RVHandle m_object;
    Norvaskel::OperatingAreaList m_areas;
    int32_t m_noImage = -1;
    int32_t m_yesImage = -1;

    RVListBrowserCtrl m_list{kList};
    RVImageButtonCtrl m_add{kAdd};
    RVImageButtonCtrl m_edit{kEdit};
    RVImageButtonCtrl m_duplicate{kDuplicate};
    RVImageButtonCtrl m_remove{kRemove};
};

}  // namespace RVFC::RVUI
