#include "settings/ElectricalSettings.h"

#include "rvfc/RVRecordFormatObj.h"

namespace Norvaskel {

ElectricalSettings::ElectricalSettings() {
    const RVFC::RVObjects::RVRecordFormatObj format(TXString("ElectricalSettings"));
    if (format.GetFieldIndex("CircuitRange") >= 0) CircuitRange = format.GetFieldInt("CircuitRange");
}

}  // namespace Norvaskel
