#pragma once
// Asks for the name, percentage and additional load of one demand factor,
// new or edited. Only an empty name is refused. A row without an index gets
// a fresh one on OK (see CMEPSettingsDialog_NewCircuitBreakerSize).
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVTextControls.h"
#include "settings/ElectricalTables.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewDemandFactor : public EntryDialog<CMEPSettingsDialog_NewDemandFactor> {
public:
    enum Item : int32_t {
        kName = 4,
        kFactorCaption = 5,
        kFactor = 6,
        kAdditionalLoad = 8,
    };

    // `issued`: the highest index the table ever handed out.
    CMEPSettingsDialog_NewDemandFactor(Norvaskel::DemandFactor factor, std::vector<Norvaskel::DemandFactor> factors,
                                       int32_t issued = 0);

    // Valid after OK.
    Norvaskel::DemandFactor GetDemandFactor() const { return m_factor; }

    bool CreateDialogLayout() override;
    void OnDefaultButton() override;

private:
    Norvaskel::DemandFactor m_factor;
    std::vector<Norvaskel::DemandFactor> m_factors;
    int32_t m_issued;

    Captioned<RVEditTextCtrl> m_name{kName};
    Captioned<RVEditRealCtrl> m_factorField{kFactor};
    Captioned<RVEditRealCtrl> m_additionalLoad{kAdditionalLoad};
};

}  // namespace RVFC::RVUI
