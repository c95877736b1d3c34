#pragma once
// Elbows: a bend between two straight legs, a path of three vertices (leg
// start, corner, leg end), drawn as an arc in plan and as a body swept along
// a conic curve, or lofted through profiles when it is made of pieces.
//
// The curve's middle weight is cos(turn / 2), so a body of any angle is a
// circular arc that ends on the leg ends.
#include "model/components/FittingPrompts.h"
#include "model/components/NumberQuestion.h"
#include "model/components/RVMEPComponentObj.h"

namespace RVFC::RVObjects {

class RVMEPElbowObj : public Norvaskel::RVMEPComponentObj {
public:
    explicit RVMEPElbowObj(RVHandle object);
    // With the discipline's catalogue, so that the smallest radius is known.
    RVMEPElbowObj(RVHandle object, const std::vector<Norvaskel::MaterialRecord>& materials);

    // Degrees between the legs at the corner: 90 for a right-angle bend.
    double GetAngle() const { return m_angle; }
    // The length of the first leg, written as the elbow's radius.
    double GetLegLength() const { return m_legLength; }
    // The radius of the arc that meets both leg ends: the leg length at 90
    // degrees, larger for a gentler bend.
    double GetArcRadius() const;
    // Control point 2 on the corner; at 90 degrees 0 and 1 on the leg lines
    // beyond the corner (the first leg continued, the second leg mirrored);
    // only for a level elbow.
    void UpdateControlPoints() override;
    // 0, or -2 when the path has not three vertices.
    int32_t Regenerate() override;
    // Gives both legs the radius as their length (asking `question` while it
    // is below half the outer width or not positive) and moves the runs joined at the
    // ends along; every changed object is recorded in the caller's undo step.
    // False, nothing changed, when cancelled, unchanged or a neighbour
    // cannot follow.
    bool SetRadius(double radius, const Norvaskel::NumberQuestion& question);

protected:
    // The swept body and its layers along the arc or the legs; none for a
    // body lofted through segments.
    [[nodiscard]] std::optional<Norvaskel::HeightRange> BodyHeights() const override;

private:
    // What the swept body turns its profile by: a bend out of the level
    // turns it a quarter, so that its width stays in the bend's plane.
    double SweptRotation() const;
    void ReadLegs();

    void DrawModel(const RVPolygon3D& path);
    void DrawSweptBody(RVHandle curve, bool level);
    void DrawSegmentedBody(RVHandle curve, int64_t segments);
    void DrawPlan(const RVPolygon3D& path);

    double m_angle = 0;
    double m_legLength = 0;
};

}  // namespace RVFC::RVObjects

namespace Norvaskel {}  // namespace Norvaskel
