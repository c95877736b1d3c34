/*
 * Tests a material name and, on OK, stores the name and the roughness in its copy of the material.
 * The tests run in this order: empty, not storable as a name, then already held by another
 * material with case ignored. Each failure shows its own refusal and leaves the dialog open. The
 * fields are written only when all three tests pass.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewMaterial.h"

#include <algorithm>
#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "settings/MaterialFolder.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

using DialogTexts::Refuse;
}  // namespace

CMEPSettingsDialog_NewMaterial::CMEPSettingsDialog_NewMaterial(MaterialRecord material,
                                                               std::vector<TXString> namesInUse)
    : m_material(std::move(material)), m_namesInUse(std::move(namesInUse)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewMaterial");
}

bool CMEPSettingsDialog_NewMaterial::CreateDialogLayout() {
    return CreateOkCancelDialog(*this, DialogTexts::Settings("dialog_NewMaterialTitle"), true, false) &&
           BuildForm(*this, {TextLine(m_name, DialogTexts::Global("param_Name"), m_material.Name),
                             NumberLine(m_roughness, DialogTexts::Global("param_Roughness"), m_material.Roughness,
                                        RVEditRealKind::kLength)});
}

void CMEPSettingsDialog_NewMaterial::OnDefaultButton() {
    const TXString name = m_name.GetText();
    if (name.IsEmpty()) return Refuse("Global", "Alert_GiveName_Title");
    if (!IsStorableMaterialName(name)) return Refuse("MEPSettings", "dialog_Alert_MaterialName");
    // The list holds only the other materials, so an edited material that keeps its own name, or
    // changes only its case, is not refused.
    const bool taken = std::any_of(m_namesInUse.begin(), m_namesInUse.end(),
                                   [&](const TXString& other) { return other.EqualNoCase(name); });
    if (taken) return Refuse("MEPSettings", "dialog_Alert_MaterialNameInUse");
    m_material.Name = name;
    m_material.Roughness = m_roughness.GetValue(RVEditRealKind::kLength);
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
