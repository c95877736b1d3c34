#pragma once
// Solid bodies built by the geometry kernel (OpenCASCADE): extrusions of a
// profile, profiles swept along a path and lofts through placed sections,
// with their volume, exact bounds and validity, and STL and STEP files of
// them. The kernel's types stay inside Solid.cpp.
//
// This is the library rvgeometry; OpenCASCADE is reached only from Solid.cpp
// and HiddenLineView.cpp. A profile swept along a polyline drops stretches
// shorter than a micron and straight-through vertices, then takes the profile
// across the start, across each corner's mitre plane and across the end, as
// affine images joined by ruled faces (one loft per boundary of the profile; a
// hollow profile's boundaries and end faces are sewn into one shell): no
// corner is trimmed by intersecting surfaces. A path that closes on itself is
// mitred where it closes.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RVGeometry.h"
#include "geometry/Nurbs.h"
#include "geometry/Profile.h"

class TopoDS_Shape;

namespace StandIn::Geometry {

struct Box3D {
    RVPoint3D min{1, 1, 1};
    RVPoint3D max{-1, -1, -1};

    bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    friend bool operator==(const Box3D&, const Box3D&) = default;
};

// An immutable body; copies share it. A default or failed one is empty.
class Solid {
public:
    Solid() = default;
    explicit Solid(const TopoDS_Shape& shape);

    bool Empty() const { return !m_shape; }
    double Volume() const;
    // The tight box of the exact surfaces; empty for an empty solid. A face
    // whose fast bound its boundary reaches (to its tolerance) takes its
    // boundary's box; the rest take the kernel's optimiser.
    Box3D Bounds() const;
    // The box by the kernel's optimiser over every face: what Bounds is
    // checked against, and many times slower.
    Box3D ExactBounds() const;
    // One or more solids, each bounded by closed shells that pass the
    // kernel's topology and geometry checks, with a positive volume.
    bool IsValidClosedSolid() const;
    Solid Transformed(const RVTransformMatrix& matrix) const;
    // The same body moved by a rotation and a move (no scale or shear),
    // sharing its surfaces: placing a kept solid copies no geometry. A
    // mirror, a scale or a shear makes a transformed copy instead.
    Solid Placed(const RVTransformMatrix& rigid) const;
    // Where the body's surfaces stand: the rigid placement it carries.
    RVTransformMatrix Location() const;
    // The same surfaces standing at `rigid` instead.
    Solid Relocated(const RVTransformMatrix& rigid) const;
    // Both bodies place the same surfaces (one is the other, placed).
    bool SharesSurfacesWith(const Solid& other) const;
    // The body with its placement applied to a copy of its surfaces: what a
    // boolean takes, so that operands placed from one kept shape never meet
    // one surface at two places.
    Solid Standalone() const;
    const TopoDS_Shape* Shape() const { return m_shape.get(); }

private:
    std::shared_ptr<const TopoDS_Shape> m_shape;
};

// The profile raised from z = bottom to z = top of its own coordinates.
Solid Extrude(const Profile& profile, double bottom, double top);

// The profile swept along the path, one body per piece of the path, in the
// path's order. Each piece takes the profile across its start in the frame of
// ProfileFrame; curved pieces carry it along with the least twist, and the
// stretches of a degree-1 piece meet in mitred corners, turning the profile
// about each corner's axis. Points of a degree-1 piece closer than a micron
// are one point. A corner whose mitre would reach past half of a stretch
// beside it (a turn back, a tiny stretch between corners) ends one solid
// square and starts the next: that body holds several solids, which overlap
// inside the corner. A piece that cannot be swept gives an empty body.
std::vector<Solid> SweepAlongPath(const Profile& profile, const NurbsCurve& path);

// A path moved so that it starts at the origin heading along +x, and the
// rigid placement that takes it back: a sweep is carried by any move that
// takes the frame it starts in (ProfileFrame) to the other's, so the sweep
// of the moved path, placed, is the sweep of the path. Paths that differ
// only by where they stand and which way they head move to the same path.
// None for a path SweepAlongPath would not sweep as one body.
struct StartFramedPath {
    NurbsCurve path;
    RVTransformMatrix placement;
};
std::optional<StartFramedPath> StartFramed(const NurbsCurve& path);
// A key of the profile and the path that tells shapes apart to a tenth of a
// micron: equal keys sweep the same body.
std::string ShapeKey(const Profile& profile, const NurbsCurve& path);

// The body through closed sections already placed in space, in their order:
// ruled between neighbours or smooth through all.
Solid Loft(const std::vector<NurbsCurve>& sections, bool ruled);

// Sections moved so that the frame they set (at the start of the first,
// heading to the start of the last, turned towards the first's next point
// off that line) lies at the origin, and the rigid placement that takes them
// back: sections that differ only by where they stand and how they are
// turned move to the same sections, and a loft is carried by any rigid move.
// None when the sections set no frame.
struct FramedSections {
    std::vector<NurbsCurve> sections;
    RVTransformMatrix placement;
};
std::optional<FramedSections> Framed(const std::vector<NurbsCurve>& sections);
// A key of the sections and the kind of loft that tells lofts apart to a
// tenth of a micron: equal keys loft the same body.
std::string LoftKey(const std::vector<NurbsCurve>& sections, bool ruled);

// The frame a sweep sets a profile in at a point of a path heading along
// `direction`: the profile's x axis to the right of the direction and level,
// its y axis up, its z axis along the direction. A vertical direction takes
// +x as the profile's x axis.
RVTransformMatrix ProfileFrame(const RVPoint3D& at, const RVVector3D& direction);

// Writes the solids (empty ones skipped) as one binary STL mesh or as a STEP
// file of separate solids. False with `error` set when nothing could be
// written; the file is replaced only when writing succeeds.
bool WriteStl(const std::vector<Solid>& solids, const std::filesystem::path& file, std::string& error);
bool WriteStep(const std::vector<Solid>& solids, const std::filesystem::path& file, std::string& error);
// The solids of a STEP file, in its order; empty when it cannot be read.
std::vector<Solid> ReadStep(const std::filesystem::path& file);

}  // namespace StandIn::Geometry
