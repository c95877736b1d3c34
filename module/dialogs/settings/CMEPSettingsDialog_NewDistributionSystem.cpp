/*
 * Edits a distribution system: its name, phase, phase configuration, wire count, and two voltages
 * chosen from the given voltage definitions. The wire-count and configuration pull-downs depend on
 * the phase and are refilled when it changes. The voltage rule then selects "None" for the voltage
 * that the phase and wire count do not use, and OnUpdateUI disables that pull-down. Pull-down
 * positions stand for values: voltages are shifted by one for "None", and wire counts start at 2
 * or 3. OnDefaultButton turns the positions back into values in m_system.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewDistributionSystem.h"

#include <utility>

#include "core/host/Units.h"
#include "dialogs/settings/ElectricalDefinitionForm.h"
#include "settings/ElectricalNames.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

// Positions in the phase pull-down, which are also the values stored in m_system.Phase.
constexpr int32_t kSinglePhase = 0;
constexpr int32_t kThreePhase = 1;
// Two wire counts are offered per phase.
constexpr size_t kWireCountsPerPhase = 2;

// The first wire count offered for the phase: 2 single-phase, 3 three-phase.
int64_t FirstWireCount(int32_t phase) { return phase == kThreePhase ? 3 : 2; }

}  // namespace

CMEPSettingsDialog_NewDistributionSystem::CMEPSettingsDialog_NewDistributionSystem(
    DistributionSystem system, std::vector<VoltageDefinition> voltages)
    : m_system(std::move(system)), m_voltages(std::move(voltages)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewDistributionSystem");
}

void CMEPSettingsDialog_NewDistributionSystem::BuildEventHandlers(
    CDialogEventHandlerTable<CMEPSettingsDialog_NewDistributionSystem>& table) {
    for (const int32_t item : {kPhase, kWires})
        CallOnControl<&CMEPSettingsDialog_NewDistributionSystem::OnChoiceChanged>(table, item);
}

bool CMEPSettingsDialog_NewDistributionSystem::CreateDialogLayout() {
    return CreateDefinitionDialog(*this, "DistributionSystem") &&
           BuildForm(*this, {TextLine(m_name, DialogTexts::Global("param_Name"), m_system.Name),
                             ChoiceLine(m_phase, DialogTexts::Settings("Phase")),
                             ChoiceLine(m_configuration, DialogTexts::Settings("PhaseConfiguration")),
                             ChoiceLine(m_wires, DialogTexts::Settings("NumWires")),
                             ChoiceLine(m_lineToLine,
                                        CaptionWithUnit(DialogTexts::Settings("LtoLVoltage"), GetVoltageUnitMark(0))),
                             ChoiceLine(m_lineToGround,
                                        CaptionWithUnit(DialogTexts::Settings("LToGVoltage"), GetVoltageUnitMark(0)))});
}

void CMEPSettingsDialog_NewDistributionSystem::OnSetup() {
    // Position 0 of each voltage menu is "None", so definition i sits at position i + 1.
    for (RVPullDownMenuCtrl* menu : {&m_lineToLine, &m_lineToGround}) {
        menu->AddItem(DialogTexts::Global("choice_None"));
        for (const VoltageDefinition& voltage : m_voltages) menu->AddItem(voltage.Name);
    }
    // A stored index that matches no definition shows as "None".
    SelectVoltage(m_lineToLine, m_system.LToL);
    SelectVoltage(m_lineToGround, m_system.LToG);
    for (const int32_t phase : {kSinglePhase, kThreePhase}) m_phase.AddItem(GetPhaseName(phase));
    // The stored phase is used as the position directly.
    m_phase.SelectIndex(m_system.Phase);
    // Both dependent lists are filled for the stored phase before a wire count is selected in
    // them.
    FillWireCounts(m_system.Phase);
    FillPhaseConfigurations(m_system.Phase);
    // Three-phase with 4 wires selects position 4 - 3 = 1, the second count; single-phase with 2
    // wires selects 0.
    m_wires.SelectIndex(static_cast<int32_t>(m_system.NumWires - FirstWireCount(m_system.Phase)));
    // Applied on setup too, so a stored row shows "None" for the voltage its wiring does not use.
    ApplyVoltageRule();
    RVDialog::OnSetup();
}

int32_t CMEPSettingsDialog_NewDistributionSystem::ShownPhase() const {
    const int32_t phase = ChosenPosition(m_phase, 2);
    // When ChosenPosition answers -1 (no valid phase position), the stored phase stands in.
    return phase == -1 ? m_system.Phase : phase;
}

bool CMEPSettingsDialog_NewDistributionSystem::SecondWireCountChosen() const {
    // True only for the second entry: 3 wires single-phase, or 4 three-phase.
    return ChosenPosition(m_wires, kWireCountsPerPhase) == 1;
}

void CMEPSettingsDialog_NewDistributionSystem::FillWireCounts(int32_t phase) {
    m_wires.DeleteAllItems();
    // An unknown phase leaves the wire list empty.
    if (phase != kSinglePhase && phase != kThreePhase) return;
    for (size_t i = 0; i < kWireCountsPerPhase; ++i)
        m_wires.AddItem(TXString::FromInteger(FirstWireCount(phase) + static_cast<int64_t>(i)));
}

void CMEPSettingsDialog_NewDistributionSystem::FillPhaseConfigurations(int32_t phase) {
    m_configuration.DeleteAllItems();
    // Single-phase offers only "None"; three-phase offers the two configurations; any other phase
    // leaves the list empty.
    if (phase == kSinglePhase) {
        m_configuration.AddItem(DialogTexts::Global("choice_None"));
        m_configuration.SelectIndex(0);
    } else if (phase == kThreePhase) {
        for (const int32_t configuration : {0, 1}) m_configuration.AddItem(GetPhaseConfigurationName(configuration));
        // A row that names no configuration shows the first.
        const int32_t configuration = m_system.PhaseConfiguration;
        m_configuration.SelectIndex(configuration == 0 || configuration == 1 ? configuration : 0);
    }
}

void CMEPSettingsDialog_NewDistributionSystem::OnChoiceChanged(int32_t itemId) {
    if (itemId == kPhase) {
        FillWireCounts(ShownPhase());
        FillPhaseConfigurations(ShownPhase());
    }
    if (itemId == kPhase || itemId == kWires) {
        // Both voltage menus are enabled again here; OnUpdateUI disables the unused one after the
        // rule has set it to "None".
        m_lineToLine.Enable(true);
        m_lineToGround.Enable(true);
        ApplyVoltageRule();
    }
}

void CMEPSettingsDialog_NewDistributionSystem::ApplyVoltageRule() {
    // With the second wire count both voltages apply and neither is reset. Otherwise single-phase
    // clears line-to-line and three-phase clears line-to-ground, by selecting position 0, "None".
    if (SecondWireCountChosen()) return;
    const int32_t phase = ShownPhase();
    if (phase == kSinglePhase) m_lineToLine.SelectIndex(0);
    if (phase == kThreePhase) m_lineToGround.SelectIndex(0);
}

void CMEPSettingsDialog_NewDistributionSystem::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    const int32_t phase = ShownPhase();
    const bool both = SecondWireCountChosen();
    // Enables exactly the menus that ApplyVoltageRule leaves alone for this phase and wire count.
    m_lineToLine.Enable(phase != kSinglePhase || both);
    m_lineToGround.Enable(phase != kThreePhase || both);
}

void CMEPSettingsDialog_NewDistributionSystem::SelectVoltage(RVPullDownMenuCtrl& menu, int32_t index) {
    for (size_t i = 0; i < m_voltages.size(); ++i)
        if (m_voltages[i].Index == index) {
            menu.SelectIndex(static_cast<int32_t>(i) + 1);
            return;
        }
    menu.SelectIndex(0);
}

int32_t CMEPSettingsDialog_NewDistributionSystem::ChosenVoltage(const RVPullDownMenuCtrl& menu) const {
    // Position 0 is "None"; a position past the list names none either.
    const int32_t position = ChosenPosition(menu, m_voltages.size() + 1);
    // With 3 definitions, position 2 gives m_voltages[1].Index; position 0 or -1 gives -1.
    return position <= 0 ? -1 : m_voltages[static_cast<size_t>(position - 1)].Index;
}

void CMEPSettingsDialog_NewDistributionSystem::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (!AcceptDefinitionName(name)) return;
    m_system.Name = name;
    m_system.LToL = ChosenVoltage(m_lineToLine);
    m_system.LToG = ChosenVoltage(m_lineToGround);
    // Any phase other than three-phase is stored as single-phase.
    const int32_t phase = ShownPhase() == kThreePhase ? kThreePhase : kSinglePhase;
    m_system.Phase = phase;
    // With no count chosen (after a change of phase) the first one offered.
    const int32_t wires = ChosenPosition(m_wires, kWireCountsPerPhase);
    // Three-phase with the second count (position 1) gives 3 + 1 = 4 wires; single-phase with none
    // chosen gives 2.
    m_system.NumWires = FirstWireCount(phase) + (wires == -1 ? 0 : wires);
    const int32_t configuration = ChosenPosition(m_configuration, 2);
    // Single-phase stores -1 for no configuration; three-phase without a choice stores the first,
    // 0.
    m_system.PhaseConfiguration = phase == kSinglePhase ? -1 : (configuration == -1 ? 0 : configuration);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
