#include "dialogs/settings/CMEPSettingsDialog_NewFamilyType.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/host/Units.h"
#include "rvfc/RVClass.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKNumbers.h"
#include "settings/Families.h"
#include "settings/PipingSettings.h"
#include "ui/dialogs/CAlignmentDialog.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {

TXString CalculationMethodText(const SizingMethodInfo& method) {
    return method.GuidText.IsEmpty() ? TXString() : "{" + method.GuidText + "}";
}

bool NamesCalculationMethod(const TXString& stored, const SizingMethodInfo& method) {
    if (stored.IsEmpty()) return false;
    return (!method.GuidText.IsEmpty() &&
            (stored.EqualNoCase(method.GuidText) || stored.EqualNoCase(CalculationMethodText(method)))) ||
           stored.EqualNoCase(method.Name);
}

}  // namespace Norvaskel

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int16_t kFieldWidth = 25;

TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }
TXString Settings(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }

// Names and abbreviations build "family-type" texts, in which "-" divides.
TXString WithoutDashes(const TXString& text) {
    std::string plain = text.str();
    std::replace(plain.begin(), plain.end(), '-', '_');
    return plain;
}

}  // namespace

CMEPSettingsDialog_NewFamilyType::CMEPSettingsDialog_NewFamilyType(Discipline discipline,
                                                                   std::vector<SizingMethodInfo> methods,
                                                                   FamilyTypeRecord familyType)
    : m_discipline(discipline), m_methods(std::move(methods)), m_familyType(std::move(familyType)) {
    SizingMethodInfo none;
    none.Name = Global("choice_None");
    m_methods.insert(m_methods.begin(), none);
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewFamilyType");
    if (m_familyType.Id == -1) return;
    switch (m_discipline) {
        case Discipline::kElectrical:
            ReadElectricalFamilyTypeSettings(m_familyType.Id, m_electrical);
            break;
        case Discipline::kDucting:
            ReadDuctingFamilyTypeSettings(m_familyType.Id, m_ducting);
            break;
        case Discipline::kPiping:
            ReadPipingFamilyTypeSettings(m_familyType.Id, m_piping);
            break;
        default:
            break;
    }
}

void CMEPSettingsDialog_NewFamilyType::BuildEventHandlers(
    CDialogEventHandlerTable<CMEPSettingsDialog_NewFamilyType>& table) {
    table[kFluid].controlHandler = [](CMEPSettingsDialog_NewFamilyType* dialog, int32_t, RVDialogEventArgs&) {
        dialog->FillTemperatures();
    };
    table[kAlignment].controlHandler = [](CMEPSettingsDialog_NewFamilyType* dialog, int32_t, RVDialogEventArgs&) {
        dialog->OnAlignmentButton();
    };
}

bool CMEPSettingsDialog_NewFamilyType::CreateControls() {
    const ElectricalFamilyTypeSettings& e = m_electrical;
    const TXString breakerCaption = Settings("MinCircuitBreakerSize") + " (" + GetCurrentUnitMark(0) + ")";
    const TXString fillingCaption = Global("param_DegreeOfFilling") + " (" + GetPercentUnitMark(0) + ")";
    const double filling = ConvertPercentFromBase(0, m_piping.DegreeOfFilling, -1);
    return m_commonGroup.Create(this, {}, true) && m_familyLabel.Create(this, Global("param_Family"), kFieldWidth) &&
           m_family.Create(this, kFieldWidth) && m_nameLabel.Create(this, Global("param_Name"), kFieldWidth) &&
           m_name.Create(this, m_familyType.Name, kFieldWidth, 1) &&
           m_abbreviationLabel.Create(this, Global("param_SystemAbbreviation"), kFieldWidth) &&
           m_abbreviation.Create(this, m_familyType.Abbreviation, kFieldWidth, 1) &&
           m_classLabel.Create(this, Global("param_Class"), kFieldWidth) && m_class.Create(this, kFieldWidth) &&
           m_methodLabel.Create(this, Settings("CalculationMethod"), kFieldWidth) &&
           m_method.Create(this, kFieldWidth) &&
           // Electrical.
           m_circuitGroup.Create(this, Global("param_Circuit"), true) &&
           m_prefixLabel.Create(this, Settings("CircuitPrefix"), kFieldWidth) &&
           m_prefix.Create(this, e.CircuitPrefix, kFieldWidth, 1) &&
           m_separatorLabel.Create(this, Settings("CircuitSeparator"), kFieldWidth) &&
           m_separator.Create(this, e.CircuitSeparator, kFieldWidth, 1) &&
           m_circuitTypeLabel.Create(this, Settings("CircuitType"), kFieldWidth) &&
           m_circuitType.Create(this, kFieldWidth) &&
           m_maxComponentsLabel.Create(this, Settings("CircuitMaxComponents"), kFieldWidth) &&
           m_maxComponents.Create(this, e.MaxComponents, kFieldWidth) &&
           m_createCircuits.Create(this, Settings("CircuitDisplay")) && m_alignTags.Create(this, "Align tags") &&
           m_alignment.Create(this, "Alignment") && m_breakerGroup.Create(this, Global("param_CircuitBreaker"), true) &&
           m_maxCircuitsLabel.Create(this, Settings("MaxCircuitsPerCircuitBreaker"), kFieldWidth) &&
           m_maxCircuits.Create(this, e.MaxCircuitsPerCircuitBreaker, kFieldWidth) &&
           m_minBreakerLabel.Create(this, breakerCaption, kFieldWidth) &&
           m_minBreaker.Create(this, e.MinCircuitBreakerSize, kFieldWidth, RVEditRealKind::kNumber) &&
           m_spareFactorLabel.Create(this, Settings("CircuitBreakerSpareFactor"), kFieldWidth) &&
           m_spareFactor.Create(this, e.CircuitBreakerSpareFactor, kFieldWidth, RVEditRealKind::kNumber) &&
           // Piping.
           m_fluidGroup.Create(this, Global("Fluid"), true) &&
           m_fluidLabel.Create(this, Global("param_Type"), kFieldWidth) && m_fluid.Create(this, kFieldWidth) &&
           m_temperatureLabel.Create(this, Global("param_Temperature"), kFieldWidth) &&
           m_temperature.Create(this, kFieldWidth) && m_fillingLabel.Create(this, fillingCaption, kFieldWidth) &&
           m_filling.Create(this, filling, kFieldWidth, RVEditRealKind::kNumber);
}

void CMEPSettingsDialog_NewFamilyType::PlaceControls() {
    // Each caption below the previous one, its field to its right.
    const auto rows = [this](RVControlsContainer& group,
                             std::initializer_list<std::pair<RVControl*, RVControl*>> list) {
        RVControl* previous = nullptr;
        for (const auto& [caption, field] : list) {
            if (previous)
                PlaceBelow(*previous, *caption, 0, 0);
            else
                group.PlaceFirst(*caption);
            PlaceRight(*caption, *field, 0, 0);
            previous = caption;
        }
    };
    PlaceFirst(m_commonGroup);
    rows(m_commonGroup, {{&m_familyLabel, &m_family},
                         {&m_nameLabel, &m_name},
                         {&m_abbreviationLabel, &m_abbreviation},
                         {&m_classLabel, &m_class},
                         {&m_methodLabel, &m_method}});
    if (m_discipline == Discipline::kElectrical) {
        PlaceBelow(m_commonGroup, m_circuitGroup, 0, 0);
        rows(m_circuitGroup, {{&m_prefixLabel, &m_prefix},
                              {&m_separatorLabel, &m_separator},
                              {&m_circuitTypeLabel, &m_circuitType},
                              {&m_maxComponentsLabel, &m_maxComponents}});
        PlaceBelow(m_maxComponents, m_createCircuits, 0, 0);
        PlaceBelow(m_createCircuits, m_alignTags, 0, 0);
        PlaceRight(m_alignTags, m_alignment, 0, 0);
        PlaceBelow(m_circuitGroup, m_breakerGroup, 0, 0);
        rows(m_breakerGroup, {{&m_maxCircuitsLabel, &m_maxCircuits},
                              {&m_minBreakerLabel, &m_minBreaker},
                              {&m_spareFactorLabel, &m_spareFactor}});
    } else if (m_discipline == Discipline::kPiping) {
        PlaceBelow(m_commonGroup, m_fluidGroup, 0, 0);
        rows(m_fluidGroup,
             {{&m_fluidLabel, &m_fluid}, {&m_temperatureLabel, &m_temperature}, {&m_fillingLabel, &m_filling}});
    }
}

bool CMEPSettingsDialog_NewFamilyType::CreateDialogLayout() {
    if (m_discipline < Discipline::kPiping || m_discipline > Discipline::kElectrical) return false;
    if (!CreateDialog(Settings("dialog_NewFamilyTypeTitle"), DialogTexts::Ok(), DialogTexts::Cancel(), true, false,
                      false))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    if (!CreateControls()) return false;
    PlaceControls();
    return true;
}

void CMEPSettingsDialog_NewFamilyType::OnSetup() {
    RVDialog::OnSetup();
    for (const TXString& name : ListFamilyNames(m_discipline)) m_family.AddItem(name);
    m_family.SelectIndex(m_familyType.Family);
    if (const RVObjects::RVClass type(m_familyType.ClassIndex); m_familyType.ClassIndex != -1 && type)
        m_class.SelectItem(type.GetName());
    int32_t method = 0;
    for (size_t i = 0; i < m_methods.size(); ++i) {
        m_method.AddItem(m_methods[i].Name);
        if (method == 0 && NamesCalculationMethod(m_familyType.CalculationMethod, m_methods[i]))
            method = static_cast<int32_t>(i);
    }
    m_method.SelectIndex(method);
    // The family of a stored type cannot change.
    if (m_familyType.Id != -1) m_family.Enable(false);

    if (m_discipline == Discipline::kElectrical) {
        for (const char* key :
             {"CircuitType_Hidden", "CircuitType_Straight", "CircuitType_Squared", "CircuitType_Curved"})
            m_circuitType.AddItem(Settings(key));
        m_circuitType.SelectIndex(m_electrical.CircuitType);
        m_createCircuits.SetState(m_electrical.CreateCircuits);
        m_alignTags.SetState(m_electrical.TagAlignment != -1);
    } else if (m_discipline == Discipline::kPiping) {
        m_fluids = LoadFluids();
        for (size_t i = 0; i < m_fluids.size(); ++i) {
            m_fluid.AddItem(m_fluids[i].Name);
            if (m_fluids[i].Index == m_piping.FluidIndex) m_fluid.SelectIndex(static_cast<int32_t>(i));
        }
        FillTemperatures();
    }
}

const Fluid* CMEPSettingsDialog_NewFamilyType::SelectedFluid() const {
    const int32_t at = m_fluid.GetSelectedIndex();
    return at >= 0 && static_cast<size_t>(at) < m_fluids.size() ? &m_fluids[static_cast<size_t>(at)] : nullptr;
}

void CMEPSettingsDialog_NewFamilyType::FillTemperatures() {
    m_temperature.DeleteAllItems();
    const Fluid* fluid = SelectedFluid();
    if (!fluid) return;
    // Read afresh: the settings dialog may have changed the unit meanwhile.
    const int32_t unit = PipingSettings().Unit_Temperature;
    for (size_t i = 0; i < fluid->Data.size(); ++i) {
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0,
                           ConvertTemperatureFromBase(unit, fluid->Data[i].Temperature, -1), text);
        m_temperature.AddItem(text + " " + GetTemperatureUnitMark(unit));
        if (fluid->Data[i].Index == m_piping.FluidDataIndex) m_temperature.SelectIndex(static_cast<int32_t>(i));
    }
}

void CMEPSettingsDialog_NewFamilyType::OnAlignmentButton() {
    CAlignmentDialog dialog(m_electrical.TagAlignment);
    if (dialog.RunDialog({}) == 1) m_electrical.TagAlignment = dialog.GetAlignment();
}

void CMEPSettingsDialog_NewFamilyType::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    const int32_t family = m_family.GetSelectedIndex();
    if (m_discipline == Discipline::kElectrical) {
        const bool create = m_createCircuits.GetState();
        m_alignTags.Enable(create);
        m_alignment.Enable(create && m_alignTags.GetState());
        m_breakerGroup.Enable(family == kPowerFamily);
    } else if (m_discipline == Discipline::kPiping) {
        const bool gas = family == kGasFamily;
        m_fillingLabel.Enable(!gas);
        m_filling.Enable(!gas);
        if (gas) m_filling.SetValue(ConvertPercentFromBase(0, 1.0, -1), RVEditRealKind::kNumber);
    }
}

void CMEPSettingsDialog_NewFamilyType::OnDefaultButton() {
    const TXString name = WithoutDashes(m_name.GetText());
    if (name.IsEmpty()) {
        gSDK->ShowInformationAlert(Global("Alert_GiveName_Title"), "", 0);
        return;
    }
    m_familyType.Name = name;
    m_familyType.Abbreviation = WithoutDashes(m_abbreviation.GetText());
    m_familyType.Family = m_family.GetSelectedIndex();
    m_familyType.ClassIndex = -1;
    if (const RVObjects::RVClass chosen(m_class.GetSelectedText()); chosen)
        m_familyType.ClassIndex = chosen.GetClassId();
    // A position outside the list (none chosen) stores no method.
    const int32_t method = m_method.GetSelectedIndex();
    m_familyType.CalculationMethod = method > 0 && static_cast<size_t>(method) < m_methods.size()
                                         ? CalculationMethodText(m_methods[static_cast<size_t>(method)])
                                         : TXString();

    if (m_discipline == Discipline::kElectrical) {
        ElectricalFamilyTypeSettings& e = m_electrical;
        e.CircuitPrefix = m_prefix.GetText();
        e.CircuitSeparator = m_separator.GetText();
        const int32_t circuitType = m_circuitType.GetSelectedIndex();
        if (circuitType >= CircuitType::kHidden && circuitType <= CircuitType::kCurved) e.CircuitType = circuitType;
        e.MaxComponents = static_cast<int32_t>(m_maxComponents.GetValue());
        e.CreateCircuits = m_createCircuits.GetState();
        e.MinCircuitBreakerSize = m_minBreaker.GetValue(RVEditRealKind::kNumber);
        e.MaxCircuitsPerCircuitBreaker = static_cast<int32_t>(std::max<int64_t>(1, m_maxCircuits.GetValue()));
        e.CircuitBreakerSpareFactor = m_spareFactor.GetValue(RVEditRealKind::kNumber);
        if (!m_alignTags.GetState()) e.TagAlignment = -1;
    } else if (m_discipline == Discipline::kPiping) {
        const Fluid* fluid = SelectedFluid();
        m_piping.FluidIndex = fluid ? fluid->Index : -1;
        m_piping.FluidDataIndex = -1;
        const int32_t row = m_temperature.GetSelectedIndex();
        if (fluid && row >= 0 && static_cast<size_t>(row) < fluid->Data.size())
            m_piping.FluidDataIndex = fluid->Data[static_cast<size_t>(row)].Index;
        m_piping.DegreeOfFilling = ConvertPercentToBase(0, m_filling.GetValue(RVEditRealKind::kNumber));
    }
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
