#pragma once
// Creates or edits one insulation type, or one lining type, of a discipline:
// its name, its class, for a lining its roughness, and its thickness ranges
// (each edited in CMEPSettingsDialog_NewInsulationRange). It writes nothing
// into the document: the caller stores the record and the ranges; ranges
// added in the run carry no type id until the store gives them the type's.
#include <cstdint>
#include <optional>

#include "core/records/ComponentCodes.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/InsulationTypes.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewInsulation : public EntryDialog<CMEPSettingsDialog_NewInsulation> {
public:
    // An insulation type; an invalid record starts a new, empty one.
    CMEPSettingsDialog_NewInsulation(Norvaskel::Discipline discipline, const Norvaskel::InsulationRecord& insulation);
    // A lining type; an invalid record starts a new, empty one.
    CMEPSettingsDialog_NewInsulation(Norvaskel::Discipline discipline, const Norvaskel::LiningRecord& lining);

    // Valid after OK: the record (with the id it was given) and its ranges, by start.
    void GetInsulation(Norvaskel::InsulationRecord& insulation, Norvaskel::InsulationRangeList& ranges) const;
    void GetLining(Norvaskel::LiningRecord& lining, Norvaskel::InsulationRangeList& ranges) const;

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewInsulation>& table);

    enum Item : int32_t {
        kName = 4,
        kRoughnessLabel = 5,
        kRoughness = 6,
        kClassLabel = 7,
        kClass = 8,
        kRanges = 9,
        kAddRange = 10,
        kEditRange = 11,
        kRemoveRange = 12,
        kGroup = 13,
    };

private:
    CMEPSettingsDialog_NewInsulation(Norvaskel::Discipline discipline, const Norvaskel::LiningRecord& record,
                                     bool lining);
    // The selected row, -1 for none.
    [[nodiscard]] int32_t SelectedRange() const;
    void OnRangeButton(int32_t item);

    Norvaskel::Discipline m_discipline;
    bool m_lining;
    // Both kinds as one record: an insulation ignores the roughness.
    Norvaskel::LiningRecord m_record;
    Norvaskel::InsulationRangeList m_ranges;

    RVGroupBoxCtrl m_group{kGroup};
    Captioned<RVEditTextCtrl> m_name{kName};
    RVStaticTextCtrl m_classLabel{kClassLabel};
    RVChooseClassPopupCtrl m_class{kClass};
    Captioned<RVEditRealCtrl> m_roughness{kRoughness};
    RVListBrowserCtrl m_rangeList{kRanges};
    RVImageButtonCtrl m_add{kAddRange};
    RVImageButtonCtrl m_edit{kEditRange};
    RVImageButtonCtrl m_remove{kRemoveRange};
};

// Runs the dialog for a new insulation type, or lining type, and stores
// what OK gives; the new type's id, none when cancelled.
std::optional<int32_t> AddInsulationType(Norvaskel::Discipline discipline, bool lining);

}  // namespace RVFC::RVUI
