#pragma once
// The list of an insulation or lining type's thickness ranges, as the type
// dialog and the insulation choice show it: one row per range in list order,
// its start and its thickness as document lengths; a row's index is the
// range's position.
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "settings/InsulationTypes.h"

namespace Norvaskel {

// One row selected at a time, in the program's order.
void SetupInsulationRangeColumns(RVFC::RVUI::RVListBrowserCtrl& list);
void FillInsulationRangeList(RVFC::RVUI::RVListBrowserCtrl& list, const InsulationRangeList& ranges);
// Stable, so ranges of one start keep their order.
void SortRangesByStart(InsulationRangeList& ranges);

}  // namespace Norvaskel
