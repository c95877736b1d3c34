#pragma once
// Edits one floor-heating correction factor: name, description and factor.
// The caller puts the result into its list; the list goes to the shared
// ";"-separated table file when the piping settings are confirmed. So what
// that file could not keep is refused here, where the user can still mend
// it: an empty name, a ";" or line break in the name or description (it
// would split the row), and a factor of 0 or below (the file's reader drops
// such a row, so it would vanish at the next load).
#include <cstdint>

#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/FloorHeating.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewCorrectionFactor : public RVHandlerTableDialog<CMEPSettingsDialog_NewCorrectionFactor> {
public:
    enum Item : int32_t {
        kNameLabel = 3,
        kName = 4,
        kDescriptionLabel = 5,
        kDescription = 6,
        kFactorLabel = 7,
        kFactor = 8,
    };

    // A default factor (index -1, factor 1) to add one; a copy to edit one.
    explicit CMEPSettingsDialog_NewCorrectionFactor(Norvaskel::CorrectionFactor factor);

    // Valid after OK; the index as it came.
    Norvaskel::CorrectionFactor GetCorrectionFactor() const { return m_factor; }

    bool CreateDialogLayout() override;
    void OnSetup() override { RVDialog::OnSetup(); }
    void OnAfterSetup() override { RVDialog::OnAfterSetup(); }
    void OnUpdateUI() override { RVDialog::OnUpdateUI(); }
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;

private:
    Norvaskel::CorrectionFactor m_factor;

    RVStaticTextCtrl m_nameLabel{kNameLabel};
    RVEditTextCtrl m_name{kName};
    RVStaticTextCtrl m_descriptionLabel{kDescriptionLabel};
    RVEditTextCtrl m_description{kDescription};
    RVStaticTextCtrl m_factorLabel{kFactorLabel};
    RVEditRealCtrl m_factorField{kFactor};
};

}  // namespace RVFC::RVUI
