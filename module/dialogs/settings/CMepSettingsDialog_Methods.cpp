// The read-only lists of dimensioning criteria and calculation methods of the
// settings dialog: name, provider, description.
#include <vector>

#include "dialogs/settings/CMepSettingsDialog.h"
#include "model/sizing/SizingMethods.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

void AddMethodRow(RVListBrowserCtrl& list, const TXString& name, const TXString& provider,
                  const TXString& description) {
    const int32_t row = list.AddRow(name, 0);
    list.GetCell(row, 1).SetText(provider);
    list.GetCell(row, 2).SetText(description);
}

}  // namespace

void CMepSettingsDialog::FillDimensioningCriteriaList() {
    m_criteriaList.DeleteAllRows();
    std::vector<DimensioningCriterionInfo> criteria;
    if (!ListDimensioningCriteria(criteria, m_discipline, {})) return;
    for (const DimensioningCriterionInfo& criterion : criteria)
        AddMethodRow(m_criteriaList, criterion.Name, criterion.Provider, criterion.Description);
}

void CMepSettingsDialog::FillCalculationMethodList() {
    m_calculationMethodList.DeleteAllRows();
    // The frame's list of the discipline's methods, read once at setup.
    for (const SizingMethodInfo& method : m_calculationMethods)
        AddMethodRow(m_calculationMethodList, method.Name, method.Provider, method.Description);
}

}  // namespace RVFC::RVUI
