/*
 * Describes the "PipingSettings" format. Piping's own rows and the shared blocks are joined into
 * one field table, which is checked at compile time and bound with the name and the four alerts
 * into the description that the constructor hands to StoredSettings.
 */
#include "settings/PipingSettings.h"

#include <array>

#include "settings/SettingsFormat.h"
#include "settings/SharedSettingsFields.h"

namespace Norvaskel {
namespace {

namespace Shared = SharedSettingsFields;
using M = MEPSettings;

// The rows only piping holds.
constexpr std::array kOptions = {
    Field<&M::RoundPipeSizePrefix>("RoundPipeSizePrefix", ""),
    Field<&M::RoundPipeSizeSuffix>("RoundPipeSizeSuffix", ""),
    Field<&M::Performance_ExtrudeContent>("Performance_ExtrudeContent", true),
    Field<&M::Performance_IFCSupport>("Performance_IFCSupport", true),
    Field<&M::ShowDiameterSymbol>("ShowDiameterSymbol", true),
    Field<&M::Segmentise>("Segmentise", false),
    Field<&M::AttachedRecord>("AttachedRecord", ""),
    Field<&M::PerformanceMode>("PerformanceMode", false),
};
constexpr std::array kDragging = {MemberDefaultField<&M::DoResponsiveDragging>("DoResponsiveDragging")};

// In the order Verify appends them.
constexpr auto kFields = JoinFields(kOptions, Shared::Units(6, 0), Shared::kSymbols, Shared::kAngles,
                                    Shared::kFittingLines, Shared::kUnitDisplay, kDragging);
// The count is 8 piping rows + 7 units + 18 symbols + 3 angles + 3 fitting lines + 8 unit displays
// + 1 dragging row = 48. Moving a block or a row changes the order in which Verify appends the
// fields.
static_assert(kFields.size() == 48);
static_assert(IsSoundFieldTable(kFields));

// The false flag means Verify never deletes an older "UnitType" field from this format.
constexpr SettingsFormatDescription kFormat{
    "PipingSettings",
    kFields,
    {"Could not create the Piping settings format.", "Could not update the Piping settings format.",
     "Could not verify the Piping settings format.", "Could not reload the Piping settings format."},
    false,
};

}  // namespace

// The base constructor loads at once, so building one may create the format or show the reload
// alert.
PipingSettings::PipingSettings() : StoredSettings(kFormat) {}

}  // namespace Norvaskel
