#pragma once
// The wrapper of a path-based parametric object: an object that follows a
// path object (a 2D polygon or polyline, a 3D polygon or a curve) kept inside
// it. Built over the handle for one event, it reads the path once into a 3D
// and a 2D polygon, and offers the path, its end directions, section
// profiles, lofted bodies and the commands that rewrite the path.
//
// A rewritten path is a new 3D polygon lowered by the active layer's elevation
// (and turned into a curve where asked), in the object's own coordinates, so
// an edit on a raised layer keeps heights; temporary polygons are deleted.
#include "RVGeometry.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SectionSize.h"
#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

class RVPathObj : public RVFC::RVObjects::RVParametricObj {
public:
    explicit RVPathObj(RVHandle object);
    virtual ~RVPathObj() = default;

    // With `regenerate`, deletes what the object drew and answers Regenerate;
    // otherwise -2 and nothing changes.
    virtual int32_t Update(bool regenerate);
    // Draws the cached path into the object as a 3D polygon and a 2D polygon;
    // -2, the path wrapper doing no component's work.
    virtual int32_t Regenerate();

    // Reads the path object into the cached polygons; a missing path or one
    // of another kind leaves them as they were.
    void LoadPath();
    RVHandle GetPathObject() const { return m_pathHandle; }
    // The cached 3D path; with `world`, mapped through the object's matrix
    // (the layer's elevation not added).
    void GetPath3D(RVPolygon3D& out, bool world) const;
    const RVPolygon2D& GetPath2D() const { return m_path2D; }
    // The unit plan direction at the start (first to second vertex) or the
    // end; (0, 0) for fewer than two vertices or a vertical end.
    RVVector2D GetEndDirection(bool atStart) const;

    // The 2D cross-section of the section, centred on the origin: a copy of
    // the object's own profile when it has one; null without an outer size.
    // The caller owns it.
    [[nodiscard]] RVHandle CreateSectionProfile(const SectionSize& section, bool hollow, bool cableCarrier,
                                                int32_t cableCarrierType, bool hasCover,
                                                ComponentType componentType) const;
    // A solid lofted from the start section at the first path vertex to the
    // end section at the second (or at `endPoint` unless it is the origin),
    // both turned to the first segment's direction after a turn by
    // `rotation` degrees about their own centre; null when none is made.
    [[nodiscard]] RVHandle CreateLoftBody(SectionSize start, SectionSize end, double rotation,
                                          const RVPoint3D& endPoint) const;

    // Rewrites the path falling by `slope` per unit of plan run from its
    // first vertex; paths of fewer than two vertices stay.
    void ApplySlope(double slope) const;
    // Rewrites the path so that its height changes evenly along its plan
    // length from the first vertex to the last.
    void DivideSlope() const;

protected:
    RVHandle m_pathHandle = nullptr;
    RVPolygon3D m_path3D;
    RVPolygon2D m_path2D;
};

// The path of a curve: every piece's vertices but its last, then the curve's
// final vertex unless it lies within 0.01 of the one before it.
RVPolygon3D ConvertNurbsCurveToPolygon3D(RVHandle curve);

// Reverses the path of a path-based parametric object and has the host
// regenerate it; anything else is left alone.
void ReversePathDirection(RVHandle object);

// Makes the vertices (in the object's coordinates) a new path of the object:
// as a curve when `asCurve`, else as a 3D polygon.
void RewritePath(RVHandle object, const RVPolygon3D& vertices, bool asCurve);

}  // namespace Norvaskel
