#pragma once
// The sizing command's dialog: which dimensioning criteria apply, whether a
// size must satisfy all of them or one, the two limits and the optional width
// and height locks. The choice is kept by IMEPCalculationSupport, so the next
// run starts from it.
#include <cstdint>
#include <vector>

#include "core/records/SizingChoice.h"
#include "model/sizing/SizingMethods.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/MEPSettings.h"
#include "settings/MaterialRecord.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace Norvaskel {

class CMEPSettingsDialog_ChooseMethod : public RVFC::RVUI::EntryDialog<CMEPSettingsDialog_ChooseMethod> {
public:
    // `settings` must outlive the dialog; only its units are read.
    CMEPSettingsDialog_ChooseMethod(Discipline discipline, int64_t familyType, MaterialRecord material,
                                    const MEPSettings& settings);

    // After OK only the criteria marked for use, in list order.
    void GetChosenCriteria(std::vector<DimensioningCriterionInfo>& out) const { out = m_criteria; }
    // The kept choice; `out` stays as it is when there is none to read.
    static void GetLastChoice(SizingChoice& out);

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    enum Item : int32_t {
        kGroup = 3,
        kList = 4,
        kAnd = 5,
        kOr = 6,
        kVelocity = 8,
        kPressureDrop = 10,
        kConstraints = 11,
        kLockWidth = 12,
        kWidthSizes = 13,
        kLockHeight = 14,
        kHeightSizes = 15,
    };
    static constexpr int32_t kUseColumn = 0;
    static constexpr int32_t kNameColumn = 1;

private:
    [[nodiscard]] bool IsUsed(int32_t row) const;

    std::vector<DimensioningCriterionInfo> m_criteria;
    int64_t m_familyType = 0;
    Discipline m_discipline = Discipline::kNone;
    int32_t m_noImage = -1;
    int32_t m_yesImage = -1;
    MaterialRecord m_material;
    const MEPSettings& m_settings;

    RVFC::RVUI::RVGroupBoxCtrl m_group{kGroup};
    RVFC::RVUI::RVListBrowserCtrl m_list{kList};
    RVFC::RVUI::RVRadioButtonCtrl m_and{kAnd};
    RVFC::RVUI::RVRadioButtonCtrl m_or{kOr};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_velocity{kVelocity};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_pressureDrop{kPressureDrop};
    RVFC::RVUI::RVCheckGroupBoxCtrl m_constraints{kConstraints};
    RVFC::RVUI::RVCheckButtonCtrl m_lockWidth{kLockWidth};
    RVFC::RVUI::RVPullDownMenuCtrl m_widthSizes{kWidthSizes};
    RVFC::RVUI::RVCheckButtonCtrl m_lockHeight{kLockHeight};
    RVFC::RVUI::RVPullDownMenuCtrl m_heightSizes{kHeightSizes};
};

}  // namespace Norvaskel
