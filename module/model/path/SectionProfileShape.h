#pragma once
// Which outlines make the cross-section profile of a section: the decision
// of the path wrapper's profile building, apart from the host objects that
// draw it.
#include <cstdint>

#include "RVGeometry.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SectionSize.h"

namespace Norvaskel {

enum class ProfileOutlineKind { kNone, kRectangle, kRoundedRectangle, kOval };

// One outline in the profile's own plane, centred on the origin unless a
// tray cut says otherwise. `corner` is both corner radii of a rounded
// rectangle.
struct ProfileOutline {
    ProfileOutlineKind kind = ProfileOutlineKind::kNone;
    RVRect2D box;
    double corner = 0;

    friend bool operator==(const ProfileOutline&, const ProfileOutline&) = default;
};

struct SectionProfileShape {
    ProfileOutline outer;
    ProfileOutline inner;  // the hole, when there is one
};

// Sizes within this of 0 count as not set.
inline constexpr double kSectionSizeTolerance = 0.1;

// The outlines of the section's profile. Without an outer outline there is
// no profile, and no inner outline either.
SectionProfileShape PlanSectionProfile(const SectionSize& section, bool hollow, bool cableCarrier,
                                       int32_t cableCarrierType, bool hasCover, ComponentType componentType);

}  // namespace Norvaskel
