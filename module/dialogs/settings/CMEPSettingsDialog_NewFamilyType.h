#pragma once
// Creates or edits one family type of a discipline: its family, name, system
// abbreviation, class and calculation method, with the type's own settings
// of the discipline (electrical circuit options; piping fluid, temperature
// row and degree of filling; ducting has none). It edits copies and stores
// nothing: the caller adds or updates the type and then saves the settings
// of its discipline with the type's id.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "model/sizing/SizingMethods.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/FamilyTypeRecord.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/Fluids.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace Norvaskel {

// The text a family type stores for its calculation method: the method's
// identifier in braces, as the components look it up.
TXString CalculationMethodText(const SizingMethodInfo& method);
// Whether a family type's stored text names the method: its identifier with
// or without braces, or its name, without regard to case. An empty text
// names none.
bool NamesCalculationMethod(const TXString& stored, const SizingMethodInfo& method);

}  // namespace Norvaskel

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewFamilyType : public EntryDialog<CMEPSettingsDialog_NewFamilyType> {
public:
    // `methods`: the calculation methods of the discipline; `familyType`: a
    // default record (id -1) for a new type, a copy of the stored one to edit.
    CMEPSettingsDialog_NewFamilyType(Norvaskel::Discipline discipline, std::vector<Norvaskel::SizingMethodInfo> methods,
                                     Norvaskel::FamilyTypeRecord familyType);

    // Valid after OK. The settings keep the type id they were read with.
    Norvaskel::FamilyTypeRecord GetFamilyType() const { return m_familyType; }
    Norvaskel::ElectricalFamilyTypeSettings GetElectricalSettings() const { return m_electrical; }
    void GetDuctingSettings(int32_t& typeId) const { typeId = m_ducting.Id; }
    void GetPipingSettings(Norvaskel::PipingFamilyTypeSettings& settings) const { settings = m_piping; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewFamilyType>& table);

    enum Item : int32_t {
        kFamily = 4,
        kName = 6,
        kAbbreviation = 8,
        kClassLabel = 9,
        kClass = 10,
        kPrefix = 12,
        kSeparator = 14,
        kMaxComponents = 16,
        kCreateCircuits = 17,
        kCircuitType = 19,
        kFluidGroup = 21,
        kFluid = 23,
        kTemperatureLabel = 24,
        kTemperature = 25,
        kAlignTags = 26,
        kAlignment = 27,
        kCircuitGroup = 28,
        kMaxCircuits = 30,
        kMinBreaker = 32,
        kSpareFactor = 34,
        kBreakerGroup = 35,
        kCommonGroup = 36,
        kMethod = 38,
        kFilling = 40,
    };

    // Families that change what the dialog offers.
    static constexpr int32_t kPowerFamily = 0;  // electrical: only power circuits have breakers
    static constexpr int32_t kGasFamily = 11;   // piping: gas fills the whole pipe

private:
    LayoutTable Layout();
    void FillTemperatures();
    void OnAlignmentButton();
    // The fluid at the fluid pull-down's position; null for none.
    [[nodiscard]] const Norvaskel::Fluid* SelectedFluid() const;

    Norvaskel::Discipline m_discipline;
    std::vector<Norvaskel::SizingMethodInfo> m_methods;  // "none" first
    Norvaskel::FamilyTypeRecord m_familyType;
    Norvaskel::ElectricalFamilyTypeSettings m_electrical;
    Norvaskel::DuctingFamilyTypeSettings m_ducting;
    Norvaskel::PipingFamilyTypeSettings m_piping;
    std::vector<Norvaskel::Fluid> m_fluids;

    RVGroupBoxCtrl m_commonGroup{kCommonGroup};
    Captioned<RVPullDownMenuCtrl> m_family{kFamily};
    Captioned<RVEditTextCtrl> m_name{kName};
    Captioned<RVEditTextCtrl> m_abbreviation{kAbbreviation};
    RVStaticTextCtrl m_classLabel{kClassLabel};
    RVChooseClassPopupCtrl m_class{kClass};
    Captioned<RVPullDownMenuCtrl> m_method{kMethod};

    RVGroupBoxCtrl m_circuitGroup{kCircuitGroup};
    Captioned<RVEditTextCtrl> m_prefix{kPrefix};
    Captioned<RVEditTextCtrl> m_separator{kSeparator};
    Captioned<RVPullDownMenuCtrl> m_circuitType{kCircuitType};
    Captioned<RVEditIntegerCtrl> m_maxComponents{kMaxComponents};
    RVCheckButtonCtrl m_createCircuits{kCreateCircuits};
    RVCheckButtonCtrl m_alignTags{kAlignTags};
    RVPushButtonCtrl m_alignment{kAlignment};
    RVGroupBoxCtrl m_breakerGroup{kBreakerGroup};
    Captioned<RVEditIntegerCtrl> m_maxCircuits{kMaxCircuits};
    Captioned<RVEditRealCtrl> m_minBreaker{kMinBreaker};
    Captioned<RVEditRealCtrl> m_spareFactor{kSpareFactor};

    RVGroupBoxCtrl m_fluidGroup{kFluidGroup};
    Captioned<RVPullDownMenuCtrl> m_fluid{kFluid};
    Captioned<RVPullDownMenuCtrl> m_temperature{kTemperature};
    Captioned<RVEditRealCtrl> m_filling{kFilling};
};

}  // namespace RVFC::RVUI
