/*
 * Decides from a section's sizes and carrier settings which outlines make its cross-section, as
 * plain data with no host calls. Round sections give ovals of the outer and inner diameters.
 * Rectangular and oval sections give rectangles or rounded rectangles, with the hole picked by
 * InnerOutline. Any other shape, or an outer size within the tolerance of 0, leaves both outlines
 * kNone.
 */
#include "model/path/SectionProfileShape.h"

#include <algorithm>
#include <cmath>

#include "core/records/ComponentCodes.h"

namespace Norvaskel {
namespace {

// Sizes of 0.05 or -0.05 count as not set; 0.1 does not.
bool IsZero(double size) { return std::abs(size) < kSectionSizeTolerance; }

// Left, top, right, bottom of a box of the sizes about the origin.
RVRect2D Centred(double width, double height) { return {height / 2, -width / 2, -height / 2, width / 2}; }

ProfileOutline Outline(ProfileOutlineKind kind, const RVRect2D& box, double corner = 0) { return {kind, box, corner}; }

ProfileOutline Round(double diameter) { return Outline(ProfileOutlineKind::kOval, Centred(diameter, diameter)); }

// Without a carrier, an oval's hole is a rounded rectangle with the outer corner radius; a closed
// carrier's oval hole is a true oval.
ProfileOutline InnerOutline(const SectionSize& section, bool cableCarrier, int32_t cableCarrierType, bool hasCover,
                            double corner) {
    const double wi = section.Width.Inner, hi = section.Height.Inner;
    const bool oval = section.Shape == SectionShape::kOval;
    if (!cableCarrier) {
        if (oval) return Outline(ProfileOutlineKind::kRoundedRectangle, Centred(wi, hi), corner);
        return Outline(ProfileOutlineKind::kRectangle, Centred(wi, hi));
    }
    const bool open =
        (cableCarrierType == CableCarrierType::kTray && !hasCover) || cableCarrierType == CableCarrierType::kLadder;
    if (open) {
        // The cut reaches the top of the outer outline, so the profile opens
        // upwards; trays and ladders are rectangular only.
        if (oval || wi <= 0 || hi <= 0) return {};
        // Only the first edge differs from Centred. With outer height 100 and inner height 80 it
        // lies at 50, on the outer outline's edge, instead of 40.
        return Outline(ProfileOutlineKind::kRectangle, {section.Height.Outer / 2, -wi / 2, -hi / 2, wi / 2});
    }
    return Outline(oval ? ProfileOutlineKind::kOval : ProfileOutlineKind::kRectangle, Centred(wi, hi));
}

}  // namespace

SectionProfileShape PlanSectionProfile(const SectionSize& section, bool hollow, bool cableCarrier,
                                       int32_t cableCarrierType, bool hasCover, ComponentType componentType) {
    // The carrier flag is cleared for junctions and conduits, so their hole is drawn closed by
    // InnerOutline's non-carrier branch.
    if (cableCarrier && (componentType == ComponentType::kJunction || cableCarrierType == CableCarrierType::kConduit))
        cableCarrier = false;
    const double wo = section.Width.Outer, ho = section.Height.Outer;
    const double wi = section.Width.Inner, hi = section.Height.Inner;
    SectionProfileShape shape;
    if (section.Shape == SectionShape::kRound) {
        if (IsZero(wo)) return shape;
        shape.outer = Round(wo);
        if (hollow && !IsZero(wi)) shape.inner = Round(wi);
        return shape;
    }
    if (section.Shape != SectionShape::kRectangular && section.Shape != SectionShape::kOval) return shape;
    if (IsZero(wo) || IsZero(ho)) return shape;
    const bool oval = section.Shape == SectionShape::kOval;
    // Two thirds of the smaller outer size, which is 100 for a 300 by 150 oval; the hole's rounded
    // rectangle reuses the same radius.
    const double corner = 2.0 / 3.0 * std::min(wo, ho);
    shape.outer = oval ? Outline(ProfileOutlineKind::kRoundedRectangle, Centred(wo, ho), corner)
                       : Outline(ProfileOutlineKind::kRectangle, Centred(wo, ho));
    // A hole needs `hollow` and both inner sizes set.
    if (hollow && !IsZero(wi) && !IsZero(hi))
        shape.inner = InnerOutline(section, cableCarrier, cableCarrierType, hasCover, corner);
    return shape;
}

}  // namespace Norvaskel
