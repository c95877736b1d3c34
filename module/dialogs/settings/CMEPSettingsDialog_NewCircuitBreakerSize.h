#pragma once
// Asks for the rating of one circuit breaker size, new or edited. A rating
// of 0 or less is refused. A row without an index (new or duplicated) gets a
// fresh one on OK: above every index the table ever handed out, so that no
// stored reference to a removed size names it.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVTextControls.h"
#include "settings/ElectricalTables.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewCircuitBreakerSize : public EntryDialog<CMEPSettingsDialog_NewCircuitBreakerSize> {
public:
    enum Item : int32_t { kValue = 8 };

    // `issued`: the highest index the table ever handed out.
    CMEPSettingsDialog_NewCircuitBreakerSize(Norvaskel::CircuitBreakerSize size,
                                             std::vector<Norvaskel::CircuitBreakerSize> sizes, int32_t issued = 0);

    // Valid after OK.
    Norvaskel::CircuitBreakerSize GetCircuitBreakerSize() const { return m_size; }

    bool CreateDialogLayout() override;
    void OnDefaultButton() override;

private:
    Norvaskel::CircuitBreakerSize m_size;
    std::vector<Norvaskel::CircuitBreakerSize> m_sizes;
    int32_t m_issued;

    Captioned<RVEditRealCtrl> m_value{kValue};
};

}  // namespace RVFC::RVUI
