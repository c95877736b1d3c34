/*
 * Sets up and fills a two-column list of insulation ranges, start and thickness, and sorts ranges
 * by start. Setup must come first, because filling writes into columns 0 and 1. Rows follow vector
 * order, so sorting before filling gives rows by rising start.
 */
#include "dialogs/settings/InsulationRangeList.h"

#include <algorithm>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "sdk/SDKMeasureTexts.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {

namespace {
constexpr int16_t kColumnWidth = 200;
constexpr int32_t kStartColumn = 0;
constexpr int32_t kThicknessColumn = 1;
}  // namespace

void SetupInsulationRangeColumns(RVFC::RVUI::RVListBrowserCtrl& list) {
    list.EnableSingleLineSelection(true);
    list.EnableSorting(false);
    list.SetOption(939, 1);
    const TXString thickness = DialogTexts::Global("param_Thickness");
    list.AddColumn(TXString::LoadLocalized("InsulationObject", "StartingFrom"), "StartingFrom", kColumnWidth);
    // The thickness column uses its localised title as its width key as well.
    list.AddColumn(thickness, thickness, kColumnWidth);
}

void FillInsulationRangeList(RVFC::RVUI::RVListBrowserCtrl& list, const InsulationRangeList& ranges) {
    if (list.GetRowCount() > 0) list.DeleteAllRows();
    for (const InsulationRange& range : ranges) {
        // Every row carries user value 0, so a selected range is known only by its row number,
        // which is its position.
        const int32_t row = list.AddRow({}, 0);
        for (const auto& [column, length] :
             {std::pair{kStartColumn, range.StartingFrom}, std::pair{kThicknessColumn, range.Thickness}}) {
            RVFC::RVUI::ListBrowserCell cell = list.GetCell(row, column);
            // Both lengths go through the host's length text, in document units.
            cell.SetText(gSDK->LengthToText(length));
            cell.SetJustification(RVListJustify::kRight);
        }
    }
}

void SortRangesByStart(InsulationRangeList& ranges) {
    std::stable_sort(ranges.begin(), ranges.end(), [](const InsulationRange& a, const InsulationRange& b) {
        return a.StartingFrom < b.StartingFrom;
    });
}

}  // namespace Norvaskel
