// The insulation and lining lists of the settings dialog.
#include "dialogs/settings/CMepSettingsDialog.h"

namespace RVFC::RVUI {

void CMepSettingsDialog::FillInsulationList() {}

void CMepSettingsDialog::FillLiningList() {}

void CMepSettingsDialog::OnInsulationButton(int32_t /*itemId*/) {}

}  // namespace RVFC::RVUI
