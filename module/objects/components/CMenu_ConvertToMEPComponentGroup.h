#pragma once
// Menu command "ConvertToMEPComponentGroup": registered beside
// "ConvertToMEPComponent"; none of its items does anything.
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

using CMenu_ConvertToMEPComponentGroup = MenuCommandWithSink<RVGUID::Parse("{9C2CE597-98AC-4239-B033-04646C4CC3FC}"),
                                                             "ConvertToMEPComponentGroup", 0, RVFC::RVMenu_EventSink>;

}  // namespace Norvaskel
