#pragma once
// Menu command "NK_Defaults": puts the module's defaults into the current
// document. Item 1 builds the default report worksheets; item 2 sets up the
// default IFC data mapping. The command shows nothing of its own.
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

namespace DefaultsItem {
inline constexpr int32_t kReports = 1;
inline constexpr int32_t kIfcMapping = 2;
}  // namespace DefaultsItem

void PutDefaults(int32_t item);
using CMenu_Defaults =
    MenuCommand<RVGUID::Parse("{EAB4F8EE-4CEA-46D2-B0E6-7C031771CA5C}"), "NK_Defaults", 0, PutDefaults>;

}  // namespace Norvaskel
