#pragma once
// Flexible segments: a flexible duct or hose along a free path, drawn as the
// section swept along it or, for the corrugated look, lofted through
// outlines placed along it at a fixed spacing, every second one smaller or
// larger.
#include "model/components/RVMEPComponentObj.h"

namespace RVFC::RVObjects {

class RVMEPFlexibleSegmentObj : public Norvaskel::RVMEPComponentObj {
public:
    explicit RVMEPFlexibleSegmentObj(RVHandle object);

    // Draws the segment; 0.
    int32_t Regenerate() override;
    // The loft through the outlines along the path.
    void LoftAlongPath();

    bool LoftSurface = false;
    bool LoftRule = false;
    double SegmentDistance = 0;
    double SegmentDepth = 0;

protected:
    // Along a 3D polygon: the swept body or the ruled loft, the layers and
    // the path drawn beside them. None along a curve, which the host sweeps
    // twisting as it bends, and for a smooth loft, which the kernel fits
    // bulging between its outlines.
    [[nodiscard]] std::optional<Norvaskel::HeightRange> BodyHeights() const override;

private:
    // One outline of the corrugated loft: its shape across the path and where
    // it stands, turned across the path there.
    struct LoftOutline {
        Norvaskel::ProfileOutline outline;
        RVTransformMatrix placement;
    };
    // The outlines at the samples along the path, every second one grown by
    // the segment depth.
    [[nodiscard]] std::vector<LoftOutline> LoftOutlines(const std::vector<RVPoint3D>& samples) const;
    // The heights of the outlines LoftAlongPath places along the polygon.
    [[nodiscard]] std::optional<Norvaskel::HeightRange> LoftedOutlineHeights() const;
};

}  // namespace RVFC::RVObjects

namespace Norvaskel {

// The curve parameters at which the outlines of a flexible segment stand:
// 0, step, 2 step, ... up to 1, the step being the spacing over the length,
// or 0.02 without a spacing; never more than ten thousand.
std::vector<double> FlexibleOutlineParameters(double spacing, double length);

}  // namespace Norvaskel
