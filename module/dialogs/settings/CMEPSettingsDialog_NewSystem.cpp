/*
 * Lets the user name a new system of a discipline and pick its family type, plus, for electrical
 * systems, its load, voltage, poles and wires, while it lists the existing systems of the chosen
 * family type. All constructors end in one that loads the discipline's family types. Whether a
 * family type was given decides whether OnSetup may replace it with the active system's. A family
 * type change renames the system and refills the list; a change of poles refills the voltages.
 * OnDefaultButton copies the controls into m_system.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/host/Units.h"
#include "core/records/ComponentCodes.h"
#include "model/systems/ActiveSystems.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using Norvaskel::Discipline;

using namespace Norvaskel;

namespace {

// The family value of power circuits; only this family enables the circuit group.
constexpr int32_t kPowerFamily = 0;
using Norvaskel::DialogSizes::kFieldWidth;
// Sizes of the system list and of its single column.
constexpr int16_t kListWidth = 50;
constexpr int16_t kListHeight = 25;
constexpr int16_t kColumnWidth = 250;

// The title for each of the three disciplines; any other discipline gets an empty title.
TXString Title(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return TXString::LoadLocalized("CreateSystem", "menu1");
        case Discipline::kDucting:
            return TXString::LoadLocalized("CreateSystem", "menu2");
        case Discipline::kElectrical:
            return TXString::LoadLocalized("CreateSystem", "menu3");
        default:
            return {};
    }
}

// A caption with its unit mark in parentheses: text T and mark m give "T (m)".
TXString CaptionWithUnit(const char* key, const TXString& mark) {
    return DialogTexts::Settings(key) + " (" + mark + ")";
}

}  // namespace

CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(Discipline discipline, MEPSystemRecord system,
                                                           int32_t familyTypeId, bool familyTypeGiven,
                                                           bool offerOpenInSystemEditor)
    : m_discipline(discipline),
      m_offered(offerOpenInSystemEditor),
      m_familyTypeGiven(familyTypeGiven),
      m_chosenFamilyType(familyTypeId),
      m_system(std::move(system)),
      m_familyTypes(LoadFamilyTypes(discipline)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewSystem");
}

// A new system with no family type given: OnSetup takes the active system's family type, or else
// the first one.
CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(Discipline discipline, bool offerOpenInSystemEditor)
    : CMEPSettingsDialog_NewSystem(discipline, {}, -1, false, offerOpenInSystemEditor) {}

// A new system of a given family type: OnSetup keeps it even when the active system has another.
CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(Discipline discipline, int32_t familyTypeId)
    : CMEPSettingsDialog_NewSystem(discipline, {}, familyTypeId, true, false) {}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the dialog takes the record by value.
CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(Discipline discipline, MEPSystemRecord system)
    : CMEPSettingsDialog_NewSystem(discipline, system, system.FamilyType, true, false) {}

void CMEPSettingsDialog_NewSystem::BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewSystem>& table) {
    CallOnControl<&CMEPSettingsDialog_NewSystem::OnFamilyTypeChanged>(table, kFamilyType);
    // Another number of poles offers other voltages; none is chosen for the user.
    table[kPoles].controlHandler = [](CMEPSettingsDialog_NewSystem* dialog, int32_t, RVDialogEventArgs&) {
        dialog->FillVoltages(-1);
    };
}

bool CMEPSettingsDialog_NewSystem::IsElectrical() const { return m_discipline == Discipline::kElectrical; }

LayoutTable CMEPSettingsDialog_NewSystem::Layout() {
    const auto caption = [](RVStaticTextCtrl& control, const TXString& text) {
        return LayoutRow{.control = &control, .text = text, .width = kFieldWidth};
    };
    const auto pullDown = [](RVPullDownMenuCtrl& control) {
        return LayoutRow{.control = &control, .width = kFieldWidth};
    };
    constexpr EdgeBinding kTopAcross{true, true, true, false};
    LayoutTable rows{
        {.control = &m_group, .place = First(), .text = DialogTexts::Global("param_System"), .edges = kTopAcross},
    };
    AddForm(rows, FirstIn(m_group),
            {{caption(m_familyType.caption, DialogTexts::Global("param_FamilyType")), pullDown(m_familyType)},
             {caption(m_name.caption, DialogTexts::Global("param_Name")),
              {.control = &m_name, .text = m_system.Name, .width = kFieldWidth, .height = 1}}});

    LayoutTable circuit{
        {.control = &m_circuitGroup,
         .place = Below(m_group),
         .text = DialogTexts::Global("param_Circuit"),
         .edges = kTopAcross},
    };
    AddForm(circuit, FirstIn(m_circuitGroup),
            {{caption(m_additionalLoad.caption, CaptionWithUnit("AdditionalLoad", GetApparentPowerUnitMark(0))),
              {.control = &m_additionalLoad,
               .width = kFieldWidth,
               .value = m_system.AdditionalLoad,
               .editKind = RVEditRealKind::kNumber}},
             {caption(m_voltage.caption, CaptionWithUnit("Voltage", GetVoltageUnitMark(0))), pullDown(m_voltage)},
             {caption(m_poles.caption, DialogTexts::Settings("NumberOfPoles")), pullDown(m_poles)}});
    AddStacked(circuit, Below(m_poles),
               {{.control = &m_neutralWire, .text = DialogTexts::Settings("NeutralWire")},
                {.control = &m_groundWire, .text = DialogTexts::Settings("GroundWire")}});
    AddPart(rows, std::move(circuit), IsElectrical());

    // The open box and the list go under the last part actually laid out: the circuit group for
    // electrical systems, and the system group otherwise.
    RVControl& aboveOpen = IsElectrical() ? static_cast<RVControl&>(m_circuitGroup) : m_group;
    AddPart(rows,
            {{.control = &m_open, .place = Below(aboveOpen), .text = DialogTexts::Settings("OpenInSystemEditor")}},
            m_offered);
    // The list goes below the open box when that box is offered, and otherwise directly below the
    // part above it.
    rows.push_back({.control = &m_systemList,
                    .place = Below(m_offered ? static_cast<RVControl&>(m_open) : aboveOpen),
                    .width = kListWidth,
                    .height = kListHeight,
                    .edges = kGrows});
    return rows;
}

bool CMEPSettingsDialog_NewSystem::CreateDialogLayout() {
    // A discipline outside the range from piping to electrical is refused before any control is
    // made.
    if (m_discipline < Discipline::kPiping || m_discipline > Discipline::kElectrical) return false;
    if (!CreateOkCancelDialog(*this, Title(m_discipline), true, true)) return false;
    return BuildLayout(*this, Layout());
}

void CMEPSettingsDialog_NewSystem::OnSetup() {
    RVDialog::OnSetup();
    // The active system supplies the default family type, poles and voltage.
    const MEPSystemRecord active = GetActiveSystem(m_discipline);
    for (const FamilyTypeRecord& type : m_familyTypes) m_familyType.AddItem(type.Name);
    // The active system's type replaces the chosen one only when none was given. For example, a
    // new system built with -1 while the active system has type 3 gets type 3.
    if (!m_familyTypeGiven && active.IsValid()) m_chosenFamilyType = active.FamilyType;
    const auto found = std::find_if(m_familyTypes.begin(), m_familyTypes.end(),
                                    [this](const FamilyTypeRecord& type) { return type.Id == m_chosenFamilyType; });
    if (found != m_familyTypes.end()) {
        m_familyType.SelectIndex(static_cast<int32_t>(found - m_familyTypes.begin()));
    } else if (!m_familyTypeGiven && !m_familyTypes.empty()) {
        m_familyType.SelectIndex(0);
        m_chosenFamilyType = m_familyTypes.front().Id;
    }
    // A stored system keeps its family type: its number belongs to it.
    if (!m_system.Name.IsEmpty()) m_familyType.Enable(false);
    // A new system gets a proposed name for the selected type; a stored system keeps its name.
    if (m_system.Name.IsEmpty()) GenerateName();

    if (IsElectrical()) {
        // The pole count is the position plus 1, so positions 0, 1 and 2 mean 1, 2 and 3 poles.
        for (const char* poles : {"1", "2", "3"}) m_poles.AddItem(poles);
        m_neutralWire.SetState(m_system.NeutralWire);
        m_groundWire.SetState(m_system.GroundWire);
        // An active pole count outside 1 to 3 leaves no pole selected.
        if (active.IsValid() && active.NumberOfPoles >= 1 && active.NumberOfPoles <= 3)
            m_poles.SelectIndex(static_cast<int32_t>(active.NumberOfPoles) - 1);
        // Both voltage lists are loaded once; FillVoltages picks one of them from the pole
        // selection.
        GetDistributionVoltages(m_lineToGround, m_lineToLine);
        FillVoltages(active.VoltageId);
    }

    // Sorting is off because FillSystemList already orders the rows by name with case ignored.
    m_systemList.EnableSorting(false);
    const TXString column = DialogTexts::Settings("dialog_GB_Systems");
    m_systemList.AddColumn(column, column, kColumnWidth);
    FillSystemList();
}

const FamilyTypeRecord* CMEPSettingsDialog_NewSystem::SelectedFamilyType() const {
    if (m_familyTypes.empty()) return nullptr;
    const int32_t at = m_familyType.GetSelectedIndex();
    // A selection out of range, such as -1 with nothing chosen, falls back to the first type, so
    // the result is null only when the discipline has no family types.
    return &m_familyTypes[at >= 0 && static_cast<size_t>(at) < m_familyTypes.size() ? static_cast<size_t>(at) : 0];
}

void CMEPSettingsDialog_NewSystem::GenerateName() {
    const FamilyTypeRecord* type = SelectedFamilyType();
    if (!type) return;
    m_system.FamilyType = type->Id;
    m_system.Family = type->Family;
    // The name is read back from m_system after GenerateSystemName, which works from the family
    // type and family set just before.
    GenerateSystemName(m_discipline, m_system);
    m_name.SetText(m_system.Name);
}

const std::vector<VoltageDefinition>& CMEPSettingsDialog_NewSystem::VoltagesForPoles() const {
    // Position 0 (one pole) and no selection use the line-to-ground voltages; two or three poles
    // use the line-to-line voltages.
    return m_poles.GetSelectedIndex() > 0 ? m_lineToLine : m_lineToGround;
}

void CMEPSettingsDialog_NewSystem::FillVoltages(int32_t voltageIndex) {
    m_voltage.DeleteAllItems();
    const std::vector<VoltageDefinition>& voltages = VoltagesForPoles();
    for (size_t i = 0; i < voltages.size(); ++i) {
        m_voltage.AddItem(voltages[i].Name);
        // With -1, or with an index not offered for these poles, no voltage is selected.
        if (voltageIndex != -1 && voltages[i].Index == voltageIndex) m_voltage.SelectIndex(static_cast<int32_t>(i));
    }
}

void CMEPSettingsDialog_NewSystem::FillSystemList() {
    m_systemList.DeleteAllRows();
    // This lists the systems of m_chosenFamilyType, so callers must update that id first, as
    // OnFamilyTypeChanged does.
    m_systems = GetSystemsOfFamilyType(m_discipline, m_chosenFamilyType);
    // stable_sort keeps systems whose names are equal with case ignored in the order they came.
    std::stable_sort(m_systems.begin(), m_systems.end(),
                     [](const MEPSystemRecord& a, const MEPSystemRecord& b) { return a.Name.LessNoCase(b.Name); });
    // Each row carries the system's id as its value.
    for (const MEPSystemRecord& system : m_systems) m_systemList.AddRow(system.Name, system.Id);
}

void CMEPSettingsDialog_NewSystem::OnFamilyTypeChanged() {
    // GenerateName reads the pull-down itself, so it does not depend on m_chosenFamilyType, which
    // is updated on the next line.
    GenerateName();
    if (const FamilyTypeRecord* type = SelectedFamilyType()) m_chosenFamilyType = type->Id;
    FillSystemList();
}

void CMEPSettingsDialog_NewSystem::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    if (!IsElectrical()) return;
    const FamilyTypeRecord* type = SelectedFamilyType();
    if (!type) return;
    // Only power circuits carry a load, a voltage and wires.
    m_circuitGroup.Enable(type->Family == kPowerFamily);
}

void CMEPSettingsDialog_NewSystem::OnDefaultButton() {
    std::string name = m_name.GetText().str();
    // Hyphens become underscores before the empty check; for example, "HW-1" is stored as "HW_1".
    std::replace(name.begin(), name.end(), '-', '_');
    if (name.empty()) {
        // The dialog stays open until the system has a name.
        DialogTexts::Refuse("Global", "Alert_GiveName_Title");
        return;
    }
    m_system.Name = name;
    if (const FamilyTypeRecord* type = SelectedFamilyType()) {
        m_system.FamilyType = type->Id;
        m_system.Family = type->Family;
    }
    // The wire states are copied for every discipline, but the load, poles and voltage only for
    // electrical ones.
    m_system.NeutralWire = m_neutralWire.GetState();
    m_system.GroundWire = m_groundWire.GetState();
    if (IsElectrical()) {
        m_system.AdditionalLoad = m_additionalLoad.GetValue(RVEditRealKind::kNumber);
        const int32_t poles = m_poles.GetSelectedIndex();
        // Position 2 gives 3 poles; with nothing selected the system gets 1 pole.
        m_system.NumberOfPoles = poles >= 0 ? static_cast<uint64_t>(poles) + 1 : 1;
        // No voltage chosen, or none offered for these poles: the system has none.
        const std::vector<VoltageDefinition>& voltages = VoltagesForPoles();
        const int32_t at = m_voltage.GetSelectedIndex();
        m_system.VoltageId =
            at >= 0 && static_cast<size_t>(at) < voltages.size() ? voltages[static_cast<size_t>(at)].Index : -1;
    }
    // This stays false when the box was not offered, whatever state the box is in.
    m_openInSystemEditor = m_offered && m_open.GetState();
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
