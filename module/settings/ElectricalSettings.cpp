/*
 * Builds the electrical settings format from the size, angle, symbol and fitting-line tables
 * shared with the other disciplines. It adds electrical-only option, circuit and dragging rows,
 * then passes the format to StoredSettings on construction. Unlike ducting, it joins no
 * Shared::Units rows. Its rows are also joined in a different order, which sets the order Verify
 * appends them.
 */
#include "settings/ElectricalSettings.h"

#include <array>

#include "settings/SettingsFormat.h"
#include "settings/SharedSettingsFields.h"

namespace Norvaskel {
namespace {

namespace Shared = SharedSettingsFields;
using M = MEPSettings;
using P = PhaseLabels;

// The rows only the electrical settings hold.
constexpr std::array kOptions = {
    Field<&M::Performance_ExtrudeContent>("Performance_ExtrudeContent", true),
    Field<&M::Performance_IFCSupport>("Performance_IFCSupport", true),
    Field<&M::Segmentise>("Segmentise", false),
    Field<&M::AttachedRecord>("AttachedRecord", ""),
    Field<&M::PerformanceMode>("PerformanceMode", false),
};
// The phase-label rows take two member pointers, reaching into the PhaseLabels struct held inside
// MEPSettings, not a direct member.
constexpr std::array kCircuits = {
    Field<&M::PhaseLabels, &P::PhaseLabel_L1>("PhaseLabel_L1", "L1"),
    Field<&M::PhaseLabels, &P::PhaseLabel_L2>("PhaseLabel_L2", "L2"),
    Field<&M::PhaseLabels, &P::PhaseLabel_L3>("PhaseLabel_L3", "L3"),
    Field<&M::CircuitRange>("CircuitRange", 1),
    Field<&M::TickMark_HotWire>("TickMark_HotWire", ""),
    Field<&M::TickMark_NeutralWire>("TickMark_NeutralWire", ""),
    Field<&M::TickMark_GroundWire>("TickMark_GroundWire", ""),
    Field<&M::SlantedLineAcrossTickMarks>("SlantedLineAcrossTickMarks", true),
    Field<&M::TickMarkOrder>("TickMarkOrder", "123"),
    Field<&M::ShowTickmarks>("ShowTickmarks", true),
    Field<&M::TickMark_Spacing>("TickMark_Spacing", 10.0),
};
constexpr std::array kDragging = {Field<&M::DoResponsiveDragging>("DoResponsiveDragging", true)};

// In the order Verify appends them.
constexpr auto kFields = JoinFields(Shared::kDuctSizes, kOptions, Shared::kAngles, Shared::kSymbols, kCircuits,
                                    Shared::kFittingLines, kDragging);
// Counts the shared tables too, so a change to SharedSettingsFields must update this number and
// the ducting one.
static_assert(kFields.size() == 46);
static_assert(IsSoundFieldTable(kFields));

// Messages in the order create, update, verify, reload. The final flag is false, unlike ducting's
// true.
constexpr SettingsFormatDescription kFormat{
    "ElectricalSettings",
    kFields,
    {"Could not create the electrical settings format.", "Could not update the electrical settings format.",
     "Could not verify the electrical settings format.", "Could not reload the electrical settings format."},
    false,
};

}  // namespace

// All electrical content sits in kFormat, so construction just forwards it.
ElectricalSettings::ElectricalSettings() : StoredSettings(kFormat) {}

}  // namespace Norvaskel
