// The five electrical definition tables of the load-calculation tab: their
// lists, the Add, Duplicate, Edit and Remove buttons under them, and their
// saving on OK. Row i of a list shows element i of its table (no sorting,
// one selected row), and rows refer to each other by index.
#include <algorithm>
#include <vector>

#include "core/host/StandardAlerts.h"
#include "core/host/Units.h"
#include "dialogs/settings/CElectricalSettingsDialog.h"
#include "dialogs/settings/CMEPSettingsDialog_NewCircuitBreakerSize.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDemandFactor.h"
#include "dialogs/settings/CMEPSettingsDialog_NewDistributionSystem.h"
#include "dialogs/settings/CMEPSettingsDialog_NewLoadClassification.h"
#include "dialogs/settings/CMEPSettingsDialog_NewVoltageDefinition.h"
#include "rvfc/Assert.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "settings/ElectricalNames.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ListColumns.h"

using namespace RVFC::RVUI;
using namespace Norvaskel;

namespace {

using Norvaskel::DialogTexts::Global;
using Norvaskel::DialogTexts::Settings;

// The name column reads left-aligned, every other column right-aligned.
void SetRightAlignedCell(const RVListBrowserCtrl& list, int32_t row, int32_t column, const TXString& text) {
    // The cell is fetched and then changed; its text and its alignment are set on that same cell.
    ListBrowserCell cell = list.GetCell(row, column);
    cell.SetText(text);
    cell.SetJustification(RVListJustify::kRight);
}

// Fills a table's list: row i shows the name of rows[i], left-aligned, then
// the texts `cells` gives for it, right-aligned, from column 1 on.
template <class Row, class Cells>
void FillNamedRows(RVListBrowserCtrl& list, const std::vector<Row>& rows, Cells cells) {
    // Each fill clears the list and rebuilds it from the vector, so after any edit row i again
    // shows element i.
    list.DeleteAllRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row i's data value is its index in the vector, so a selected row leads back to its
        // element. This holds because SetUpTableColumns turns sorting off.
        const int32_t row = list.AddRow(rows[i].Name, static_cast<int64_t>(i));
        list.GetCell(row, 0).SetJustification(RVListJustify::kLeft);
        int32_t column = 1;
        // Column numbering starts at 1, after the name column. The lambda must return one text per
        // remaining column; for example, demand factors return two texts, for columns 1 and 2.
        for (const TXString& text : cells(rows[i])) SetRightAlignedCell(list, row, column++, text);
    }
}

// A number in the document's plain format, a space and the unit mark.
TXString WithUnit(double value, const TXString& mark) {
    TXString text;
    // The value is formatted in the plain number format, and then a space and the unit mark are
    // appended to the text.
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    return text + " " + mark;
}

}  // namespace

void CElectricalSettingsDialog::SetUpTableColumns() {
    // Single-line selection and unsorted rows in every list keep the row-to-index match that the
    // buttons and fills rely on.
    for (RVListBrowserCtrl* list : {&m_demandFactorList, &m_loadClassificationList, &m_voltageDefinitionList,
                                    &m_distributionSystemList, &m_breakerSizeList}) {
        list->EnableSingleLineSelection(true);
        list->EnableSorting(false);
    }
    // Each column is given a key, a header text and a width. The name column is always first;
    // FillNamedRows left-aligns it.
    AddColumns(m_demandFactorList, {{"Name", Global("param_Name"), 200},
                                    {"DemandFactor", Settings("DemandFactor"), 150},
                                    {"AdditionalLoad", Settings("AdditionalLoad"), 150}});
    AddColumns(m_loadClassificationList, {{"Name", Global("param_Name"), 200},
                                          {"DemandFactor", Settings("DemandFactor"), 150},
                                          {"ClassificationType", Settings("LoadClassificationType"), 150}});
    AddColumns(m_voltageDefinitionList, {{"Name", Global("param_Name"), 200},
                                         {"Min", Global("param_Minimum"), 150},
                                         {"Val", Global("param_Value"), 150},
                                         {"Max", Global("param_Maximum"), 150}});
    AddColumns(m_distributionSystemList, {{"Name", Global("param_Name"), 150},
                                          {"Phase", Settings("Phase"), 50},
                                          {"PhaseConfiguration", Settings("PhaseConfiguration"), 150},
                                          {"NumWires", Settings("NumWires"), 100},
                                          {"LtoLVoltage", Settings("LtoLVoltage"), 100},
                                          {"LToGVoltage", Settings("LToGVoltage"), 100}});
    // Breaker sizes have only one column, and FillBreakerSizeList fills it directly instead of
    // through FillNamedRows.
    AddColumns(m_breakerSizeList, {{"Size", Global("param_Size"), 50}});
}

void CElectricalSettingsDialog::LoadTables() {
    // The changed flags are cleared before reloading, so freshly loaded tables count as unchanged.
    // The loop runs over tabs 1 to 5, the five tables, and skips tab 0, the circuits pane, which
    // TableOfTab maps to null.
    for (int32_t tab = kLoadClassificationsTab; tab <= kBreakerSizesTab; ++tab) TableOfTab(tab)->SetChanged(false);
    m_demandFactors = LoadDemandFactors();
    m_loadClassifications = LoadLoadClassifications();
    m_voltageDefinitions = LoadVoltageDefinitions();
    m_distributionSystems = LoadDistributionSystems();
    m_breakerSizes = LoadCircuitBreakerSizes();
    // Only three tables keep an issued index: demand factors, voltages and breaker sizes. Their
    // EditWith hooks get it, and classifications and distribution systems get none.
    m_issuedDemandFactor = GetIssuedIndex(ElectricalTable::kDemandFactors);
    m_issuedVoltage = GetIssuedIndex(ElectricalTable::kVoltageDefinitions);
    m_issuedBreakerSize = GetIssuedIndex(ElectricalTable::kCircuitBreakers);
}

// ---- Fills ----

void CElectricalSettingsDialog::FillDemandFactorList() {
    // Column 1 shows the factor with the percent mark, and column 2 shows the additional load with
    // the apparent-power mark.
    FillNamedRows(m_demandFactorList, m_demandFactors, [](const DemandFactor& factor) {
        return std::vector<TXString>{WithUnit(factor.Factor, GetPercentUnitMark(0)),
                                     WithUnit(factor.AdditionalLoad, GetApparentPowerUnitMark(0))};
    });
    // Classifications show the names of their demand factors. Refilling them here keeps those
    // names current after any change to the factors.
    FillLoadClassificationList();
}

void CElectricalSettingsDialog::FillLoadClassificationList() {
    FillNamedRows(m_loadClassificationList, m_loadClassifications, [this](const LoadClassification& classification) {
        // The factor is looked up in the dialog's own copy. A factor that is not valid leaves the
        // cell empty instead of showing a stale name.
        const DemandFactor factor = classification.GetDemandFactor(m_demandFactors);
        return std::vector<TXString>{factor.IsValid() ? factor.Name : TXString(),
                                     GetLoadTypeName(classification.LoadType)};
    });
}

void CElectricalSettingsDialog::FillVoltageDefinitionList() {
    // The voltage mark is read once and captured by reference in the lambda, not fetched again for
    // each row.
    const TXString volts = GetVoltageUnitMark(0);
    FillNamedRows(m_voltageDefinitionList, m_voltageDefinitions, [&volts](const VoltageDefinition& voltage) {
        return std::vector<TXString>{WithUnit(voltage.Min, volts), WithUnit(voltage.Value, volts),
                                     WithUnit(voltage.Max, volts)};
    });
}

void CElectricalSettingsDialog::FillDistributionSystemList() {
    const TXString volts = GetVoltageUnitMark(0);
    const auto voltageName = [&](int32_t index) {
        const VoltageDefinition voltage = FindVoltageDefinition(index, m_voltageDefinitions);
        // A voltage index that finds no valid definition shows the none choice, and the voltage
        // mark is still appended to it.
        return (voltage.IsValid() ? voltage.Name : Global("choice_None")) + " " + volts;
    };
    FillNamedRows(m_distributionSystemList, m_distributionSystems, [&](const DistributionSystem& system) {
        return std::vector<TXString>{GetPhaseName(system.Phase), GetPhaseConfigurationName(system.PhaseConfiguration),
                                     TXString::FromInteger(system.NumWires), voltageName(system.LToL),
                                     voltageName(system.LToG)};
    });
}

void CElectricalSettingsDialog::FillBreakerSizeList() {
    // Breaker sizes have no name, so the formatted value with the current mark fills column 0.
    // That column is right-aligned here, unlike the name columns of the other lists.
    m_breakerSizeList.DeleteAllRows();
    for (size_t i = 0; i < m_breakerSizes.size(); ++i) {
        const int32_t row =
            m_breakerSizeList.AddRow(WithUnit(m_breakerSizes[i].Value, GetCurrentUnitMark(0)), static_cast<int64_t>(i));
        m_breakerSizeList.GetCell(row, 0).SetJustification(RVListJustify::kRight);
    }
}

// ---- Buttons ----

DefinitionTable<DemandFactor>::Hooks CElectricalSettingsDialog::DemandFactorHooks() {
    // Demand factors get their issued index for the edit hook. They are in use while any
    // classification refers to them, and that check comes with the alert shown for it.
    return {
        .edit = EditWith(&CMEPSettingsDialog_NewDemandFactor::GetDemandFactor, m_demandFactors, m_issuedDemandFactor),
        .fill = [this] { FillDemandFactorList(); },
        .inUse =
            [this](int32_t index) {
                // A classification refers to a factor only through DemandFactorIndex, so this
                // comparison of indices is the whole check.
                return std::any_of(m_loadClassifications.begin(), m_loadClassifications.end(),
                                   [index](const LoadClassification& c) { return c.DemandFactorIndex == index; });
            },
        .inUseAlert = &ShowDemandFactorInUseAlert};
}

DefinitionTable<LoadClassification>::Hooks CElectricalSettingsDialog::LoadClassificationHooks() {
    // The classification editor gets the demand factors to choose from. It gets no issued index
    // and no in-use check, since nothing shown refers to classifications.
    return {.edit = EditWith(&CMEPSettingsDialog_NewLoadClassification::GetLoadClassification, m_demandFactors),
            .fill = [this] { FillLoadClassificationList(); }};
}

DefinitionTable<VoltageDefinition>::Hooks CElectricalSettingsDialog::VoltageDefinitionHooks() {
    // A voltage is in use while any distribution system names it, either as its line-to-line or
    // its line-to-ground voltage.
    return {.edit = EditWith(&CMEPSettingsDialog_NewVoltageDefinition::GetVoltageDefinition, m_voltageDefinitions,
                             m_issuedVoltage),
            .fill = [this] { FillVoltageDefinitionList(); },
            .inUse =
                [this](int32_t index) {
                    return std::any_of(
                        m_distributionSystems.begin(), m_distributionSystems.end(),
                        [index](const DistributionSystem& s) { return s.LToL == index || s.LToG == index; });
                },
            .inUseAlert = &ShowVoltageInUseAlert};
}

DefinitionTable<DistributionSystem>::Hooks CElectricalSettingsDialog::DistributionSystemHooks() {
    // The distribution-system editor gets the voltage definitions to choose from.
    return {.edit = EditWith(&CMEPSettingsDialog_NewDistributionSystem::GetDistributionSystem, m_voltageDefinitions),
            .fill = [this] { FillDistributionSystemList(); }};
}

DefinitionTable<CircuitBreakerSize>::Hooks CElectricalSettingsDialog::BreakerSizeHooks() {
    // Breaker sizes get an issued index but no in-use check.
    return {.edit = EditWith(&CMEPSettingsDialog_NewCircuitBreakerSize::GetCircuitBreakerSize, m_breakerSizes,
                             m_issuedBreakerSize),
            .fill = [this] { FillBreakerSizeList(); }};
}

DefinitionTableTab* CElectricalSettingsDialog::TableOfTab(int32_t tab) {
    // The entries follow the InnerTab order, with null for the circuits pane. The static_assert
    // fails the build if the array length and the enum drift apart.
    DefinitionTableTab* const tables[] = {nullptr,
                                          &m_loadClassificationTable,
                                          &m_demandFactorTable,
                                          &m_distributionSystemTable,
                                          &m_voltageDefinitionTable,
                                          &m_breakerSizeTable};
    static_assert(std::size(tables) == kBreakerSizesTab + 1);
    // A tab outside 0 to 5 also yields null, so callers must check for null before acting on the
    // result.
    return tab >= 0 && tab < static_cast<int32_t>(std::size(tables)) ? tables[tab] : nullptr;
}

DefinitionButtons CElectricalSettingsDialog::TableButtons() {
    return {&m_addRow, &m_duplicateRow, &m_editRow, &m_removeRow};
}

void CElectricalSettingsDialog::OnTableButton(int32_t itemId) {
    // The buttons are shared by the five panes, so the pane in front decides which table they act
    // on.
    const int32_t tab = m_loadCalculationTabs.GetSelectedPaneIndex();
    // A classification needs a demand factor to name, a distribution system a voltage.
    const struct {
        int32_t tab;
        const DefinitionTableTab& needs;
        int32_t needsTab;
        void (*alert)();
    } prerequisites[] = {
        {kLoadClassificationsTab, m_demandFactorTable, kDemandFactorsTab, &ShowNoDemandFactorsFoundAlert},
        {kDistributionSystemsTab, m_voltageDefinitionTable, kVoltageDefinitionsTab,
         &ShowNoVoltageDefinitionsFoundAlert},
    };
    // The prerequisite check comes before any action. For example, with the classifications tab
    // (1) in front and no rows in the demand-factor table, the alert shows, tab 2 is selected and
    // nothing else happens. It counts the table's rows, not the vector's elements.
    for (const auto& prerequisite : prerequisites)
        if (tab == prerequisite.tab && prerequisite.needs.RowCount() == 0) {
            prerequisite.alert();
            m_loadCalculationTabs.SelectPaneIndex(prerequisite.needsTab);
            return;
        }
    // The table is null on the circuits pane, and the action is empty for an id that is not one of
    // the four buttons. Either case does nothing.
    DefinitionTableTab* const table = TableOfTab(tab);
    const std::optional<DefinitionAction> action = TableButtons().ActionOf(itemId);
    if (table && action) table->Act(*action);
}

void CElectricalSettingsDialog::UpdateTableButtons() {
    // The buttons are left alone unless the load-calculation pane is the main tab in front.
    if (m_mainTabs.GetSelectedPaneIndex() != kLoadCalculationsTab) return;
    // On the circuits pane Update receives null.
    TableButtons().Update(TableOfTab(m_loadCalculationTabs.GetSelectedPaneIndex()));
}

// ---- Saving ----

bool CElectricalSettingsDialog::SaveChangedTables() {
    // A refused OK puts back every file it wrote, so the flags stay set until
    // all tables are written: a second OK writes them all again.
    const auto save = [](const DefinitionTableTab& table, auto&& write) { return !table.IsChanged() || write(); };
    // Because && short-circuits, writing stops at the first table that fails, and any later
    // changed tables are not attempted. The order is demand factors, classifications, voltages,
    // distribution systems, then breaker sizes.
    const bool saved =
        save(m_demandFactorTable, [this] { return SaveDemandFactors(m_demandFactors); }) &&
        save(m_loadClassificationTable, [this] { return SaveLoadClassifications(m_loadClassifications); }) &&
        save(m_voltageDefinitionTable, [this] { return SaveVoltageDefinitions(m_voltageDefinitions); }) &&
        save(m_distributionSystemTable, [this] { return SaveDistributionSystems(m_distributionSystems); }) &&
        save(m_breakerSizeTable, [this] { return SaveCircuitBreakerSizes(m_breakerSizes); });
    // After a failure the alert shows and false is returned, with every changed flag left set.
    if (!saved) {
        gSDK->ShowErrorAlert(Settings("Alert_TablesNotSaved_Title"), Settings("Alert_TablesNotSaved_Advice"));
        return false;
    }
    // The flags are cleared only once every changed table has been written.
    for (int32_t tab = kLoadClassificationsTab; tab <= kBreakerSizesTab; ++tab) TableOfTab(tab)->SetChanged(false);
    return true;
}
