#pragma once
// Lets the user tick, among the connectors of one discipline of a piece of
// equipment, those that are to join a system. Connectors that fit the
// system (its family or the discipline's undefined one, and in no system
// yet) are green, those in another system orange, the rest red. It changes
// nothing in the document.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "settings/MEPSystemRecord.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_ChooseConnector : public EntryDialog<CMEPSettingsDialog_ChooseConnector> {
public:
    CMEPSettingsDialog_ChooseConnector(std::vector<RVHandle> connectors, Norvaskel::Discipline discipline,
                                       Norvaskel::MEPSystemRecord system);

    // After OK the ticked connectors, in the order given.
    std::vector<RVHandle> GetChosenConnectors() const { return m_connectors; }
    int32_t GetFittingCount() const { return m_fitting; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static constexpr int32_t kList = 3;
    static constexpr int32_t kUseColumn = 0;

private:
    [[nodiscard]] bool IsUsed(int32_t row) const;

    std::vector<RVHandle> m_connectors;
    Norvaskel::Discipline m_discipline;
    Norvaskel::MEPSystemRecord m_system;
    int32_t m_noImage = -1;
    int32_t m_yesImage = -1;
    int32_t m_fitting = -1;
    RVListBrowserCtrl m_list{kList};
};

// The connectors the user chose in the dialog; none on a cancel.
std::vector<RVHandle> ChooseConnectorsInDialog(const std::vector<RVHandle>& connectors,
                                               Norvaskel::Discipline discipline,
                                               const Norvaskel::MEPSystemRecord& system);

}  // namespace RVFC::RVUI
