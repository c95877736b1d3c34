/*
 * Fills one pull-down from the demand factors passed in and another from the fixed load type
 * names, then on OK copies the name and the chosen entries into its copy of the classification.
 * The demand factor pull-down shows factors by name, but the classification stores the factor's
 * Index field, so the chosen position is mapped back through m_demandFactors. Load types are
 * stored as their position in the list.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewLoadClassification.h"

#include <utility>

#include "dialogs/settings/ElectricalDefinitionForm.h"
#include "settings/ElectricalNames.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {
// The load type pull-down offers positions 0 to 2, each named by GetLoadTypeName.
constexpr int32_t kLoadTypeCount = 3;
}  // namespace

CMEPSettingsDialog_NewLoadClassification::CMEPSettingsDialog_NewLoadClassification(
    LoadClassification classification, std::vector<DemandFactor> demandFactors)
    : m_classification(std::move(classification)), m_demandFactors(std::move(demandFactors)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewLoadClassification");
}

bool CMEPSettingsDialog_NewLoadClassification::CreateDialogLayout() {
    return CreateDefinitionDialog(*this, "LoadClassification") &&
           BuildForm(*this, {TextLine(m_name, DialogTexts::Global("param_Name"), m_classification.Name),
                             ChoiceLine(m_demandFactor, DialogTexts::Settings("DemandFactor")),
                             ChoiceLine(m_loadType, DialogTexts::Settings("LoadClassificationType"))});
}

void CMEPSettingsDialog_NewLoadClassification::OnSetup() {
    RVDialog::OnSetup();
    for (size_t i = 0; i < m_demandFactors.size(); ++i) {
        m_demandFactor.AddItem(m_demandFactors[i].Name);
        // Matching is by the factor's Index, not by its position in the list. If several factors
        // share that Index, the last one is the one left selected.
        if (m_demandFactors[i].Index == m_classification.DemandFactorIndex)
            m_demandFactor.SelectIndex(static_cast<int32_t>(i));
    }
    for (int32_t type = 0; type < kLoadTypeCount; ++type) m_loadType.AddItem(GetLoadTypeName(type));
    m_loadType.SelectIndex(m_classification.LoadType);
}

void CMEPSettingsDialog_NewLoadClassification::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (!AcceptDefinitionName(name)) return;
    m_classification.Name = name;
    const int32_t factor = ChosenPosition(m_demandFactor, m_demandFactors.size());
    m_classification.DemandFactorIndex = factor == -1 ? -1 : m_demandFactors[static_cast<size_t>(factor)].Index;
    // With no type chosen the row keeps the one it came with.
    if (const int32_t type = ChosenPosition(m_loadType, kLoadTypeCount); type != -1) m_classification.LoadType = type;
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
