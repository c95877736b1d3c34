#pragma once
// Names one piping fluid. Editing a stored fluid changes its name only; a new
// fluid may start as a copy of a stored one, whose index and rows then come
// back with the new name (the caller stores it as a new fluid, whose rows get
// new row ids).
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/Fluids.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewFluid : public EntryDialog<CMEPSettingsDialog_NewFluid> {
public:
    enum Item : int32_t {
        kName = 4,
        kCopyExisting = 5,
        kExisting = 6,
    };

    // A default fluid to add one; a stored fluid to rename it.
    explicit CMEPSettingsDialog_NewFluid(Norvaskel::Fluid fluid);

    // Valid after OK.
    Norvaskel::Fluid GetFluid() const { return m_fluid; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

private:
    Norvaskel::Fluid m_fluid;
    // The stored fluids the pull-down lists, in its order; a new fluid's only.
    std::vector<Norvaskel::Fluid> m_existing;

    Captioned<RVEditTextCtrl> m_name{kName};
    RVCheckButtonCtrl m_copyExisting{kCopyExisting};
    RVPullDownMenuCtrl m_existingChoices{kExisting};
};

}  // namespace RVFC::RVUI
