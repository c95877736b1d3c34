/*
 * Checks the settings in a fixed order and names only the first broken rule, so one alert is shown
 * at a time.
 */
#include "voids/VoidSettingsChecks.h"

#include <cmath>

namespace Norvaskel {
namespace {

// NaN and infinities fail, so a non-numeric entry is reported like a negative one; zero passes.
bool IsLength(double value) { return std::isfinite(value) && value >= 0; }

}  // namespace

const char* FirstVoidSettingsProblem(const VoidSettingsRecord& settings) {
    for (const auto* column : {&settings.aroundRectangular, &settings.aboveRectangular, &settings.aroundCircular})
        for (double clearance : *column)
            if (!IsLength(clearance)) return "Alert_NegativeClearance";
    if (!IsLength(settings.minDistanceBetween)) return "Alert_NegativeDistance";
    if (!IsLength(settings.circMinDiam) || !IsLength(settings.circMaxDiam)) return "Alert_NegativeDiameter";
    // Reached only once both diameters are valid lengths.
    if (settings.circMinDiam > settings.circMaxDiam) return "Alert_MinDiameterAboveMax";
    if (!IsLength(settings.roundingStep)) return "Alert_NegativeRoundingStep";
    return nullptr;
}

}  // namespace Norvaskel
