// The five electrical definition tables of the load-calculation tab: their
// lists, the Add, Duplicate, Edit and Remove buttons under them, and their
// saving on OK. Row i of a list shows element i of its table (no sorting,
// one selected row), and rows refer to each other by index.
#include <algorithm>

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

using namespace RVFC::RVUI;
using namespace Norvaskel;

namespace {

TXString Settings(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }
TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }

// The name column reads left-aligned, every other column right-aligned.
void SetRightAlignedCell(const RVListBrowserCtrl& list, int32_t row, int32_t column, const TXString& text) {
    ListBrowserCell cell = list.GetCell(row, column);
    cell.SetText(text);
    cell.SetJustification(RVListJustify::kRight);
}

// A number in the document's plain format, a space and the unit mark.
TXString WithUnit(double value, const TXString& mark) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    return text + " " + mark;
}

// Runs the table's row dialog on a new row, a copy of the selected one
// without its index, or the selected one itself, and puts what it returns
// into the table; false when the dialog was cancelled or no row could be
// acted on.
template <class Row, class MakeDialog, class ReadRow>
bool RunRowDialog(std::vector<Row>& rows, int32_t button, int32_t selected, MakeDialog make, ReadRow read) {
    Row row;
    if (button != CElectricalSettingsDialog::kAddRow) {
        if (selected < 0) return false;
        // The table shows one line per row: a selected line has its row.
        NK_ASSERT(static_cast<size_t>(selected) < rows.size());
        row = rows[static_cast<size_t>(selected)];
        if (button == CElectricalSettingsDialog::kDuplicateRow) row.Index = -1;
    }
    auto dialog = make(row);
    if (dialog.RunDialog({}) != RVDialogEvent::kOK) return false;
    if (button == CElectricalSettingsDialog::kEditRow)
        rows[static_cast<size_t>(selected)] = read(dialog);
    else
        rows.push_back(read(dialog));
    return true;
}

template <class Row, class InUse>
bool RemoveRow(std::vector<Row>& rows, int32_t selected, InUse inUse, void (*alert)()) {
    if (selected < 0) return false;
    NK_ASSERT(static_cast<size_t>(selected) < rows.size());
    if (inUse(rows[static_cast<size_t>(selected)].Index)) {
        alert();
        return false;
    }
    rows.erase(rows.begin() + selected);
    return true;
}

}  // namespace

void CElectricalSettingsDialog::SetUpTableColumns() {
    const auto column = [](RVListBrowserCtrl& list, const char* key, const TXString& title, int16_t width) {
        list.AddColumn(title, key, width);
    };
    for (RVListBrowserCtrl* list : {&m_demandFactorList, &m_loadClassificationList, &m_voltageDefinitionList,
                                    &m_distributionSystemList, &m_breakerSizeList}) {
        list->EnableSingleLineSelection(true);
        list->EnableSorting(false);
    }
    column(m_demandFactorList, "Name", Global("param_Name"), 200);
    column(m_demandFactorList, "DemandFactor", Settings("DemandFactor"), 150);
    column(m_demandFactorList, "AdditionalLoad", Settings("AdditionalLoad"), 150);
    column(m_loadClassificationList, "Name", Global("param_Name"), 200);
    column(m_loadClassificationList, "DemandFactor", Settings("DemandFactor"), 150);
    column(m_loadClassificationList, "ClassificationType", Settings("LoadClassificationType"), 150);
    column(m_voltageDefinitionList, "Name", Global("param_Name"), 200);
    column(m_voltageDefinitionList, "Min", Global("param_Minimum"), 150);
    column(m_voltageDefinitionList, "Val", Global("param_Value"), 150);
    column(m_voltageDefinitionList, "Max", Global("param_Maximum"), 150);
    column(m_distributionSystemList, "Name", Global("param_Name"), 150);
    column(m_distributionSystemList, "Phase", Settings("Phase"), 50);
    column(m_distributionSystemList, "PhaseConfiguration", Settings("PhaseConfiguration"), 150);
    column(m_distributionSystemList, "NumWires", Settings("NumWires"), 100);
    column(m_distributionSystemList, "LtoLVoltage", Settings("LtoLVoltage"), 100);
    column(m_distributionSystemList, "LToGVoltage", Settings("LToGVoltage"), 100);
    column(m_breakerSizeList, "Size", Global("param_Size"), 50);
}

void CElectricalSettingsDialog::LoadTables() {
    m_demandFactorsChanged = m_loadClassificationsChanged = m_voltageDefinitionsChanged = m_distributionSystemsChanged =
        m_breakerSizesChanged = false;
    m_demandFactors = LoadDemandFactors();
    m_loadClassifications = LoadLoadClassifications();
    m_voltageDefinitions = LoadVoltageDefinitions();
    m_distributionSystems = LoadDistributionSystems();
    m_breakerSizes = LoadCircuitBreakerSizes();
    m_issuedDemandFactor = GetIssuedIndex(ElectricalTable::kDemandFactors);
    m_issuedVoltage = GetIssuedIndex(ElectricalTable::kVoltageDefinitions);
    m_issuedBreakerSize = GetIssuedIndex(ElectricalTable::kCircuitBreakers);
}

// ---- Fills ----

void CElectricalSettingsDialog::FillDemandFactorList() {
    m_demandFactorList.DeleteAllRows();
    for (size_t i = 0; i < m_demandFactors.size(); ++i) {
        const DemandFactor& factor = m_demandFactors[i];
        const int32_t row = m_demandFactorList.AddRow(factor.Name, static_cast<int64_t>(i));
        m_demandFactorList.GetCell(row, 0).SetJustification(RVListJustify::kLeft);
        SetRightAlignedCell(m_demandFactorList, row, 1, WithUnit(factor.Factor, GetPercentUnitMark(0)));
        SetRightAlignedCell(m_demandFactorList, row, 2, WithUnit(factor.AdditionalLoad, GetApparentPowerUnitMark(0)));
    }
    FillLoadClassificationList();
}

void CElectricalSettingsDialog::FillLoadClassificationList() {
    m_loadClassificationList.DeleteAllRows();
    for (size_t i = 0; i < m_loadClassifications.size(); ++i) {
        const LoadClassification& classification = m_loadClassifications[i];
        const int32_t row = m_loadClassificationList.AddRow(classification.Name, static_cast<int64_t>(i));
        m_loadClassificationList.GetCell(row, 0).SetJustification(RVListJustify::kLeft);
        const DemandFactor factor = classification.GetDemandFactor(m_demandFactors);
        SetRightAlignedCell(m_loadClassificationList, row, 1, factor.IsValid() ? factor.Name : TXString());
        SetRightAlignedCell(m_loadClassificationList, row, 2, GetLoadTypeName(classification.LoadType));
    }
}

void CElectricalSettingsDialog::FillVoltageDefinitionList() {
    m_voltageDefinitionList.DeleteAllRows();
    const TXString volts = GetVoltageUnitMark(0);
    for (size_t i = 0; i < m_voltageDefinitions.size(); ++i) {
        const VoltageDefinition& voltage = m_voltageDefinitions[i];
        const int32_t row = m_voltageDefinitionList.AddRow(voltage.Name, static_cast<int64_t>(i));
        m_voltageDefinitionList.GetCell(row, 0).SetJustification(RVListJustify::kLeft);
        SetRightAlignedCell(m_voltageDefinitionList, row, 1, WithUnit(voltage.Min, volts));
        SetRightAlignedCell(m_voltageDefinitionList, row, 2, WithUnit(voltage.Value, volts));
        SetRightAlignedCell(m_voltageDefinitionList, row, 3, WithUnit(voltage.Max, volts));
    }
}

void CElectricalSettingsDialog::FillDistributionSystemList() {
    m_distributionSystemList.DeleteAllRows();
    const TXString volts = GetVoltageUnitMark(0);
    const auto voltageName = [&](int32_t index) {
        const VoltageDefinition voltage = FindVoltageDefinition(index, m_voltageDefinitions);
        return (voltage.IsValid() ? voltage.Name : Global("choice_None")) + " " + volts;
    };
    for (size_t i = 0; i < m_distributionSystems.size(); ++i) {
        const DistributionSystem& system = m_distributionSystems[i];
        const int32_t row = m_distributionSystemList.AddRow(system.Name, static_cast<int64_t>(i));
        m_distributionSystemList.GetCell(row, 0).SetJustification(RVListJustify::kLeft);
        SetRightAlignedCell(m_distributionSystemList, row, 1, GetPhaseName(system.Phase));
        SetRightAlignedCell(m_distributionSystemList, row, 2, GetPhaseConfigurationName(system.PhaseConfiguration));
        SetRightAlignedCell(m_distributionSystemList, row, 3, TXString::FromInteger(system.NumWires));
        SetRightAlignedCell(m_distributionSystemList, row, 4, voltageName(system.LToL));
        SetRightAlignedCell(m_distributionSystemList, row, 5, voltageName(system.LToG));
    }
}

void CElectricalSettingsDialog::FillBreakerSizeList() {
    m_breakerSizeList.DeleteAllRows();
    for (size_t i = 0; i < m_breakerSizes.size(); ++i) {
        const int32_t row =
            m_breakerSizeList.AddRow(WithUnit(m_breakerSizes[i].Value, GetCurrentUnitMark(0)), static_cast<int64_t>(i));
        m_breakerSizeList.GetCell(row, 0).SetJustification(RVListJustify::kRight);
    }
}

// ---- Buttons ----

int32_t CElectricalSettingsDialog::SelectedRow(const RVListBrowserCtrl& list, size_t rows) const {
    if (list.GetSelectedCount() != 1) return -1;
    const int32_t row = list.GetFirstSelectedRow();
    return row >= 0 && static_cast<size_t>(row) < rows ? row : -1;
}

void CElectricalSettingsDialog::OnTableButton(int32_t itemId) {
    const int32_t tab = m_loadCalculationTabs.GetSelectedPaneIndex();
    // A classification needs a demand factor to name, a distribution system a voltage.
    if (tab == kLoadClassificationsTab && m_demandFactors.empty()) {
        ShowNoDemandFactorsFoundAlert();
        m_loadCalculationTabs.SelectPaneIndex(kDemandFactorsTab);
        return;
    }
    if (tab == kDistributionSystemsTab && m_voltageDefinitions.empty()) {
        ShowNoVoltageDefinitionsFoundAlert();
        m_loadCalculationTabs.SelectPaneIndex(kVoltageDefinitionsTab);
        return;
    }
    const bool remove = itemId == kRemoveRow;
    switch (tab) {
        case kDemandFactorsTab: {
            const int32_t at = SelectedRow(m_demandFactorList, m_demandFactors.size());
            const auto used = [this](int32_t index) {
                return std::any_of(m_loadClassifications.begin(), m_loadClassifications.end(),
                                   [index](const LoadClassification& c) { return c.DemandFactorIndex == index; });
            };
            const bool changed =
                remove ? RemoveRow(m_demandFactors, at, used, &ShowDemandFactorInUseAlert)
                       : RunRowDialog(
                             m_demandFactors, itemId, at,
                             [this](const DemandFactor& row) {
                                 return CMEPSettingsDialog_NewDemandFactor(row, m_demandFactors, m_issuedDemandFactor);
                             },
                             [](const CMEPSettingsDialog_NewDemandFactor& d) { return d.GetDemandFactor(); });
            if (!changed) return;
            m_demandFactorsChanged = true;
            FillDemandFactorList();
            break;
        }
        case kLoadClassificationsTab: {
            const int32_t at = SelectedRow(m_loadClassificationList, m_loadClassifications.size());
            const bool changed =
                remove
                    ? RemoveRow(
                          m_loadClassifications, at, [](int32_t) { return false; }, nullptr)
                    : RunRowDialog(
                          m_loadClassifications, itemId, at,
                          [this](const LoadClassification& row) {
                              return CMEPSettingsDialog_NewLoadClassification(row, m_demandFactors);
                          },
                          [](const CMEPSettingsDialog_NewLoadClassification& d) { return d.GetLoadClassification(); });
            if (!changed) return;
            m_loadClassificationsChanged = true;
            FillLoadClassificationList();
            break;
        }
        case kVoltageDefinitionsTab: {
            const int32_t at = SelectedRow(m_voltageDefinitionList, m_voltageDefinitions.size());
            const auto used = [this](int32_t index) {
                return std::any_of(m_distributionSystems.begin(), m_distributionSystems.end(),
                                   [index](const DistributionSystem& s) { return s.LToL == index || s.LToG == index; });
            };
            const bool changed =
                remove ? RemoveRow(m_voltageDefinitions, at, used, &ShowVoltageInUseAlert)
                       : RunRowDialog(
                             m_voltageDefinitions, itemId, at,
                             [this](const VoltageDefinition& row) {
                                 return CMEPSettingsDialog_NewVoltageDefinition(row, m_voltageDefinitions,
                                                                                m_issuedVoltage);
                             },
                             [](const CMEPSettingsDialog_NewVoltageDefinition& d) { return d.GetVoltageDefinition(); });
            if (!changed) return;
            m_voltageDefinitionsChanged = true;
            FillVoltageDefinitionList();
            break;
        }
        case kDistributionSystemsTab: {
            const int32_t at = SelectedRow(m_distributionSystemList, m_distributionSystems.size());
            const bool changed =
                remove
                    ? RemoveRow(
                          m_distributionSystems, at, [](int32_t) { return false; }, nullptr)
                    : RunRowDialog(
                          m_distributionSystems, itemId, at,
                          [this](const DistributionSystem& row) {
                              return CMEPSettingsDialog_NewDistributionSystem(row, m_voltageDefinitions);
                          },
                          [](const CMEPSettingsDialog_NewDistributionSystem& d) { return d.GetDistributionSystem(); });
            if (!changed) return;
            m_distributionSystemsChanged = true;
            FillDistributionSystemList();
            break;
        }
        case kBreakerSizesTab: {
            const int32_t at = SelectedRow(m_breakerSizeList, m_breakerSizes.size());
            const bool changed =
                remove
                    ? RemoveRow(
                          m_breakerSizes, at, [](int32_t) { return false; }, nullptr)
                    : RunRowDialog(
                          m_breakerSizes, itemId, at,
                          [this](const CircuitBreakerSize& row) {
                              return CMEPSettingsDialog_NewCircuitBreakerSize(row, m_breakerSizes, m_issuedBreakerSize);
                          },
                          [](const CMEPSettingsDialog_NewCircuitBreakerSize& d) { return d.GetCircuitBreakerSize(); });
            if (!changed) return;
            m_breakerSizesChanged = true;
            FillBreakerSizeList();
            break;
        }
        default:
            break;
    }
}

void CElectricalSettingsDialog::UpdateTableButtons() {
    if (m_mainTabs.GetSelectedPaneIndex() != kLoadCalculationsTab) return;
    const RVListBrowserCtrl* lists[] = {nullptr,
                                        &m_loadClassificationList,
                                        &m_demandFactorList,
                                        &m_distributionSystemList,
                                        &m_voltageDefinitionList,
                                        &m_breakerSizeList};
    const int32_t tab = m_loadCalculationTabs.GetSelectedPaneIndex();
    const RVListBrowserCtrl* list = tab > 0 && tab < static_cast<int32_t>(std::size(lists)) ? lists[tab] : nullptr;
    for (RVImageButtonCtrl* button : {&m_addRow, &m_duplicateRow, &m_editRow, &m_removeRow})
        button->Show(list != nullptr);
    if (!list) return;
    const bool one = list->GetSelectedCount() == 1;
    m_addRow.Enable(true);
    m_duplicateRow.Enable(one);
    m_editRow.Enable(one);
    m_removeRow.Enable(one);
}

// ---- Saving ----

bool CElectricalSettingsDialog::SaveChangedTables() {
    // A refused OK puts back every file it wrote, so the flags stay set until
    // all tables are written: a second OK writes them all again.
    const auto save = [](bool changed, auto&& write) { return !changed || write(); };
    const bool saved =
        save(m_demandFactorsChanged, [this] { return SaveDemandFactors(m_demandFactors); }) &&
        save(m_loadClassificationsChanged, [this] { return SaveLoadClassifications(m_loadClassifications); }) &&
        save(m_voltageDefinitionsChanged, [this] { return SaveVoltageDefinitions(m_voltageDefinitions); }) &&
        save(m_distributionSystemsChanged, [this] { return SaveDistributionSystems(m_distributionSystems); }) &&
        save(m_breakerSizesChanged, [this] { return SaveCircuitBreakerSizes(m_breakerSizes); });
    if (!saved) {
        gSDK->ShowErrorAlert(Settings("Alert_TablesNotSaved_Title"), Settings("Alert_TablesNotSaved_Advice"));
        return false;
    }
    m_demandFactorsChanged = m_loadClassificationsChanged = m_voltageDefinitionsChanged = m_distributionSystemsChanged =
        m_breakerSizesChanged = false;
    return true;
}
