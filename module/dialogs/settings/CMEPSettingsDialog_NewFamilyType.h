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
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/FamilyTypeRecord.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/Fluids.h"
#include "ui/dialogs/DialogLayout.h"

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

class CMEPSettingsDialog_NewFamilyType : public RVHandlerTableDialog<CMEPSettingsDialog_NewFamilyType> {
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
    void OnDefineDataExchange() override {}
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewFamilyType>& table);

    enum Item : int32_t {
        kFamilyLabel = 3,
        kFamily = 4,
        kNameLabel = 5,
        kName = 6,
        kAbbreviationLabel = 7,
        kAbbreviation = 8,
        kClassLabel = 9,
        kClass = 10,
        kPrefixLabel = 11,
        kPrefix = 12,
        kSeparatorLabel = 13,
        kSeparator = 14,
        kMaxComponentsLabel = 15,
        kMaxComponents = 16,
        kCreateCircuits = 17,
        kCircuitTypeLabel = 18,
        kCircuitType = 19,
        kFluidGroup = 21,
        kFluidLabel = 22,
        kFluid = 23,
        kTemperatureLabel = 24,
        kTemperature = 25,
        kAlignTags = 26,
        kAlignment = 27,
        kCircuitGroup = 28,
        kMaxCircuitsLabel = 29,
        kMaxCircuits = 30,
        kMinBreakerLabel = 31,
        kMinBreaker = 32,
        kSpareFactorLabel = 33,
        kSpareFactor = 34,
        kBreakerGroup = 35,
        kCommonGroup = 36,
        kMethodLabel = 37,
        kMethod = 38,
        kFillingLabel = 39,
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
    RVStaticTextCtrl m_familyLabel{kFamilyLabel};
    RVPullDownMenuCtrl m_family{kFamily};
    RVStaticTextCtrl m_nameLabel{kNameLabel};
    RVEditTextCtrl m_name{kName};
    RVStaticTextCtrl m_abbreviationLabel{kAbbreviationLabel};
    RVEditTextCtrl m_abbreviation{kAbbreviation};
    RVStaticTextCtrl m_classLabel{kClassLabel};
    RVChooseClassPopupCtrl m_class{kClass};
    RVStaticTextCtrl m_methodLabel{kMethodLabel};
    RVPullDownMenuCtrl m_method{kMethod};

    RVGroupBoxCtrl m_circuitGroup{kCircuitGroup};
    RVStaticTextCtrl m_prefixLabel{kPrefixLabel};
    RVEditTextCtrl m_prefix{kPrefix};
    RVStaticTextCtrl m_separatorLabel{kSeparatorLabel};
    RVEditTextCtrl m_separator{kSeparator};
    RVStaticTextCtrl m_circuitTypeLabel{kCircuitTypeLabel};
    RVPullDownMenuCtrl m_circuitType{kCircuitType};
    RVStaticTextCtrl m_maxComponentsLabel{kMaxComponentsLabel};
    RVEditIntegerCtrl m_maxComponents{kMaxComponents};
    RVCheckButtonCtrl m_createCircuits{kCreateCircuits};
    RVCheckButtonCtrl m_alignTags{kAlignTags};
    RVPushButtonCtrl m_alignment{kAlignment};
    RVGroupBoxCtrl m_breakerGroup{kBreakerGroup};
    RVStaticTextCtrl m_maxCircuitsLabel{kMaxCircuitsLabel};
    RVEditIntegerCtrl m_maxCircuits{kMaxCircuits};
    RVStaticTextCtrl m_minBreakerLabel{kMinBreakerLabel};
    RVEditRealCtrl m_minBreaker{kMinBreaker};
    RVStaticTextCtrl m_spareFactorLabel{kSpareFactorLabel};
    RVEditRealCtrl m_spareFactor{kSpareFactor};

    RVGroupBoxCtrl m_fluidGroup{kFluidGroup};
    RVStaticTextCtrl m_fluidLabel{kFluidLabel};
    RVPullDownMenuCtrl m_fluid{kFluid};
    RVStaticTextCtrl m_temperatureLabel{kTemperatureLabel};
    RVPullDownMenuCtrl m_temperature{kTemperature};
    RVStaticTextCtrl m_fillingLabel{kFillingLabel};
    RVEditRealCtrl m_filling{kFilling};
};

}  // namespace RVFC::RVUI
