#pragma once
// Chooses the insulation (or lining) type of a discipline and its thickness
// for the manage-insulation command: the thickness last used with the type,
// or the thickness of the type's range that fits the material size. The last
// entry of the type list creates a type on the spot, stored at once within
// the caller's undo step; only a real type can be confirmed.
#include <cstdint>
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/InsulationTypes.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace Norvaskel {

class CMEPSettingsDialog_SelectInsulation : public RVFC::RVUI::EntryDialog<CMEPSettingsDialog_SelectInsulation> {
public:
    CMEPSettingsDialog_SelectInsulation(Discipline discipline, double materialSize, bool lining, bool byRange);

    // The chosen type when the dialog chose one of its mode, else an empty
    // record; thickness and flag always.
    InsulationRecord GetSelectedInsulation(double& thickness, bool& byRange) const;
    LiningRecord GetSelectedLining(double& thickness, bool& byRange) const;

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CMEPSettingsDialog_SelectInsulation>& table);

    enum Item : int32_t {
        kType = 4,
        kThickness = 6,
        kRanges = 7,
        kGroup = 8,
        kMaterialSize = 10,
        kByRange = 11,
    };

private:
    [[nodiscard]] int32_t TypeCount() const;
    // The entry stands for a type of the loaded list.
    [[nodiscard]] bool IsType(int32_t entry) const { return entry >= 0 && entry < TypeCount(); }
    [[nodiscard]] TXString RememberedCategory(int32_t entry) const;
    double LoadRememberedThickness();
    void SaveRememberedThickness() const;
    void FillTypeList(int32_t selectId);
    void FillRangeList();
    void ApplyRangeForMaterialSize();
    void OnTypeChosen();

    Discipline m_discipline;
    bool m_lining;
    std::vector<LiningRecord> m_linings;
    std::vector<InsulationRecord> m_insulations;
    int64_t m_chosen = -1;
    double m_thickness = 0;
    InsulationRangeList m_allRanges;
    InsulationRangeList m_typeRanges;
    double m_materialSize;
    bool m_byRange;

    RVFC::RVUI::RVGroupBoxCtrl m_group{kGroup};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVPullDownMenuCtrl> m_type{kType};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_materialSizeField{kMaterialSize};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_thicknessField{kThickness};
    RVFC::RVUI::RVCheckButtonCtrl m_byRangeBox{kByRange};
    RVFC::RVUI::RVListBrowserCtrl m_ranges{kRanges};
};

}  // namespace Norvaskel
