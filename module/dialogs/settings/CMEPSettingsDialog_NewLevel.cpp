/*
 * Builds a two-line form from the given level's name and offset. On OK it writes the edited name
 * and height back into its copy of the level, which GetLevel returns; the level's other fields
 * stay as given.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewLevel.h"

#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

CMEPSettingsDialog_NewLevel::CMEPSettingsDialog_NewLevel(CustomLevel level) : m_level(std::move(level)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewLevel");
}

bool CMEPSettingsDialog_NewLevel::CreateDialogLayout() {
    return CreateOkCancelDialog(*this, DialogTexts::Settings("NewReferenceLevel"), true, false) &&
           BuildForm(*this, {TextLine(m_name, DialogTexts::Global("param_Name"), m_level.Name),
                             NumberLine(m_height, DialogTexts::Global("param_Height"), m_level.Offset,
                                        RVEditRealKind::kLength)});
}

void CMEPSettingsDialog_NewLevel::OnDefaultButton() {
    const TXString name = m_name.GetText();
    // Nothing is written before this test, so after a refusal the level keeps its previous name
    // and offset and the dialog stays open.
    if (name.IsEmpty()) {
        DialogTexts::Refuse("Global", "Alert_GiveName_Title");
        return;
    }
    m_level.Name = name;
    m_level.Offset = m_height.GetValue(RVEditRealKind::kLength);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
