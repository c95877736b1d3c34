#pragma once
// Edits one floor-heating correction factor: name, description and factor.
// The caller puts the result into its list; the list goes to the shared
// ";"-separated table file when the piping settings are confirmed. So what
// that file could not keep is refused here, where the user can still mend
// it: an empty name, a ";" or line break in the name or description (it
// would split the row), and a factor of 0 or below (the file's reader drops
// such a row, so it would vanish at the next load).
#include <cstdint>

#include "rvfc/ui/RVTextControls.h"
#include "settings/FloorHeating.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewCorrectionFactor : public EntryDialog<CMEPSettingsDialog_NewCorrectionFactor> {
public:
    enum Item : int32_t {
        kName = 4,
        kDescription = 6,
        kFactor = 8,
    };

    // A default factor (index -1, factor 1) to add one; a copy to edit one.
    explicit CMEPSettingsDialog_NewCorrectionFactor(Norvaskel::CorrectionFactor factor);

    // Valid after OK; the index as it came.
    Norvaskel::CorrectionFactor GetCorrectionFactor() const { return m_factor; }

    bool CreateDialogLayout() override;
    void OnDefaultButton() override;

private:
    Norvaskel::CorrectionFactor m_factor;

    Captioned<RVEditTextCtrl> m_name{kName};
    Captioned<RVEditTextCtrl> m_description{kDescription};
    Captioned<RVEditRealCtrl> m_factorField{kFactor};
};

}  // namespace RVFC::RVUI
