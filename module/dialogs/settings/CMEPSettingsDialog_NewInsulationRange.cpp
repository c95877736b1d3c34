/*
 * Checks one thickness range against the other ranges of its type and, on OK, writes the two
 * entered values into the range that GetRange returns. The constructor keeps its own copy of the
 * list and turns a position past its end into -1, so the in-use test then compares against every
 * range. OnUpdateUI keeps OK off until the thickness is above zero. OnDefaultButton clamps both
 * values, tests them again and refuses a start that is already in use; after a refusal the dialog
 * stays open.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewInsulationRange.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {
// Starts closer than this are one start.
constexpr double kSameStart = 0.01;
}  // namespace

// The test uses the absolute difference. With kSameStart at 0.01, a start of 1.005 clashes with a
// stored 1.0. A start of 1.01 does not clash, because 1.01 - 1.0 as doubles is just above 0.01.
bool IsRangeStartInUse(const InsulationRangeList& ranges, double start, int64_t position) {
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (static_cast<int64_t>(i) == position) continue;
        if (std::abs(ranges[i].StartingFrom - start) < kSameStart) return true;
    }
    return false;
}

CMEPSettingsDialog_NewInsulationRange::CMEPSettingsDialog_NewInsulationRange(InsulationRangeList ranges,
                                                                             InsulationRange range, int64_t position)
    : m_ranges(std::move(ranges)), m_range(range), m_position(position) {
    // A position past the end names no stored range, so the range counts as new and no range is
    // skipped.
    if (m_position >= static_cast<int64_t>(m_ranges.size())) m_position = -1;
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewInsulationRange");
}

bool CMEPSettingsDialog_NewInsulationRange::CreateDialogLayout() {
    return CreateOkCancelDialog(*this, DialogTexts::Settings("dialog_NewInsulationRangeTitle"), true, false) &&
           BuildForm(*this, {NumberLine(m_start, TXString::LoadLocalized("InsulationObject", "StartingFrom"),
                                        m_range.StartingFrom, RVEditRealKind::kLength),
                             NumberLine(m_thickness, DialogTexts::Global("param_Thickness"), m_range.Thickness,
                                        RVEditRealKind::kLength)});
}

void CMEPSettingsDialog_NewInsulationRange::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    EnableDefaultButton(m_thickness.GetValue(RVEditRealKind::kLength) > 0);
}

void CMEPSettingsDialog_NewInsulationRange::OnDefaultButton() {
    // Both values are clamped at 0 before the tests, so a negative start is checked as 0 and
    // stored as 0.
    m_range.Thickness = std::max(0.0, m_thickness.GetValue(RVEditRealKind::kLength));
    m_range.StartingFrom = std::max(0.0, m_start.GetValue(RVEditRealKind::kLength));
    // OK is disabled without a thickness; a press that comes anyway changes nothing.
    if (!(m_range.Thickness > 0)) return;
    if (IsRangeStartInUse(m_ranges, m_range.StartingFrom, m_position)) {
        DialogTexts::Refuse("InsulationObject", "RangeInUse");
        return;
    }
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
