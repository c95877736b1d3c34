#include "geometry/Solid.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StlAPI_Writer.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <cmath>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>
#include <map>
#include <system_error>

#include "geometry/Outline.h"

namespace StandIn::Geometry {
namespace {

constexpr double kTiny = 1e-9;

gp_Pnt ToPnt(const RVPoint3D& p) { return {p.x, p.y, p.z}; }

double Dot(const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
RVVector3D Cross(const RVVector3D& a, const RVVector3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Length(const RVVector3D& v) { return std::sqrt(Dot(v, v)); }
RVVector3D Unit(const RVVector3D& v) {
    const double l = Length(v);
    return l > kTiny ? RVVector3D{v.x / l, v.y / l, v.z / l} : RVVector3D{};
}

// A rotation and a move with no scale or shear: the kernel's rigid
// transforms keep curves exact; anything else goes through its general one.
bool IsRigid(const RVTransformMatrix& m) {
    const RVVector3D rows[3] = {m.row1, m.row2, m.row3};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::abs(Dot(rows[i], rows[j]) - (i == j ? 1.0 : 0.0)) > 1e-9) return false;
    return true;
}

// A rigid transform that keeps handedness: the only kind a shape's location
// may carry (the kernel refuses a mirror there).
bool IsProperRigid(const RVTransformMatrix& m) { return IsRigid(m) && Dot(Cross(m.row1, m.row2), m.row3) > 0; }

// The host maps p to p.x * row1 + p.y * row2 + p.z * row3 + offset.
gp_Trsf RigidTrsf(const RVTransformMatrix& m) {
    gp_Trsf trsf;
    trsf.SetValues(m.row1.x, m.row2.x, m.row3.x, m.offset.x, m.row1.y, m.row2.y, m.row3.y, m.offset.y, m.row1.z,
                   m.row2.z, m.row3.z, m.offset.z);
    return trsf;
}

TopoDS_Shape Apply(const TopoDS_Shape& shape, const RVTransformMatrix& m) {
    if (IsRigid(m)) return BRepBuilderAPI_Transform(shape, RigidTrsf(m), true).Shape();
    gp_GTrsf trsf;
    trsf.SetValue(1, 1, m.row1.x), trsf.SetValue(1, 2, m.row2.x), trsf.SetValue(1, 3, m.row3.x);
    trsf.SetValue(2, 1, m.row1.y), trsf.SetValue(2, 2, m.row2.y), trsf.SetValue(2, 3, m.row3.y);
    trsf.SetValue(3, 1, m.row1.z), trsf.SetValue(3, 2, m.row2.z), trsf.SetValue(3, 3, m.row3.z);
    trsf.SetTranslationPart(gp_XYZ(m.offset.x, m.offset.y, m.offset.z));
    return BRepBuilderAPI_GTransform(shape, trsf, true).Shape();
}

// The edges of one piece: a straight edge per stretch of a degree-1 piece,
// one exact rational edge otherwise.
void AddPiece(BRepBuilderAPI_MakeWire& wire, const NurbsPiece& piece) {
    if (piece.degree == 1) {
        for (size_t i = 1; i < piece.vertices.size(); ++i) {
            const gp_Pnt a = ToPnt(piece.vertices[i - 1]), b = ToPnt(piece.vertices[i]);
            if (a.Distance(b) > kTiny) wire.Add(BRepBuilderAPI_MakeEdge(a, b).Edge());
        }
        return;
    }
    const int n = static_cast<int>(piece.vertices.size());
    TColgp_Array1OfPnt poles(1, n);
    TColStd_Array1OfReal weights(1, n);
    for (int i = 0; i < n; ++i) {
        poles.SetValue(i + 1, ToPnt(piece.vertices[static_cast<size_t>(i)]));
        weights.SetValue(i + 1, piece.weights[static_cast<size_t>(i)]);
    }
    std::vector<double> distinct;
    std::vector<int> multiplicities;
    for (double k : piece.knots) {
        if (!distinct.empty() && k == distinct.back()) {
            ++multiplicities.back();
        } else {
            distinct.push_back(k);
            multiplicities.push_back(1);
        }
    }
    TColStd_Array1OfReal knots(1, static_cast<int>(distinct.size()));
    TColStd_Array1OfInteger mults(1, static_cast<int>(distinct.size()));
    for (size_t i = 0; i < distinct.size(); ++i) {
        knots.SetValue(static_cast<int>(i) + 1, distinct[i]);
        mults.SetValue(static_cast<int>(i) + 1, multiplicities[i]);
    }
    Handle(Geom_BSplineCurve) curve = new Geom_BSplineCurve(poles, weights, knots, mults, piece.degree);
    wire.Add(BRepBuilderAPI_MakeEdge(curve).Edge());
}

std::optional<TopoDS_Wire> WireOf(const NurbsCurve& curve) {
    if (!IsValidCurve(curve)) return std::nullopt;
    BRepBuilderAPI_MakeWire wire;
    for (const NurbsPiece& piece : curve.pieces) AddPiece(wire, piece);
    if (!wire.IsDone()) return std::nullopt;
    return wire.Wire();
}

double PlanArea(const NurbsCurve& curve) {
    std::vector<RVPoint2D> ring;
    for (const RVPoint3D& p : SampleCurve(curve, 8)) ring.push_back({p.x, p.y});
    return SignedArea(ring);
}

TopoDS_Face PlaneFaceOf(const NurbsCurve& curve) {
    const auto wire = WireOf(PlanArea(curve) < 0 ? Reversed(curve) : curve);
    if (!wire || !wire->Closed()) return {};
    BRepBuilderAPI_MakeFace face(*wire, true);
    return face.IsDone() ? face.Face() : TopoDS_Face();
}

// A key that tells curves apart to a tenth of a micron (and weights and
// knots to 1e-7): shapes whose keys match are one shape.
constexpr double kKeyUnit = 1e7;

void PutNumber(std::string& key, double value) {
    const double scaled = value * kKeyUnit;
    if (!(std::abs(scaled) < 9e18)) {
        // Beyond what a rounded count holds (or not a number): the value
        // itself, marked apart.
        key.push_back('!');
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
        return;
    }
    const auto n = static_cast<int64_t>(std::llround(scaled));
    key.push_back('#');
    key.append(reinterpret_cast<const char*>(&n), sizeof n);
}

void PutCurve(std::string& key, const NurbsCurve& curve) {
    PutNumber(key, static_cast<double>(curve.pieces.size()));
    for (const NurbsPiece& piece : curve.pieces) {
        PutNumber(key, piece.degree);
        PutNumber(key, static_cast<double>(piece.vertices.size()));
        for (const RVPoint3D& v : piece.vertices) PutNumber(key, v.x), PutNumber(key, v.y), PutNumber(key, v.z);
        for (double w : piece.weights) PutNumber(key, w);
        PutNumber(key, static_cast<double>(piece.knots.size()));
        for (double k : piece.knots) PutNumber(key, k);
    }
}

// The region with the hole as its inner boundary, when the hole lies inside
// the outer boundary clear of it: no boolean operation is needed. Null
// otherwise (a hole that reaches the boundary opens the region).
TopoDS_Shape RegionWithInnerBoundary(const TopoDS_Face& outer, const NurbsCurve& hole) {
    // An inner boundary runs the other way round.
    const auto wire = WireOf(PlanArea(hole) > 0 ? Reversed(hole) : hole);
    if (!wire || !wire->Closed()) return {};
    BRepExtrema_DistShapeShape distance(BRepTools::OuterWire(outer), *wire);
    if (!distance.IsDone() || distance.Value() <= 1e-6) return {};
    const RVPoint3D& inside = hole.pieces.front().vertices.front();
    BRepClass_FaceClassifier where(outer, gp_Pnt(inside.x, inside.y, inside.z), 1e-7);
    if (where.State() != TopAbs_IN) return {};
    BRepBuilderAPI_MakeFace face(outer);
    face.Add(*wire);
    if (!face.IsDone() || !BRepCheck_Analyzer(face.Face()).IsValid()) return {};
    return face.Face();
}

// The profile's region in its own plane: the outer face with every hole cut
// away. A hole inside leaves an inner boundary; one that reaches the outer
// boundary opens it (a tray without cover is a U).
TopoDS_Shape BuildRegion(const Profile& profile) {
    TopoDS_Shape region = PlaneFaceOf(profile.outer);
    if (region.IsNull()) return {};
    if (profile.holes.size() == 1) {
        const TopoDS_Shape holed = RegionWithInnerBoundary(TopoDS::Face(region), profile.holes.front());
        if (!holed.IsNull()) return holed;
    }
    for (const NurbsCurve& hole : profile.holes) {
        const TopoDS_Face cutter = PlaneFaceOf(hole);
        if (cutter.IsNull()) return {};
        BRepAlgoAPI_Cut cut(region, cutter);
        if (!cut.IsDone()) return {};
        region = cut.Shape();
    }
    return region;
}

// Regions made before, by profile: a drawing sweeps a few profiles along
// many paths. Kept for the session, within a bound.
constexpr size_t kMostKeptRegions = 1024;

TopoDS_Shape RegionOf(const Profile& profile) {
    static std::map<std::string, TopoDS_Shape> kept;
    std::string key;
    PutCurve(key, profile.outer);
    for (const NurbsCurve& hole : profile.holes) PutCurve(key, hole);
    if (const auto it = kept.find(key); it != kept.end()) return it->second;
    TopoDS_Shape region = BuildRegion(profile);
    if (kept.size() >= kMostKeptRegions) kept.clear();
    kept.emplace(std::move(key), region);
    return region;
}

template <typename Sweep>
TopoDS_Shape EachFace(const TopoDS_Shape& region, Sweep sweep) {
    BRep_Builder builder;
    TopoDS_Compound bodies;
    builder.MakeCompound(bodies);
    int count = 0;
    for (TopExp_Explorer it(region, TopAbs_FACE); it.More(); it.Next()) {
        const TopoDS_Shape body = sweep(TopoDS::Face(it.Current()));
        if (body.IsNull()) return {};
        builder.Add(bodies, body);
        ++count;
    }
    if (count == 1) return TopoDS_Iterator(bodies).Value();
    return count ? TopoDS_Shape(bodies) : TopoDS_Shape();
}

// ---- A profile swept along a polyline -------------------------------------
//
// The kernel's pipe trims its corners by intersecting the swept surfaces,
// which takes seconds for a round profile and has no bound at sharp or tiny
// corners. Here every section is an affine image of the profile: across the
// start, across each corner's mitre plane (the plane halving the turn) and
// across the end, joined by ruled surfaces; the profile turns at each corner
// about the corner's axis, so it never twists. Work is one loft per boundary
// of the profile, whatever the corners.

// Stretches shorter than this are dropped: the vertices are one point.
constexpr double kShortest = 1e-6;

RVVector3D Scaled(const RVVector3D& v, double f) { return {v.x * f, v.y * f, v.z * f}; }
RVVector3D Sum(const RVVector3D& a, const RVVector3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The vertices of a degree-1 piece without repeated points (stretches
// shorter than kShortest) and without straight-through vertices.
std::vector<RVPoint3D> PolylineCorners(const std::vector<RVPoint3D>& vertices) {
    std::vector<RVPoint3D> kept;
    for (const RVPoint3D& v : vertices)
        if (kept.empty() || Length(Minus(v, kept.back())) >= kShortest) kept.push_back(v);
    std::vector<RVPoint3D> corners;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0 && i + 1 < kept.size()) {
            const RVVector3D in = Unit(Minus(kept[i], corners.back())), out = Unit(Minus(kept[i + 1], kept[i]));
            if (Dot(in, out) > 1 - 1e-12) continue;
        }
        corners.push_back(kept[i]);
    }
    return corners;
}

// Rodrigues' rotation of v about the unit axis by the angle of (cos, sin).
RVVector3D Rotated(const RVVector3D& v, const RVVector3D& axis, double c, double s) {
    return Sum(Sum(Scaled(v, c), Scaled(Cross(axis, v), s)), Scaled(axis, Dot(axis, v) * (1 - c)));
}

// The frame of the next stretch: the frame turned about the corner's axis
// from `from` to `to` (a reversal turns about the profile's own y axis, so
// what was up stays up).
RVTransformMatrix TurnedFrame(const RVTransformMatrix& frame, const RVVector3D& from, const RVVector3D& to) {
    RVVector3D axis = Cross(from, to);
    const double s = Length(axis), c = Dot(from, to);
    axis = s > kTiny ? Unit(axis) : frame.row2;
    const double sine = s > kTiny ? s : 0.0;
    RVTransformMatrix turned = frame;
    turned.row1 = Rotated(frame.row1, axis, c, sine);
    turned.row2 = Rotated(frame.row2, axis, c, sine);
    turned.row3 = to;
    return turned;
}

// The section of the profile set by `frame` carried along `along` (the
// direction of one of the stretches at the corner) onto the mitre plane
// through `corner` that halves the turn from `in` to `out`: an affine map of
// the profile's plane, its z axis left along `along` so that it stays
// invertible and keeps the frame's handedness.
RVTransformMatrix MitreSection(const RVTransformMatrix& frame, const RVPoint3D& corner, const RVVector3D& in,
                               const RVVector3D& out, const RVVector3D& along) {
    const RVVector3D normal = Unit(Sum(in, out));
    const double across = Dot(along, normal);
    const auto onPlane = [&](const RVVector3D& v) { return Sum(v, Scaled(along, -Dot(v, normal) / across)); };
    RVTransformMatrix section;
    section.row1 = onPlane(frame.row1);
    section.row2 = onPlane(frame.row2);
    section.row3 = along;
    section.offset = corner;
    return section;
}

// The largest distance of the profile from its origin, from its vertices (a
// rational curve lies in the hull of its vertices).
double ProfileReach(const Profile& profile) {
    double reach = 0;
    const auto take = [&reach](const NurbsCurve& curve) {
        for (const NurbsPiece& piece : curve.pieces)
            for (const RVPoint3D& v : piece.vertices) reach = std::max(reach, std::hypot(v.x, v.y, v.z));
    };
    take(profile.outer);
    for (const NurbsCurve& hole : profile.holes) take(hole);
    return reach;
}

// The places a run of stretches takes the profile at: across its start, at
// each mitred corner, across its end.
using Sections = std::vector<RVTransformMatrix>;

// One solid through the face's sections: a prism between two that only
// move it, else one ruled loft per boundary of the face.
TopoDS_Shape LoftedRun(const TopoDS_Face& face, const Sections& sections) {
    if (sections.size() == 2 && IsRigid(sections[0]) && IsRigid(sections[1])) {
        const RVVector3D run = Minus(sections[1].offset, sections[0].offset);
        BRepPrimAPI_MakePrism prism(Apply(face, sections[0]), gp_Vec(run.x, run.y, run.z));
        return prism.IsDone() ? prism.Shape() : TopoDS_Shape();
    }
    std::vector<TopoDS_Shape> placed;
    for (const RVTransformMatrix& section : sections) placed.push_back(Apply(face, section));
    const auto loftOfWire = [&](int index, bool solid) -> TopoDS_Shape {
        BRepOffsetAPI_ThruSections loft(solid, true, 1e-6);
        loft.CheckCompatibility(false);
        for (const TopoDS_Shape& section : placed) {
            TopExp_Explorer it(section, TopAbs_WIRE);
            for (int i = 0; i < index && it.More(); ++i) it.Next();
            if (!it.More()) return {};
            loft.AddWire(TopoDS::Wire(it.Current()));
        }
        loft.Build();
        return loft.IsDone() ? loft.Shape() : TopoDS_Shape();
    };
    // The outer boundary comes first in every copy, as in the face.
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    int outerIndex = 0, wires = 0;
    for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next(), ++wires)
        if (it.Current().IsSame(outer)) outerIndex = wires;
    if (wires == 1) return loftOfWire(outerIndex, true);
    // With holes: the ruled sides of every boundary and the two end faces
    // sewn into one closed shell (cutting the holes' bodies out of the outer
    // one costs a boolean operation on curved faces each).
    BRepBuilderAPI_Sewing sewing(1e-6);
    sewing.Add(placed.front());
    sewing.Add(placed.back());
    for (int i = 0; i < wires; ++i) {
        const TopoDS_Shape sides = loftOfWire(i, false);
        if (sides.IsNull()) return {};
        sewing.Add(sides);
    }
    sewing.Perform();
    const TopoDS_Shape sewn = sewing.SewedShape();
    TopExp_Explorer shells(sewn, TopAbs_SHELL);
    if (!shells.More()) return {};
    BRepBuilderAPI_MakeSolid solid(TopoDS::Shell(shells.Current()));
    if (!solid.IsDone()) return {};
    TopoDS_Solid body = solid.Solid();
    BRepLib::OrientClosedSolid(body);
    return body;
}

// The profile's region swept along the corners of a polyline. A corner is
// mitred when its mitre stays within half of each stretch beside it (all of
// a stretch that ends the path); a sharper corner, or one between stretches
// too short for it, ends one run square and starts the next square, and the
// body holds the runs as separate solids, which overlap inside that corner:
// fusing them would cost a boolean operation per corner on curved faces. A
// path that closes on itself is mitred where it closes too.
TopoDS_Shape PolylineSweep(const TopoDS_Shape& region, double reach, const std::vector<RVPoint3D>& corners) {
    const size_t n = corners.size();
    std::vector<RVVector3D> directions;
    std::vector<double> lengths;
    for (size_t i = 1; i < n; ++i) {
        const RVVector3D d = Minus(corners[i], corners[i - 1]);
        directions.push_back(Unit(d));
        lengths.push_back(Length(d));
    }
    const size_t stretches = lengths.size();
    const bool closed = stretches >= 3 && Length(Minus(corners[n - 1], corners[0])) < kShortest;
    const auto room = [&](size_t stretch) {
        const bool endsThePath = !closed && (stretch == 0 || stretch + 1 == stretches);
        return endsThePath ? lengths[stretch] : lengths[stretch] / 2;
    };
    // The mitre plane leans by half the turn: it reaches tan(turn / 2) times
    // the profile's reach along the stretches beside the corner.
    const auto mitred = [&](size_t before, size_t after) {
        const double cosine = std::clamp(Dot(directions[before], directions[after]), -1.0, 1.0);
        const double mitreReach = reach * std::tan(std::acos(cosine) / 2);
        return mitreReach <= room(before) && mitreReach <= room(after);
    };
    const bool mitredWhereItCloses = closed && mitred(stretches - 1, 0);

    std::vector<Sections> runs(1);
    RVTransformMatrix frame = ProfileFrame(corners[0], directions[0]);
    runs.back().push_back(
        mitredWhereItCloses ? MitreSection(frame, corners[0], directions.back(), directions[0], directions[0]) : frame);
    for (size_t i = 1; i < stretches; ++i) {
        const RVVector3D& in = directions[i - 1];
        const RVVector3D& out = directions[i];
        frame.offset = corners[i];
        const RVTransformMatrix turned = TurnedFrame(frame, in, out);
        if (mitred(i - 1, i)) {
            runs.back().push_back(MitreSection(frame, corners[i], in, out, in));
        } else {
            runs.back().push_back(frame);
            runs.emplace_back(1, turned);
        }
        frame = turned;
    }
    frame.offset = corners[n - 1];
    runs.back().push_back(mitredWhereItCloses
                              ? MitreSection(frame, corners[n - 1], directions.back(), directions[0], directions.back())
                              : frame);

    BRep_Builder builder;
    TopoDS_Compound bodies;
    builder.MakeCompound(bodies);
    for (const Sections& run : runs) {
        const TopoDS_Shape part = EachFace(region, [&](const TopoDS_Face& face) { return LoftedRun(face, run); });
        if (part.IsNull()) return {};
        if (runs.size() == 1) return part;
        builder.Add(bodies, part);
    }
    return bodies;
}

// Where a piece starts and the direction it leaves in: the first vertex
// after the start that lies apart from it (for clamped curves, the tangent).
std::optional<std::pair<RVPoint3D, RVVector3D>> StartOf(const NurbsPiece& piece) {
    const RVPoint3D& start = piece.vertices.front();
    for (size_t i = 1; i < piece.vertices.size(); ++i) {
        const RVVector3D d = Minus(piece.vertices[i], start);
        if (Length(d) > kTiny) return std::make_pair(start, Unit(d));
    }
    return std::nullopt;
}

template <typename Build>
Solid Guarded(Build build) {
    try {
        const TopoDS_Shape shape = build();
        if (shape.IsNull()) return {};
        return Solid(shape);
    } catch (const Standard_Failure&) {
        return {};
    }
}

Solid SweepPiece(const TopoDS_Shape& region, double reach, const NurbsPiece& piece) {
    if (piece.degree == 1) {
        const std::vector<RVPoint3D> corners = PolylineCorners(piece.vertices);
        if (corners.size() < 2) return {};
        return Guarded([&] { return PolylineSweep(region, reach, corners); });
    }
    const auto start = StartOf(piece);
    if (!start) return {};
    return Guarded([&]() -> TopoDS_Shape {
        const TopoDS_Shape placed = Apply(region, ProfileFrame(start->first, start->second));
        BRepBuilderAPI_MakeWire spineBuilder;
        AddPiece(spineBuilder, piece);
        if (!spineBuilder.IsDone()) return {};
        const TopoDS_Wire spine = spineBuilder.Wire();
        return EachFace(placed, [&](const TopoDS_Face& face) -> TopoDS_Shape {
            BRepOffsetAPI_MakePipe pipe(spine, face, GeomFill_IsCorrectedFrenet, false);
            return pipe.IsDone() ? pipe.Shape() : TopoDS_Shape();
        });
    });
}

TopoDS_Compound CompoundOf(const std::vector<Solid>& solids, int& count) {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    count = 0;
    for (const Solid& solid : solids) {
        if (solid.Empty()) continue;
        builder.Add(compound, *solid.Shape());
        ++count;
    }
    return compound;
}

// Writes through a file beside the target, renamed over it once complete.
template <typename Write>
bool WriteReplacing(const std::filesystem::path& file, std::string& error, Write write) {
    const std::filesystem::path partial = file.string() + ".writing";
    bool written = false;
    try {
        written = write(partial);
    } catch (const Standard_Failure& failure) {
        error = failure.GetMessageString() ? failure.GetMessageString() : "the geometry kernel failed";
    }
    std::error_code ec;
    if (!written) {
        std::filesystem::remove(partial, ec);
        if (error.empty()) error = "could not write " + file.string();
        return false;
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        error = "could not replace " + file.string();
        return false;
    }
    return true;
}

// The kernel reports through its default messenger on standard output;
// documents are written by programs whose output is their own.
void QuietKernel() {
    static const bool quiet = [] {
        Message::DefaultMessenger()->ChangePrinters().Clear();
        return true;
    }();
    (void)quiet;
}

Box3D BoxOf(const Bnd_Box& box) {
    if (box.IsVoid()) return {};
    Box3D result;
    box.Get(result.min.x, result.min.y, result.min.z, result.max.x, result.max.y, result.max.z);
    return result;
}

// How far the fast box of a face, less the tolerance it is widened by, may
// stand off the points it is checked against.
constexpr double kBoxPrecision = 1e-7;
constexpr int kEdgeSamples = 16;

// The box of points on the face's boundary: every point lies on the face, so
// the face's true box holds this one.
Bnd_Box BoundaryPoints(const TopoDS_Face& face) {
    Bnd_Box points;
    for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(it.Current());
        if (BRep_Tool::Degenerated(edge)) continue;
        const BRepAdaptor_Curve curve(edge);
        const double first = curve.FirstParameter(), last = curve.LastParameter();
        for (int i = 0; i <= kEdgeSamples; ++i) points.Add(curve.Value(first + (last - first) * i / kEdgeSamples));
    }
    return points;
}

// The largest tolerance of the face and its edges and vertices: what the
// fast bound widens its box by.
double LargestTolerance(const TopoDS_Face& face) {
    double largest = BRep_Tool::Tolerance(face);
    for (TopExp_Explorer it(face, TopAbs_EDGE); it.More(); it.Next())
        largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Edge(it.Current())));
    for (TopExp_Explorer it(face, TopAbs_VERTEX); it.More(); it.Next())
        largest = std::max(largest, BRep_Tool::Tolerance(TopoDS::Vertex(it.Current())));
    return largest;
}

bool Within(const Bnd_Box& outer, const Bnd_Box& inner, double precision) {
    if (outer.IsVoid() || inner.IsVoid()) return false;
    double a[6], b[6];
    outer.Get(a[0], a[1], a[2], a[3], a[4], a[5]);
    inner.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
    for (int i = 0; i < 6; ++i)
        if (std::abs(a[i] - b[i]) > precision) return false;
    return true;
}

// The box of one face. The fast bound (from the face's poles and parameter
// ranges, widened by its tolerances) holds the face; when points of the
// face's boundary reach it on every side, the face's box lies between the
// two, and the points' box is the face's. Only a face that bulges past its
// boundary, or whose poles stand off it (a circle's arc in a slanted plane),
// takes the global optimiser, which costs thousands of surface evaluations.
Bnd_Box FaceBounds(const TopoDS_Face& face) {
    Bnd_Box fast;
    BRepBndLib::Add(face, fast, false);
    Bnd_Box points = BoundaryPoints(face);
    if (Within(fast, points, LargestTolerance(face) + fast.GetGap() + kBoxPrecision)) return points;
    Bnd_Box exact;
    BRepBndLib::AddOptimal(face, exact, false, false);
    return exact;
}

}  // namespace

Solid::Solid(const TopoDS_Shape& shape) : m_shape(std::make_shared<const TopoDS_Shape>(shape)) {}

double Solid::Volume() const {
    if (!m_shape) return 0;
    GProp_GProps props;
    // Gauss-Kronrod to a relative error: the fixed Gauss rule is off by a
    // tenth of a percent on freeform faces, and the other adaptive rule by
    // percents on extruded rational curves.
    BRepGProp::VolumePropertiesGK(*m_shape, props, 1e-9);
    return props.Mass();
}

Box3D Solid::Bounds() const {
    if (!m_shape) return {};
    Bnd_Box box;
    try {
        int faces = 0;
        for (TopExp_Explorer it(*m_shape, TopAbs_FACE); it.More(); it.Next(), ++faces)
            box.Add(FaceBounds(TopoDS::Face(it.Current())));
        if (!faces) BRepBndLib::AddOptimal(*m_shape, box, false, false);
    } catch (const Standard_Failure&) {
        box.SetVoid();
        BRepBndLib::AddOptimal(*m_shape, box, false, false);
    }
    return BoxOf(box);
}

Box3D Solid::ExactBounds() const {
    if (!m_shape) return {};
    Bnd_Box box;
    BRepBndLib::AddOptimal(*m_shape, box, false, false);
    return BoxOf(box);
}

bool Solid::IsValidClosedSolid() const {
    if (!m_shape) return false;
    int solids = 0;
    for (TopExp_Explorer it(*m_shape, TopAbs_SOLID); it.More(); it.Next()) ++solids;
    if (!solids) return false;
    for (TopExp_Explorer it(*m_shape, TopAbs_SHELL); it.More(); it.Next())
        if (!BRep_Tool::IsClosed(it.Current())) return false;
    return BRepCheck_Analyzer(*m_shape).IsValid() && Volume() > 0;
}

Solid Solid::Transformed(const RVTransformMatrix& matrix) const {
    if (!m_shape) return {};
    return Guarded([&] { return Apply(*m_shape, matrix); });
}

Solid Solid::Placed(const RVTransformMatrix& rigid) const {
    if (!m_shape) return {};
    if (!IsProperRigid(rigid)) return Transformed(rigid);
    return Guarded([&] { return m_shape->Moved(TopLoc_Location(RigidTrsf(rigid))); });
}

RVTransformMatrix Solid::Location() const {
    RVTransformMatrix m;
    if (!m_shape) return m;
    const gp_Trsf trsf = m_shape->Location().Transformation();
    m.row1 = {trsf.Value(1, 1), trsf.Value(2, 1), trsf.Value(3, 1)};
    m.row2 = {trsf.Value(1, 2), trsf.Value(2, 2), trsf.Value(3, 2)};
    m.row3 = {trsf.Value(1, 3), trsf.Value(2, 3), trsf.Value(3, 3)};
    m.offset = {trsf.Value(1, 4), trsf.Value(2, 4), trsf.Value(3, 4)};
    return m;
}

Solid Solid::Relocated(const RVTransformMatrix& rigid) const {
    if (!m_shape || !IsProperRigid(rigid)) return {};
    return Guarded([&] { return m_shape->Located(TopLoc_Location(RigidTrsf(rigid))); });
}

bool Solid::SharesSurfacesWith(const Solid& other) const {
    return m_shape && other.m_shape && m_shape->TShape() == other.m_shape->TShape();
}

Solid Solid::Standalone() const {
    if (!m_shape || m_shape->Location().IsIdentity()) return *this;
    return Guarded([&] {
        return BRepBuilderAPI_Transform(m_shape->Located(TopLoc_Location()), m_shape->Location().Transformation(), true)
            .Shape();
    });
}

std::string ShapeKey(const Profile& profile, const NurbsCurve& path) {
    std::string key;
    PutCurve(key, profile.outer);
    PutNumber(key, static_cast<double>(profile.holes.size()));
    for (const NurbsCurve& hole : profile.holes) PutCurve(key, hole);
    PutCurve(key, path);
    return key;
}

namespace {

// The inverse of a rotation and a move: the transposed rotation, moved back.
RVTransformMatrix RigidInverse(const RVTransformMatrix& m) {
    RVTransformMatrix inverse;
    inverse.row1 = {m.row1.x, m.row2.x, m.row3.x};
    inverse.row2 = {m.row1.y, m.row2.y, m.row3.y};
    inverse.row3 = {m.row1.z, m.row2.z, m.row3.z};
    const RVPoint3D back = inverse.TransformPoint(m.offset);
    inverse.offset = {-back.x, -back.y, -back.z};
    return inverse;
}

}  // namespace

std::optional<StartFramedPath> StartFramed(const NurbsCurve& path) {
    if (path.pieces.size() != 1 || !IsValidPiece(path.pieces.front())) return std::nullopt;
    const NurbsPiece& piece = path.pieces.front();
    std::optional<std::pair<RVPoint3D, RVVector3D>> start;
    if (piece.degree == 1) {
        const std::vector<RVPoint3D> corners = PolylineCorners(piece.vertices);
        if (corners.size() < 2) return std::nullopt;
        start = std::make_pair(corners[0], Unit(Minus(corners[1], corners[0])));
    } else {
        start = StartOf(piece);
    }
    if (!start) return std::nullopt;
    const RVTransformMatrix frame = ProfileFrame(start->first, start->second);
    const RVTransformMatrix home = ProfileFrame({0, 0, 0}, {1, 0, 0});
    const RVTransformMatrix move = home.After(RigidInverse(frame));
    return StartFramedPath{Transformed(path, move), RigidInverse(move)};
}

std::optional<FramedSections> Framed(const std::vector<NurbsCurve>& sections) {
    if (sections.size() < 2) return std::nullopt;
    for (const NurbsCurve& section : sections)
        if (section.pieces.empty() || section.pieces.front().vertices.empty()) return std::nullopt;
    const RVPoint3D start = sections.front().pieces.front().vertices.front();
    const RVVector3D along = Minus(sections.back().pieces.front().vertices.front(), start);
    if (Length(along) < 1e-6) return std::nullopt;
    const RVVector3D x = Unit(along);
    // The first point of the first section off the line it heads along.
    RVVector3D y{};
    for (const NurbsPiece& piece : sections.front().pieces)
        for (const RVPoint3D& v : piece.vertices) {
            const RVVector3D off = Minus(v, start);
            const double t = Dot(off, x);
            const RVVector3D across{off.x - t * x.x, off.y - t * x.y, off.z - t * x.z};
            if (Length(y) == 0 && Length(across) > 1e-3) y = Unit(across);
        }
    if (Length(y) == 0) return std::nullopt;
    RVTransformMatrix frame;
    frame.row1 = x;
    frame.row2 = y;
    frame.row3 = Cross(x, y);
    frame.offset = start;
    const RVTransformMatrix home = RigidInverse(frame);
    FramedSections framed{{}, frame};
    framed.sections.reserve(sections.size());
    for (const NurbsCurve& section : sections) framed.sections.push_back(Transformed(section, home));
    return framed;
}

std::string LoftKey(const std::vector<NurbsCurve>& sections, bool ruled) {
    std::string key;
    PutNumber(key, ruled ? 1 : 0);
    PutNumber(key, static_cast<double>(sections.size()));
    for (const NurbsCurve& section : sections) PutCurve(key, section);
    return key;
}

RVTransformMatrix ProfileFrame(const RVPoint3D& at, const RVVector3D& direction) {
    const RVVector3D d = Unit(direction);
    RVVector3D x = Unit(Cross(d, {0, 0, 1}));
    if (Length(x) < 0.5) x = {1, 0, 0};  // a vertical start has no right side of its own
    RVTransformMatrix frame;
    frame.row1 = x;
    frame.row2 = Cross(x, d);
    frame.row3 = d;
    frame.offset = at;
    return frame;
}

Solid Extrude(const Profile& profile, double bottom, double top) {
    if (!std::isfinite(bottom) || !std::isfinite(top) || std::abs(top - bottom) < kTiny) return {};
    return Guarded([&]() -> TopoDS_Shape {
        const TopoDS_Shape region = RegionOf(profile);
        if (region.IsNull()) return {};
        RVTransformMatrix lift;
        lift.offset = {0, 0, std::min(bottom, top)};
        BRepPrimAPI_MakePrism prism(Apply(region, lift), gp_Vec(0, 0, std::abs(top - bottom)));
        return prism.IsDone() ? prism.Shape() : TopoDS_Shape();
    });
}

std::vector<Solid> SweepAlongPath(const Profile& profile, const NurbsCurve& path) {
    std::vector<Solid> bodies(path.pieces.size());
    TopoDS_Shape region;
    try {
        region = RegionOf(profile);
    } catch (const Standard_Failure&) {
        region.Nullify();
    }
    if (region.IsNull()) return bodies;
    const double reach = ProfileReach(profile);
    for (size_t i = 0; i < path.pieces.size(); ++i)
        if (IsValidPiece(path.pieces[i])) bodies[i] = SweepPiece(region, reach, path.pieces[i]);
    return bodies;
}

Solid Loft(const std::vector<NurbsCurve>& sections, bool ruled) {
    if (sections.size() < 2) return {};
    return Guarded([&]() -> TopoDS_Shape {
        BRepOffsetAPI_ThruSections loft(true, ruled, 1e-6);
        for (const NurbsCurve& section : sections) {
            const auto wire = WireOf(section);
            if (!wire || !wire->Closed()) return {};
            loft.AddWire(*wire);
        }
        loft.CheckCompatibility(true);
        loft.Build();
        return loft.IsDone() ? loft.Shape() : TopoDS_Shape();
    });
}

bool WriteStl(const std::vector<Solid>& solids, const std::filesystem::path& file, std::string& error) {
    QuietKernel();
    int count = 0;
    const TopoDS_Compound compound = CompoundOf(solids, count);
    if (!count) {
        error = "there are no solids to write";
        return false;
    }
    return WriteReplacing(file, error, [&](const std::filesystem::path& partial) {
        // A relative deflection keeps small fittings and long runs equally fine.
        BRepMesh_IncrementalMesh mesh(compound, 0.002, true, 0.1);
        StlAPI_Writer writer;
        writer.ASCIIMode() = false;
        return writer.Write(compound, partial.string().c_str());
    });
}

bool WriteStep(const std::vector<Solid>& solids, const std::filesystem::path& file, std::string& error) {
    QuietKernel();
    int count = 0;
    CompoundOf(solids, count);
    if (!count) {
        error = "there are no solids to write";
        return false;
    }
    return WriteReplacing(file, error, [&](const std::filesystem::path& partial) {
        STEPControl_Writer writer;
        Interface_Static::SetCVal("write.step.unit", "MM");
        for (const Solid& solid : solids)
            if (!solid.Empty() && writer.Transfer(*solid.Shape(), STEPControl_AsIs) != IFSelect_RetDone) return false;
        return writer.Write(partial.string().c_str()) == IFSelect_RetDone;
    });
}

std::vector<Solid> ReadStep(const std::filesystem::path& file) {
    QuietKernel();
    std::vector<Solid> solids;
    try {
        STEPControl_Reader reader;
        if (reader.ReadFile(file.string().c_str()) != IFSelect_RetDone) return solids;
        reader.TransferRoots();
        for (int i = 1; i <= reader.NbShapes(); ++i)
            for (TopExp_Explorer it(reader.Shape(i), TopAbs_SOLID); it.More(); it.Next())
                solids.emplace_back(it.Current());
    } catch (const Standard_Failure&) {
        solids.clear();
    }
    return solids;
}

}  // namespace StandIn::Geometry
