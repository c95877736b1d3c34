#pragma once
// Insulation (outside a duct or pipe) and lining (inside a duct) drawn as
// path objects of their own: made along a copy of a component's drawn path,
// read back on their recalculation to build their body; and the setters the
// insulation command uses on components and placeholders.
#include "core/records/InsulationLayer.h"
#include "core/records/SectionSize.h"
#include "model/path/RVPathObj.h"
#include "settings/InsulationRecords.h"

namespace Norvaskel {

// An "NK_Insulation" (or "NK_Lining") object along a copy of the path,
// written from the layer and recalculated; null for no path, a layer no
// thicker than 0 or an object that cannot take the layer's parameters.
RVHandle CreateInsulationObject(RVHandle path, Discipline discipline, const InsulationLayer& layer);

// The curve parameters at which a bent body of `segments` pieces is sampled:
// both ends and the middle of every piece (three points for two pieces).
std::vector<double> BentBodyParameters(int64_t segments);

// The middle weight that makes a rational quadratic through P0, P1, P2 a
// circular arc: the cosine of half the turn between the two legs.
double ArcMiddleWeight(const RVPoint3D& p0, const RVPoint3D& p1, const RVPoint3D& p2);

}  // namespace Norvaskel

namespace RVFC::RVObjects {

class RVInsulationObj : public Norvaskel::RVPathObj {
public:
    explicit RVInsulationObj(RVHandle object);
    ~RVInsulationObj() override = default;

    virtual int32_t Draw();
    // Writes the type's name and builds the body; 0.
    virtual int32_t DrawBody();

    const Norvaskel::SectionSize& StartSection() const { return m_start; }
    const Norvaskel::SectionSize& EndSection() const { return m_end; }
    const Norvaskel::InsulationLayer& Layer() const { return m_layer; }

private:
    void DrawBentBody(int32_t classId) const;

    Norvaskel::SectionSize m_start;
    Norvaskel::SectionSize m_end;
    Norvaskel::InsulationLayer m_layer;
};

// The insulation and lining parameters of a component or placeholder; the
// caller resets the object afterwards. Each write answers false when the
// object lacks a parameter it writes.
class RVInsulationContainerObject : public RVParametricObj {
public:
    explicit RVInsulationContainerObject(RVHandle object) : RVParametricObj(object) {}

    [[nodiscard]] bool SetInsulation(const Norvaskel::InsulationRecord& record, double thickness);
    [[nodiscard]] bool RemoveInsulation();
    [[nodiscard]] bool SetLining(const Norvaskel::LiningRecord& record, double thickness);
    [[nodiscard]] bool RemoveLining();
    [[nodiscard]] bool SetThicknessByRange(bool value, bool lining);
};

}  // namespace RVFC::RVObjects
