#pragma once
// Asks for one new connector association: a from-connector and a
// to-connector of the same kind that are not associated yet either way.
// The To choices follow the chosen from-connector and start again at "-".
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "dialogs/settings/ConnectorAssociationPair.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewAssociation : public EntryDialog<CMEPSettingsDialog_NewAssociation> {
public:
    CMEPSettingsDialog_NewAssociation(std::vector<RVHandle> connectors,
                                      std::vector<Norvaskel::AssociationPair> existing);

    // Both null until OK.
    Norvaskel::AssociationPair GetAssociation() const { return m_chosen; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;
    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewAssociation>& table);

    enum Item : int32_t { kFromLabel = 3, kFrom = 4, kToLabel = 5, kTo = 6 };

private:
    // Rebuilds the To choices, and the From choices too when asked.
    void FillConnectorChoices(bool withFrom);
    // The candidate a pull-down position (1 and up) stands for; -1 for "-"
    // or a position outside the list.
    static int32_t CandidateAt(int32_t position, size_t count);

    std::vector<RVHandle> m_fromCandidates;
    std::vector<Norvaskel::ConnectorKind> m_kinds;
    std::vector<RVHandle> m_toCandidates;
    std::vector<Norvaskel::AssociationPair> m_existing;
    Norvaskel::AssociationPair m_chosen;

    Captioned<RVPullDownMenuCtrl> m_from{kFrom};
    Captioned<RVPullDownMenuCtrl> m_to{kTo};
};

}  // namespace RVFC::RVUI
