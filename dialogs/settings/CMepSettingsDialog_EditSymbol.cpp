// The edit-symbol button of the symbol list. The host edits a symbol
// definition only once the settings dialog is closed, so editing means
// confirming the dialog: everything the user changed in it is kept. That is
// never done without asking; No leaves the dialog open and changes nothing.
#include "core/host/ObjectParameters.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

void CMepSettingsDialog::OnEditSymbol() {
    const int32_t row = m_symbolList.GetFirstSelectedRow();
    if (row < 0 || static_cast<size_t>(row) >= m_symbols.size()) return;
    const TXString& name = m_symbols[static_cast<size_t>(row)].Name;
    if (name.IsEmpty()) return;
    const RVHandle definition = gSDK->FindObjectByName(name);
    if (!definition || gSDK->GetObjectTypeCode(definition) != RVObjectType::kSymbolDefinition) return;
    if (gSDK->AskQuestion(TXString::LoadLocalized("MEPSettings", "Alert_EditSymbolKeepsChanges_Title"),
                          TXString::LoadLocalized("MEPSettings", "Alert_EditSymbolKeepsChanges_Advice"), 1, {},
                          {}) != 1)
        return;
    ClearSymbolDefinitionFlag(definition);
    OnDefaultButton();
}

}  // namespace RVFC::RVUI
