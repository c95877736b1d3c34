/*
 * Builds the ducting settings format and hands it to StoredSettings when a DuctSettings is
 * constructed. The format joins ducting-only rows (air data, options, dragging) with tables shared
 * with the other disciplines. It takes seven and two unit rows from Shared::Units. Compile-time
 * checks on the joined table keep the row count and the table's soundness in step with every edit.
 */
#include "settings/DuctSettings.h"

#include <array>

#include "settings/SettingsFormat.h"
#include "settings/SharedSettingsFields.h"

namespace Norvaskel {
namespace {

namespace Shared = SharedSettingsFields;
using M = MEPSettings;

// The rows only ducting holds. "MaxFlexWidth", "DuctFlowPrefix" and
// "DuctFlowSuffix" are kept for older readers and stored by no member.
constexpr std::array kAir = {
    Field<&M::AirDensity>("AirDensity", 1.2026),
    Field<&M::AirViscosity>("AirViscosity", 2e-5),
};
// Each row's second argument is the default the format is created or completed with.
constexpr std::array kOptions = {
    UnstoredField<M>("MaxFlexWidth", 0.0),
    Field<&M::Performance_ExtrudeContent>("Performance_ExtrudeContent", true),
    Field<&M::Performance_IFCSupport>("Performance_IFCSupport", true),
    Field<&M::Segmentise>("Segmentise", false),
    Field<&M::MaxDimensionRatio>("MaxDimensionRatio", 2.99),
    Field<&M::ShowDiameterSymbol>("ShowDiameterSymbol", true),
    Field<&M::AttachedRecord>("AttachedRecord", ""),
    UnstoredField<M>("DuctFlowPrefix", ""),
    UnstoredField<M>("DuctFlowSuffix", ""),
    Field<&M::PerformanceMode>("PerformanceMode", false),
};
constexpr std::array kDragging = {Field<&M::DoResponsiveDragging>("DoResponsiveDragging", true)};

// In the order Verify appends them.
constexpr auto kFields = JoinFields(kAir, Shared::kDuctSizes, kOptions, Shared::Units(7, 2), Shared::kSymbols,
                                    Shared::kAngles, Shared::kFittingLines, Shared::kUnitDisplay, kDragging);
// The count covers the shared tables too, so adding or removing a row in SharedSettingsFields
// breaks this assert as well as the electrical one.
static_assert(kFields.size() == 57);
static_assert(IsSoundFieldTable(kFields));

// The four messages are given in the order create, update, verify, reload. The final flag is true
// here, where the electrical format passes false.
constexpr SettingsFormatDescription kFormat{
    "DuctSettings",
    kFields,
    {"Could not create the Ducting settings format.", "Could not update the Ducting settings format.",
     "Could not verify the Ducting settings format.", "Could not reload the ducting settings format."},
    true,
};

}  // namespace

// All the ducting-specific content lives in kFormat, so the constructor only passes it on.
DuctSettings::DuctSettings() : StoredSettings(kFormat) {}

}  // namespace Norvaskel
