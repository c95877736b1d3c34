#pragma once
// Junctions: a tee or cross, a straight run of two vertices whose middle is
// the centre, and legs leaving the centre in any direction, kept in the
// object's 'NKJU' data chunk.
#include <vector>

#include "core/records/JunctionLeg.h"
#include "model/components/FittingPrompts.h"
#include "model/components/NumberQuestion.h"
#include "model/components/RVMEPComponentObj.h"

namespace RVFC::RVObjects {

class RVMEPJunctionObj : public Norvaskel::RVMEPComponentObj {
public:
    explicit RVMEPJunctionObj(RVHandle object);
    // With the discipline's catalogue: the smallest radius is known and the
    // legs' flows are summed at once.
    RVMEPJunctionObj(RVHandle object, const std::vector<Norvaskel::MaterialRecord>& materials);

    double GetRadius() const { return m_radius; }
    RVPoint3D GetCentre() const;
    const std::vector<Norvaskel::JunctionLeg>& Legs() const { return m_legs; }
    // The end of the leg in the object's coordinates.
    RVPoint3D LegEnd(const Norvaskel::JunctionLeg& leg) const;

    // Appends the stored legs; true when the list then holds one. Reading
    // stops at the first leg missing one of its six needed values.
    bool ReadLegs(std::vector<Norvaskel::JunctionLeg>& legs) const;
    // The list becomes the stored legs; the object is recorded in the
    // caller's undo step first.
    void WriteLegs(const std::vector<Norvaskel::JunctionLeg>& legs);
    // The unit direction from the centre to a point in the object's
    // coordinates.
    RVVector3D DirectionFromCentre(const RVPoint3D& point) const;

    // One control point per leg end (with one leg also its mirror through
    // the centre); without legs the two free positions beside a level run.
    void UpdateControlPoints() override;
    // The run's start and end, then each leg's end, in world coordinates.
    void CollectConnectionPoints() override;
    [[nodiscard]] bool UpdateTotalFlow() override;
    // 0, or -2 when the run has not two vertices.
    int32_t Regenerate() override;
    // Makes the run's half length the radius (asking `question` while it is
    // below half the outer width or not positive), both run ends moving about the
    // centre; what is joined at a run end or at the end of a leg of no length
    // of its own follows. Every changed object is recorded in the caller's
    // undo step. False, nothing changed, when cancelled, unchanged (within
    // 0.1) or a neighbour cannot follow.
    bool SetRadius(double radius, const Norvaskel::NumberQuestion& question);

protected:
    // The run's body and layers, each leg's, and the loci at the centre and
    // the ends.
    [[nodiscard]] std::optional<Norvaskel::HeightRange> BodyHeights() const override;

private:
    void ReadRun();

    void DrawLeg(const Norvaskel::JunctionLeg& leg, double fittingLine);
    // The section a leg is drawn with: the run's, or its own where it has one.
    [[nodiscard]] Norvaskel::SectionSize LegSection(const Norvaskel::JunctionLeg& leg) const;

    double m_radius = 0;
    std::vector<Norvaskel::JunctionLeg> m_legs;
};

}  // namespace RVFC::RVObjects

namespace Norvaskel {}  // namespace Norvaskel
