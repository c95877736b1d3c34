// The family-type list of the settings dialog.
#include "dialogs/settings/CMepSettingsDialog.h"

namespace RVFC::RVUI {

void CMepSettingsDialog::FillFamilyTypeList() {}

void CMepSettingsDialog::OnFamilyTypeButton(int32_t /*itemId*/) {}

void CMepSettingsDialog::OnFamilyTypeListEvent(RVListBrowserEventArgs& /*args*/) {}

}  // namespace RVFC::RVUI
