#pragma once
// Menu command "ConvertToMEPComponent": the selected lines, arcs,
// rectangles, polygons, polylines and curves become the paths of new
// components of the chosen discipline and kind, in one undo step.
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

// Converts the selected objects into components of the object type named
// `universalName` whose "ComponentType" is `componentType`.
void ConvertSelectionToMEPComponents(const TXString& universalName, ComponentType componentType);

// The menu's items 1 to 5: pipe segment group, pipe flexible segment, duct
// segment group, duct flexible segment, cable carrier segment group.
void ConvertToMEPComponentByItem(int32_t item);
using CMenu_ConvertToMEPComponent = MenuCommand<RVGUID::Parse("{743EE048-AC90-4CB7-9338-6C6B34F29D4B}"),
                                                "ConvertToMEPComponent", 0, ConvertToMEPComponentByItem>;

}  // namespace Norvaskel
