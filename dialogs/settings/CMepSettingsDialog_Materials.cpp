// The materials pull-down and the dimension lists of the settings dialog.
#include "dialogs/settings/CMepSettingsDialog.h"

namespace RVFC::RVUI {

void CMepSettingsDialog::FillMaterialChoices(const TXString& /*name*/) {}

void CMepSettingsDialog::FillDimensionLists() {}

void CMepSettingsDialog::OnMaterialButton(int32_t /*itemId*/) {}

void CMepSettingsDialog::OnDimensionButton(int32_t /*itemId*/) {}

void CMepSettingsDialog::OnDimensionListEvent(RVListBrowserEventArgs& /*args*/) {}

}  // namespace RVFC::RVUI
