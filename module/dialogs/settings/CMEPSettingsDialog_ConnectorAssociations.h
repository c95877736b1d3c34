#pragma once
// Lists the associations that start at the connectors of one object and lets
// the user add and remove them. Each change is written at once to both
// connectors, as one undo step, so an Undo takes back both ends together;
// there is no Cancel. Associations whose target is gone are left out of the
// list but stay stored.
#include <cstdint>
#include <vector>

#include "dialogs/settings/ConnectorAssociationPair.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_ConnectorAssociations : public EntryDialog<CMEPSettingsDialog_ConnectorAssociations> {
public:
    explicit CMEPSettingsDialog_ConnectorAssociations(RVHandle object);

    // Fails for a null object.
    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_ConnectorAssociations>& table);

    virtual void OnButton(int32_t itemId);
    virtual void FillList();
    const std::vector<Norvaskel::AssociationPair>& GetPairs() const { return m_pairs; }

    enum Item : int32_t { kList = 4, kAdd = 5, kEdit = 6, kRemove = 8 };

private:
    // Writes or removes the pair on both ends in one undo step.
    void Store(const Norvaskel::AssociationPair& pair, bool add) const;

    RVHandle m_object;
    std::vector<RVHandle> m_connectors;
    std::vector<Norvaskel::AssociationPair> m_pairs;

    RVListBrowserCtrl m_list{kList};
    RVImageButtonCtrl m_add{kAdd};
    RVImageButtonCtrl m_edit{kEdit};
    RVImageButtonCtrl m_remove{kRemove};
};

// Runs the dialog for the object; nothing for a null handle.
void RunConnectorAssociationsDialog(RVHandle object);

}  // namespace RVFC::RVUI
