#pragma once
// Edits one thickness range of an insulation or lining type: from which
// starting size on which thickness applies. A start within 0.01 of another
// range of the type is refused; a negative start is taken as 0, and a
// thickness must be above 0.
#include <cstdint>

#include "rvfc/ui/RVTextControls.h"
#include "settings/InsulationTypes.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewInsulationRange : public EntryDialog<CMEPSettingsDialog_NewInsulationRange> {
public:
    // `position`: where the edited range stands in `ranges`, skipped by the
    // in-use test; -1 for a new range. The dialog opens with the range's
    // values whether or not it was stored yet.
    CMEPSettingsDialog_NewInsulationRange(Norvaskel::InsulationRangeList ranges, Norvaskel::InsulationRange range,
                                          int64_t position);

    // Valid after OK; the type id is the one given.
    Norvaskel::InsulationRange GetRange() const { return m_range; }

    bool CreateDialogLayout() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    enum Item : int32_t {
        kStart = 4,
        kThickness = 6,
    };

private:
    Norvaskel::InsulationRangeList m_ranges;
    Norvaskel::InsulationRange m_range;
    int64_t m_position;

    Captioned<RVEditRealCtrl> m_start{kStart};
    Captioned<RVEditRealCtrl> m_thickness{kThickness};
};

// Whether another range than the one at `position` starts within 0.01 of
// `start`.
bool IsRangeStartInUse(const Norvaskel::InsulationRangeList& ranges, double start, int64_t position);

}  // namespace RVFC::RVUI
