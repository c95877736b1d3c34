#pragma once
#include "systems/tools/SystemToolDef.h"

namespace Norvaskel {

using CElectricalSystemToolDef = SystemToolDef<RVGUID::Parse("{2A6DFC65-904D-460E-A83A-DB5080C9C0AF}"),
                                               "tz_ElectricalSystem Tool", Discipline::kElectrical>;

}  // namespace Norvaskel
