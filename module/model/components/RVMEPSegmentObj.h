#pragma once
// Straight segments: one straight run of duct, pipe or cable carrier, drawn
// as a plan outline with rise and drop symbols and a body swept along the
// run; a cable ladder draws two side rails and round rungs instead.
#include "model/components/RVMEPComponentObj.h"

namespace RVFC::RVObjects {

class RVMEPSegmentObj : public Norvaskel::RVMEPComponentObj {
public:
    explicit RVMEPSegmentObj(RVHandle object) : RVMEPComponentObj(object) {}
    int32_t Regenerate() override;

protected:
    // The profile and its layers swept along the path.
    [[nodiscard]] std::optional<Norvaskel::HeightRange> BodyHeights() const override;
};

class RVCableCarrierSegmentObj : public RVMEPSegmentObj {
public:
    using RVMEPSegmentObj::RVMEPSegmentObj;
    // A ladder's rails and rungs; -2 for a ladder whose path is not two
    // distinct vertices. Other carriers are drawn as a segment.
    int32_t Regenerate() override;

protected:
    // A ladder's rails swept along the path, its rungs and the ends; other
    // carriers as a segment.
    [[nodiscard]] std::optional<Norvaskel::HeightRange> BodyHeights() const override;

private:
    void DrawRails(const RVPolygon3D& path) const;
    void DrawRungs(const RVPolygon3D& path) const;
};

}  // namespace RVFC::RVObjects
