/*
 * Lets the user create or edit one family type and, for the electrical and piping disciplines, the
 * type's own settings, all held as copies in the dialog's members until the caller reads them
 * after OK. The constructor puts a "None" entry before the discipline's calculation methods and,
 * for a stored type (id not -1), reads that discipline's settings by the type id.
 * CreateDialogLayout places the common group and the discipline's own part, OnSetup fills the
 * pull-downs from the copies, OnUpdateUI enables controls from the current choices, and
 * OnDefaultButton writes the controls back into the copies before closing.
 */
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
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {

// An empty identifier yields an empty text, so a method without one is stored as no method; an
// identifier "abc" yields "{abc}".
TXString CalculationMethodText(const SizingMethodInfo& method) {
    return method.GuidText.IsEmpty() ? TXString() : "{" + method.GuidText + "}";
}

bool NamesCalculationMethod(const TXString& stored, const SizingMethodInfo& method) {
    if (stored.IsEmpty()) return false;
    // The identifier forms are tried only when the method has an identifier, so the "None" entry,
    // which has none, can match only by its name.
    return (!method.GuidText.IsEmpty() &&
            (stored.EqualNoCase(method.GuidText) || stored.EqualNoCase(CalculationMethodText(method)))) ||
           stored.EqualNoCase(method.Name);
}

}  // namespace Norvaskel

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

using Norvaskel::DialogSizes::kFieldWidth;

using Norvaskel::DialogTexts::Global;
using Norvaskel::DialogTexts::Settings;

// Names and abbreviations build "family-type" texts, in which "-" divides.
TXString WithoutDashes(const TXString& text) {
    // Every dash becomes an underscore, so "A-B" comes back as "A_B"; all other characters stay as
    // they are.
    std::string plain = text.str();
    std::replace(plain.begin(), plain.end(), '-', '_');
    return plain;
}

}  // namespace

CMEPSettingsDialog_NewFamilyType::CMEPSettingsDialog_NewFamilyType(Discipline discipline,
                                                                   std::vector<SizingMethodInfo> methods,
                                                                   FamilyTypeRecord familyType)
    : m_discipline(discipline), m_methods(std::move(methods)), m_familyType(std::move(familyType)) {
    // The "None" entry at position 0 shifts every method one place down, so pull-down position i
    // is m_methods[i] and position 0 stores no method.
    SizingMethodInfo none;
    none.Name = Global("choice_None");
    m_methods.insert(m_methods.begin(), none);
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewFamilyType");
    // A new type (id -1) has no stored settings and keeps the defaults of m_electrical, m_ducting
    // and m_piping.
    if (m_familyType.Id == -1) return;
    // Only the settings of the dialog's own discipline are read; the other two copies stay
    // default.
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
    // A new fluid choice refills the temperature rows, which belong to the chosen fluid.
    CallOnControl<&CMEPSettingsDialog_NewFamilyType::FillTemperatures>(table, kFluid);
    CallOnControl<&CMEPSettingsDialog_NewFamilyType::OnAlignmentButton>(table, kAlignment);
}

// Each row ties a control to its caption text, width and initial value, taken from the copies
// m_familyType, m_electrical and m_piping.
LayoutTable CMEPSettingsDialog_NewFamilyType::Layout() {
    const ElectricalFamilyTypeSettings& e = m_electrical;
    const auto caption = [](RVStaticTextCtrl& control, const TXString& text) {
        return LayoutRow{.control = &control, .text = text, .width = kFieldWidth};
    };
    const auto text = [](RVEditTextCtrl& control, const TXString& value) {
        return LayoutRow{.control = &control, .text = value, .width = kFieldWidth, .height = 1};
    };
    const auto field = [](LayoutControl control) { return LayoutRow{.control = control, .width = kFieldWidth}; };
    const auto number = [](RVEditRealCtrl& control, double value) {
        return LayoutRow{
            .control = &control, .width = kFieldWidth, .value = value, .editKind = RVEditRealKind::kNumber};
    };
    const auto integer = [](RVEditIntegerCtrl& control, int64_t value) {
        return LayoutRow{.control = &control, .width = kFieldWidth, .value = static_cast<double>(value)};
    };

    LayoutTable rows{{.control = &m_commonGroup, .place = First()}};
    AddForm(rows, FirstIn(m_commonGroup),
            {{caption(m_family.caption, Global("param_Family")), field(&m_family)},
             {caption(m_name.caption, Global("param_Name")), text(m_name, m_familyType.Name)},
             {caption(m_abbreviation.caption, Global("param_SystemAbbreviation")),
              text(m_abbreviation, m_familyType.Abbreviation)},
             {caption(m_classLabel, Global("param_Class")), field(&m_class)},
             {caption(m_method.caption, Settings("CalculationMethod")), field(&m_method)}});

    LayoutTable electrical{
        {.control = &m_circuitGroup, .place = Below(m_commonGroup), .text = Global("param_Circuit")},
    };
    AddForm(electrical, FirstIn(m_circuitGroup),
            {{caption(m_prefix.caption, Settings("CircuitPrefix")), text(m_prefix, e.CircuitPrefix)},
             {caption(m_separator.caption, Settings("CircuitSeparator")), text(m_separator, e.CircuitSeparator)},
             {caption(m_circuitType.caption, Settings("CircuitType")), field(&m_circuitType)},
             {caption(m_maxComponents.caption, Settings("CircuitMaxComponents")),
              integer(m_maxComponents, e.MaxComponents)}});
    // The two check buttons and the alignment button sit under the last circuit field, and the
    // breaker group below the whole circuit group.
    electrical.insert(
        electrical.end(),
        {
            {.control = &m_createCircuits, .place = Below(m_maxComponents), .text = Settings("CircuitDisplay")},
            {.control = &m_alignTags, .place = Below(m_createCircuits), .text = "Align tags"},
            {.control = &m_alignment, .place = RightOf(m_alignTags), .text = "Alignment"},
            {.control = &m_breakerGroup, .place = Below(m_circuitGroup), .text = Global("param_CircuitBreaker")},
        });
    AddForm(electrical, FirstIn(m_breakerGroup),
            {{caption(m_maxCircuits.caption, Settings("MaxCircuitsPerCircuitBreaker")),
              integer(m_maxCircuits, e.MaxCircuitsPerCircuitBreaker)},
             {caption(m_minBreaker.caption, Settings("MinCircuitBreakerSize") + " (" + GetCurrentUnitMark(0) + ")"),
              number(m_minBreaker, e.MinCircuitBreakerSize)},
             {caption(m_spareFactor.caption, Settings("CircuitBreakerSpareFactor")),
              number(m_spareFactor, e.CircuitBreakerSpareFactor)}});

    LayoutTable piping{{.control = &m_fluidGroup, .place = Below(m_commonGroup), .text = Global("Fluid")}};
    AddForm(piping, FirstIn(m_fluidGroup),
            {{caption(m_fluid.caption, Global("param_Type")), field(&m_fluid)},
             {caption(m_temperature.caption, Global("param_Temperature")), field(&m_temperature)},
             {caption(m_filling.caption, Global("param_DegreeOfFilling") + " (" + GetPercentUnitMark(0) + ")"),
              number(m_filling, ConvertPercentFromBase(0, m_piping.DegreeOfFilling, -1))}});

    // Every discipline's controls are made; only the dialog's own are placed.
    AddPart(rows, std::move(electrical), m_discipline == Discipline::kElectrical);
    // Ducting adds no part, so its dialog shows only the common group.
    AddPart(rows, std::move(piping), m_discipline == Discipline::kPiping);
    return rows;
}

bool CMEPSettingsDialog_NewFamilyType::CreateDialogLayout() {
    // Returns false, building nothing, for a discipline outside the range from kPiping to
    // kElectrical.
    if (m_discipline < Discipline::kPiping || m_discipline > Discipline::kElectrical) return false;
    if (!CreateOkCancelDialog(*this, Settings("dialog_NewFamilyTypeTitle"), true, false)) return false;
    return BuildLayout(*this, Layout());
}

void CMEPSettingsDialog_NewFamilyType::OnSetup() {
    RVDialog::OnSetup();
    // The families are listed in order, so the pull-down position is the family index the record
    // stores and OnDefaultButton reads back.
    for (const TXString& name : ListFamilyNames(m_discipline)) m_family.AddItem(name);
    m_family.SelectIndex(m_familyType.Family);
    // A class is preselected only when the record names one (not -1) and that class object is
    // valid.
    if (const RVObjects::RVClass type(m_familyType.ClassIndex); m_familyType.ClassIndex != -1 && type)
        m_class.SelectItem(type.GetName());
    int32_t method = 0;
    for (size_t i = 0; i < m_methods.size(); ++i) {
        m_method.AddItem(m_methods[i].Name);
        // The method == 0 test keeps the first match above position 0; a match of "None" at 0
        // leaves method at 0 and later entries are still tried. With no match the pull-down shows
        // "None".
        if (method == 0 && NamesCalculationMethod(m_familyType.CalculationMethod, m_methods[i]))
            method = static_cast<int32_t>(i);
    }
    m_method.SelectIndex(method);
    // The family of a stored type cannot change.
    if (m_familyType.Id != -1) m_family.Enable(false);

    if (m_discipline == Discipline::kElectrical) {
        // OnDefaultButton stores the pull-down position as the circuit type, so these keys stay in
        // the order of the types from kHidden to kCurved.
        for (const char* key :
             {"CircuitType_Hidden", "CircuitType_Straight", "CircuitType_Squared", "CircuitType_Curved"})
            m_circuitType.AddItem(Settings(key));
        m_circuitType.SelectIndex(m_electrical.CircuitType);
        m_createCircuits.SetState(m_electrical.CreateCircuits);
        // An alignment of -1 means tags are not aligned.
        m_alignTags.SetState(m_electrical.TagAlignment != -1);
    } else if (m_discipline == Discipline::kPiping) {
        m_fluids = LoadFluids();
        for (size_t i = 0; i < m_fluids.size(); ++i) {
            m_fluid.AddItem(m_fluids[i].Name);
            // A stored fluid index that matches none of the loaded fluids selects no entry here.
            if (m_fluids[i].Index == m_piping.FluidIndex) m_fluid.SelectIndex(static_cast<int32_t>(i));
        }
        // Runs after the fluid is selected, so the temperature rows are those of the stored fluid.
        FillTemperatures();
    }
}

const Fluid* CMEPSettingsDialog_NewFamilyType::SelectedFluid() const {
    const int32_t at = m_fluid.GetSelectedIndex();
    // Position -1 or one past the list gives null, which FillTemperatures and OnDefaultButton
    // treat as no fluid.
    return at >= 0 && static_cast<size_t>(at) < m_fluids.size() ? &m_fluids[static_cast<size_t>(at)] : nullptr;
}

void CMEPSettingsDialog_NewFamilyType::FillTemperatures() {
    // Clearing first keeps the rows of a previously chosen fluid from staying in the list.
    m_temperature.DeleteAllItems();
    const Fluid* fluid = SelectedFluid();
    if (!fluid) return;
    // Read afresh: the settings dialog may have changed the unit meanwhile.
    const int32_t unit = PipingSettings().Unit_Temperature;
    // Rows are added in the order of fluid->Data, so a pull-down position maps back to the same
    // Data element in OnDefaultButton.
    for (size_t i = 0; i < fluid->Data.size(); ++i) {
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0,
                           ConvertTemperatureFromBase(unit, fluid->Data[i].Temperature, -1), text);
        m_temperature.AddItem(text + " " + GetTemperatureUnitMark(unit));
        // Selects the row whose id the settings hold; none is selected when no id matches.
        if (fluid->Data[i].Index == m_piping.FluidDataIndex) m_temperature.SelectIndex(static_cast<int32_t>(i));
    }
}

void CMEPSettingsDialog_NewFamilyType::OnAlignmentButton() {
    CAlignmentDialog dialog(m_electrical.TagAlignment);
    // The alignment changes only when the alignment dialog returns 1; otherwise the previous value
    // stays.
    if (dialog.RunDialog({}) == 1) m_electrical.TagAlignment = dialog.GetAlignment();
}

void CMEPSettingsDialog_NewFamilyType::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    const int32_t family = m_family.GetSelectedIndex();
    if (m_discipline == Discipline::kElectrical) {
        const bool create = m_createCircuits.GetState();
        // Tag alignment only matters when circuits are created, and the alignment button only when
        // tags are aligned as well.
        m_alignTags.Enable(create);
        m_alignment.Enable(create && m_alignTags.GetState());
        // Only the family at kPowerFamily keeps the breaker group enabled.
        m_breakerGroup.Enable(family == kPowerFamily);
    } else if (m_discipline == Discipline::kPiping) {
        const bool gas = family == kGasFamily;
        m_filling.caption.Enable(!gas);
        m_filling.Enable(!gas);
        // For gas the field is locked at the full pipe, base value 1.0 converted for display, and
        // OnDefaultButton reads that value back.
        if (gas) m_filling.SetValue(ConvertPercentFromBase(0, 1.0, -1), RVEditRealKind::kNumber);
    }
}

void CMEPSettingsDialog_NewFamilyType::OnDefaultButton() {
    // Dashes are replaced before the empty check, so a name of "-" passes as "_".
    const TXString name = WithoutDashes(m_name.GetText());
    if (name.IsEmpty()) {
        gSDK->ShowInformationAlert(Global("Alert_GiveName_Title"), "", 0);
        // Returning before RVDialog::OnDefaultButton keeps the dialog open until a name is typed.
        return;
    }
    m_familyType.Name = name;
    m_familyType.Abbreviation = WithoutDashes(m_abbreviation.GetText());
    // Read even when the pull-down is disabled for a stored type, where it still shows the stored
    // family.
    m_familyType.Family = m_family.GetSelectedIndex();
    // Reset first so that a choice that is not a valid class stores no class.
    m_familyType.ClassIndex = -1;
    if (const RVObjects::RVClass chosen(m_class.GetSelectedText()); chosen)
        m_familyType.ClassIndex = chosen.GetClassId();
    // A position outside the list (none chosen) stores no method.
    const int32_t method = m_method.GetSelectedIndex();
    // Position 2 stores CalculationMethodText(m_methods[2]), the identifier in braces; position 0
    // ("None") stores an empty text, as does a method without an identifier.
    m_familyType.CalculationMethod = method > 0 && static_cast<size_t>(method) < m_methods.size()
                                         ? CalculationMethodText(m_methods[static_cast<size_t>(method)])
                                         : TXString();

    if (m_discipline == Discipline::kElectrical) {
        ElectricalFamilyTypeSettings& e = m_electrical;
        e.CircuitPrefix = m_prefix.GetText();
        e.CircuitSeparator = m_separator.GetText();
        const int32_t circuitType = m_circuitType.GetSelectedIndex();
        // A position outside kHidden..kCurved keeps the previous circuit type.
        if (circuitType >= CircuitType::kHidden && circuitType <= CircuitType::kCurved) e.CircuitType = circuitType;
        e.MaxComponents = static_cast<int32_t>(m_maxComponents.GetValue());
        e.CreateCircuits = m_createCircuits.GetState();
        e.MinCircuitBreakerSize = m_minBreaker.GetValue(RVEditRealKind::kNumber);
        // At least one circuit per breaker is stored: an entry of 0 or below becomes 1.
        e.MaxCircuitsPerCircuitBreaker = static_cast<int32_t>(std::max<int64_t>(1, m_maxCircuits.GetValue()));
        e.CircuitBreakerSpareFactor = m_spareFactor.GetValue(RVEditRealKind::kNumber);
        // With tags unchecked the alignment is cleared to -1, whatever the alignment dialog set.
        if (!m_alignTags.GetState()) e.TagAlignment = -1;
    } else if (m_discipline == Discipline::kPiping) {
        const Fluid* fluid = SelectedFluid();
        m_piping.FluidIndex = fluid ? fluid->Index : -1;
        // Reset first: a row id is kept only when a fluid is chosen and the temperature position
        // lies within its rows.
        m_piping.FluidDataIndex = -1;
        const int32_t row = m_temperature.GetSelectedIndex();
        if (fluid && row >= 0 && static_cast<size_t>(row) < fluid->Data.size())
            m_piping.FluidDataIndex = fluid->Data[static_cast<size_t>(row)].Index;
        // Converted back from the shown percentage to base units, the reverse of the conversion in
        // Layout.
        m_piping.DegreeOfFilling = ConvertPercentToBase(0, m_filling.GetValue(RVEditRealKind::kNumber));
    }
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
