// The read-only lists of dimensioning criteria and calculation methods of the
// settings dialog.
#include "dialogs/settings/CMepSettingsDialog.h"

namespace RVFC::RVUI {

void CMepSettingsDialog::FillDimensioningCriteriaList() {}

void CMepSettingsDialog::FillCalculationMethodList() {}

}  // namespace RVFC::RVUI
