#pragma once
// Asks for the name, demand factor and load type of one load classification,
// new or edited. The demand factor is chosen among the held factors and
// stored by its index; with none chosen the classification names none (-1).
// The index stays as it came: a new row gets one when its table is saved.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/ElectricalTables.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewLoadClassification : public EntryDialog<CMEPSettingsDialog_NewLoadClassification> {
public:
    enum Item : int32_t {
        kName = 4,
        kDemandFactor = 6,
        kLoadType = 8,
    };

    CMEPSettingsDialog_NewLoadClassification(Norvaskel::LoadClassification classification,
                                             std::vector<Norvaskel::DemandFactor> demandFactors);

    // Valid after OK.
    Norvaskel::LoadClassification GetLoadClassification() const { return m_classification; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefaultButton() override;

private:
    Norvaskel::LoadClassification m_classification;
    std::vector<Norvaskel::DemandFactor> m_demandFactors;

    Captioned<RVEditTextCtrl> m_name{kName};
    Captioned<RVPullDownMenuCtrl> m_demandFactor{kDemandFactor};
    Captioned<RVPullDownMenuCtrl> m_loadType{kLoadType};
};

}  // namespace RVFC::RVUI
