/*
 * Shows one row per given connector, with a tick column and, when the discipline is known, its
 * description, family, family type and system, and on OK trims the connector list to the ticked
 * rows. OnSetup reads each connector through ReadRow and counts the candidates. A candidate has
 * the target system's family or the discipline's general family, and no system is found for it.
 * When there is exactly one candidate, OnSetup ticks it. OnUpdateUI enables OK once a row is
 * ticked, OnDefaultButton erases unticked connectors by row index, and ChooseConnectorsInDialog
 * returns what remains.
 */
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"

#include <utility>

#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKNumbers.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ListColumns.h"

namespace RVFC::RVUI {

using Norvaskel::Discipline;
namespace {

using namespace Norvaskel;

using Norvaskel::DialogTexts::Global;

// What a row shows of one connector.
struct RowFacts {
    TXString description;
    int32_t family = -1;
    int32_t systemIndex = -1;
    int32_t direction = 3;
    int32_t configuration = 3;
    double flow = 0;
};

RowFacts ReadRow(RVHandle connector, Discipline discipline) {
    RowFacts facts;
    switch (discipline) {
        case Discipline::kPiping: {
            const PipeConnectorData d = RVPipeConnectorObj(connector).GetData();
            // Members not listed keep their default initializers, so piping and electrical rows
            // carry direction 3, configuration 3 and flow 0.
            facts = {d.Description, d.PipeFamily, d.PipeSystemIndex};
            break;
        }
        case Discipline::kDucting: {
            const DuctConnectorData d = RVDuctConnectorObj(connector).GetData();
            facts = {d.Description, d.DuctFamily, d.DuctSystemIndex, d.FlowDirection, d.FlowConfiguration, d.Flow};
            break;
        }
        // Every discipline other than piping and ducting, kNone included, is read as electrical;
        // OnSetup never calls this for kNone.
        default: {
            const ElectricalConnectorData d = RVElectricalConnectorObj(connector).GetData();
            facts = {d.Description, d.ElectricalFamily, d.ElectricalSystemIndex};
        }
    }
    return facts;
}

TXString NameOf(const std::vector<TXString>& names, int32_t index) {
    // An index below zero or past the end, e.g. 2 in a two-entry list, gives empty text rather
    // than reading out of range.
    return index >= 0 && index < static_cast<int32_t>(names.size()) ? names[static_cast<size_t>(index)] : TXString();
}

}  // namespace

CMEPSettingsDialog_ChooseConnector::CMEPSettingsDialog_ChooseConnector(std::vector<RVHandle> connectors,
                                                                       Discipline discipline,
                                                                       Norvaskel::MEPSystemRecord system)
    : m_connectors(std::move(connectors)), m_discipline(discipline), m_system(std::move(system)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "ChooseConnector");
}

bool CMEPSettingsDialog_ChooseConnector::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, TXString::LoadLocalized("MEPConnector", "SelectConnectors"), true, true))
        return false;
    if (!m_list.Create(this, 100, 10)) return false;
    PlaceFirst(m_list);
    m_list.SetEdgeBinding(true, true, true, true);
    return true;
}

void CMEPSettingsDialog_ChooseConnector::OnSetup() {
    RVDialog::OnSetup();
    const TickImages images = SetUpTickList(m_list);
    m_noImage = images.off;
    m_yesImage = images.on;
    // Takes the column key first and the text key second; the header shows the localized text of
    // the second.
    const auto column = [&](const char* key, const char* title, int16_t width) {
        m_list.AddColumn(Global(title), key, width);
    };
    column("Use", "param_Use", 100);
    MakeTickColumn(m_list, kUseColumn, images, "no", "yes");
    // With kNone only the tick column exists, and the loop below adds blank rows without reading
    // any connector, so m_fitting stays 0.
    const bool known = m_discipline != Discipline::kNone;
    const bool duct = m_discipline == Discipline::kDucting;
    if (known) column("Description", "param_Description", 100);
    if (duct) {
        column("direction", "param_FlowDirection", 100);
        column("configuration", "param_FlowConfiguration", 150);
        column("Flow", "param_Flow", 50);
    }
    if (known) {
        column("Family", "param_Family", 150);
        column("FamilyType", "param_FamilyType", 150);
        column("System", "param_System", 150);
    }
    const std::vector<TXString> configurations{Global("FlowConfig_Calculated"), Global("FlowConfig_Preset")};
    const std::vector<TXString> directions{Global("FlowDirection_In"), Global("FlowDirection_Out"),
                                           Global("FlowDirection_Bi")};
    // Columns follow the order added above: tick 0, description 1, and for ducts direction 2,
    // configuration 3 and flow 4. So family lands at 5 for ducts and 2 otherwise, with family type
    // and system right after.
    const int32_t family = duct ? 5 : 2;  // the columns after the flow ones
    m_fitting = 0;
    int32_t fittingRow = -1;
    for (RVHandle connector : m_connectors) {
        // Rows are added in connector order, so row i stands for m_connectors[i], which
        // OnDefaultButton depends on.
        const int32_t row = m_list.AddRow({}, 0);
        m_list.GetCell(row, kUseColumn).SetIndexValue(m_noImage);
        if (!known) continue;
        const RowFacts facts = ReadRow(connector, m_discipline);
        MEPSystemRecord present;
        const bool inSystem = FindSystemById(m_discipline, facts.systemIndex, present);
        // The family test alone is not enough: a connector counts as a candidate only if
        // FindSystemById also finds no system for its index.
        const bool fits = facts.family == m_system.Family || facts.family == GeneralFamily(m_discipline);
        if (!inSystem && fits) {
            ++m_fitting;
            fittingRow = row;
        }
        m_list.GetCell(row, 1).SetText(facts.description);
        if (duct) {
            m_list.GetCell(row, 2).SetText(NameOf(directions, facts.direction));
            m_list.GetCell(row, 3).SetText(NameOf(configurations, facts.configuration));
            TXString flow;
            gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, facts.flow, flow);
            m_list.GetCell(row, 4).SetText(flow);
        }
        m_list.GetCell(row, family).SetText(GetFamilyName(m_discipline, facts.family));
        // Family type and system cells are filled only for connectors already in a system, taken
        // from the found record rather than from the connector.
        if (inSystem) {
            m_list.GetCell(row, family + 1)
                .SetText(GetFamilyTypeName(m_discipline, present.Family, present.FamilyType));
            m_list.GetCell(row, family + 2).SetText(present.Name);
        }
    }
    // With two or more candidates, e.g. three connectors of which two fit, nothing is ticked and
    // OK stays disabled until the user ticks a row.
    if (m_fitting == 1) {
        m_list.SelectRow(fittingRow, true);
        m_list.GetCell(fittingRow, kUseColumn).SetIndexValue(m_yesImage);
    }
}

bool CMEPSettingsDialog_ChooseConnector::IsUsed(int32_t row) const {
    // Before OnSetup sets the images m_yesImage is -1, so every row counts as unticked.
    return m_yesImage >= 0 && m_list.GetCell(row, kUseColumn).GetIndexValue() == m_yesImage;
}

void CMEPSettingsDialog_ChooseConnector::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    bool any = false;
    for (int32_t row = 0; row < m_list.GetRowCount() && !any; ++row) any = IsUsed(row);
    EnableDefaultButton(any);
}

void CMEPSettingsDialog_ChooseConnector::OnDefaultButton() {
    // Walks backwards so each erase leaves the indices of earlier rows valid; e.g. with four rows
    // and rows 1 and 3 unticked, erasing 3 then 1 leaves connectors 0 and 2 in their order.
    for (int32_t row = m_list.GetRowCount() - 1; row >= 0; --row)
        if (!IsUsed(row) && row < static_cast<int32_t>(m_connectors.size()))
            m_connectors.erase(m_connectors.begin() + row);
    RVDialog::OnDefaultButton();
}

std::vector<RVHandle> ChooseConnectorsInDialog(const std::vector<RVHandle>& connectors, Discipline discipline,
                                               const MEPSystemRecord& system) {
    Discipline shown = discipline;
    CMEPSettingsDialog_ChooseConnector dialog(connectors, shown, system);
    // Only a result of 1 returns the choice; any other result gives an empty list.
    if (dialog.RunDialog({}) != 1) return {};
    return dialog.GetChosenConnectors();
}

}  // namespace RVFC::RVUI
