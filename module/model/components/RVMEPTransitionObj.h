#pragma once
// Transitions: a reducer between two sections, a path of two vertices and
// an end point that marks the centre of the end section (off the axis for an
// eccentric transition), drawn as a loft from the start to the end section.
#include "model/components/ComponentParams.h"
#include "model/components/FittingPrompts.h"
#include "model/components/NumberQuestion.h"
#include "model/components/RVMEPComponentObj.h"

namespace RVFC::RVObjects {

class RVMEPTransitionObj : public Norvaskel::RVMEPComponentObj {
public:
    explicit RVMEPTransitionObj(RVHandle object);
    // With the discipline's catalogue: both sections' sizes are known at once.
    RVMEPTransitionObj(RVHandle object, const std::vector<Norvaskel::MaterialRecord>& materials);

    Norvaskel::SectionSize GetEndSection() const { return m_properties.EndSection; }
    // As stored on the object; 0 when missing.
    double GetTaperAngle() const { return Get(Norvaskel::ComponentParam::kTaperAngle); }
    RVPoint3D GetEndPoint() const { return m_endPoint; }
    // Stores the centre of the end section (object coordinates) and moves
    // control point 0 there; the caller
    // resets the object.
    void SetEndPoint(const RVPoint3D& point);

    // Keeps the end point (control point 0) of a level transition on the
    // perpendicular through the path's end, and of a vertical one at the
    // end's height; control points 1 and 2 mark the edges of the end section.
    void UpdateControlPoints() override;
    int32_t UpdateFromCatalogue() override;
    // The start, then the end point, in world coordinates.
    void CollectConnectionPoints() override;
    // 0, or -2 when the path has not two vertices.
    int32_t Regenerate() override;

    // The length that gives the taper angle (asking `question` while it is
    // not positive), set through SetLength; false when nothing changed.
    bool SetTaperAngle(double angle, const Norvaskel::NumberQuestion& question);
    // Moves the end (or, when what is joined there cannot follow, the start)
    // so that the transition has the length, asking `question` while it is
    // not positive; every run joined at the moving side follows. Every changed
    // object is recorded in the caller's undo step. False, nothing changed,
    // when cancelled, unchanged or neither side can move.
    bool SetLength(double length, const Norvaskel::NumberQuestion& question);

protected:
    // The loft between the sections and the layers' lofts, and the ends.
    [[nodiscard]] std::optional<Norvaskel::HeightRange> BodyHeights() const override;

private:
    void ReadEnd();
    void DrawPlan();

    double m_taperAngle = 30;
    RVPoint3D m_endPoint;
};

}  // namespace RVFC::RVObjects

namespace Norvaskel {

// Degrees of the taper from outer width w0 to w1 over the length; 0 for no
// length.
double TaperAngleDegrees(double w0, double w1, double length);

}  // namespace Norvaskel
