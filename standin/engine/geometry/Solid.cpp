#include "geometry/Solid.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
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
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <cmath>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>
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

TopoDS_Shape Apply(const TopoDS_Shape& shape, const RVTransformMatrix& m) {
    // The host maps p to p.x * row1 + p.y * row2 + p.z * row3 + offset.
    if (IsRigid(m)) {
        gp_Trsf trsf;
        trsf.SetValues(m.row1.x, m.row2.x, m.row3.x, m.offset.x, m.row1.y, m.row2.y, m.row3.y, m.offset.y, m.row1.z,
                       m.row2.z, m.row3.z, m.offset.z);
        return BRepBuilderAPI_Transform(shape, trsf, true).Shape();
    }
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

// The profile's region in its own plane: the outer face with every hole cut
// away. A hole inside leaves an inner boundary; one that reaches the outer
// boundary opens it (a tray without cover is a U).
TopoDS_Shape RegionOf(const Profile& profile) {
    TopoDS_Shape region = PlaneFaceOf(profile.outer);
    if (region.IsNull()) return {};
    for (const NurbsCurve& hole : profile.holes) {
        const TopoDS_Face cutter = PlaneFaceOf(hole);
        if (cutter.IsNull()) return {};
        BRepAlgoAPI_Cut cut(region, cutter);
        if (!cut.IsDone()) return {};
        region = cut.Shape();
    }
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

// A face swept along a polyline with mitred corners: the kernel's pipe does
// not turn corners, so each boundary is swept as a closed shell and the inner
// ones are cut from the outer one.
TopoDS_Shape MitredSweep(const TopoDS_Wire& spine, const TopoDS_Face& face) {
    const auto sweepWire = [&spine](const TopoDS_Wire& wire) -> TopoDS_Shape {
        BRepOffsetAPI_MakePipeShell shell(spine);
        shell.SetTransitionMode(BRepBuilderAPI_RightCorner);
        shell.Add(wire);
        shell.Build();
        if (!shell.IsDone() || !shell.MakeSolid()) return {};
        return shell.Shape();
    };
    const TopoDS_Wire outerWire = BRepTools::OuterWire(face);
    TopoDS_Shape body = sweepWire(outerWire);
    for (TopExp_Explorer it(face, TopAbs_WIRE); it.More() && !body.IsNull(); it.Next()) {
        if (it.Current().IsSame(outerWire)) continue;
        const TopoDS_Shape inner = sweepWire(TopoDS::Wire(it.Current()));
        if (inner.IsNull()) return {};
        BRepAlgoAPI_Cut cut(body, inner);
        body = cut.IsDone() ? cut.Shape() : TopoDS_Shape();
    }
    return body;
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

Solid SweepPiece(const TopoDS_Shape& region, const NurbsPiece& piece) {
    const auto start = StartOf(piece);
    if (!start) return {};
    return Guarded([&]() -> TopoDS_Shape {
        const TopoDS_Shape placed = Apply(region, ProfileFrame(start->first, start->second));
        if (piece.degree == 1 && piece.vertices.size() == 2) {
            const RVVector3D run = Minus(piece.vertices[1], piece.vertices[0]);
            BRepPrimAPI_MakePrism prism(placed, gp_Vec(run.x, run.y, run.z));
            return prism.IsDone() ? prism.Shape() : TopoDS_Shape();
        }
        BRepBuilderAPI_MakeWire spineBuilder;
        AddPiece(spineBuilder, piece);
        if (!spineBuilder.IsDone()) return {};
        const TopoDS_Wire spine = spineBuilder.Wire();
        if (piece.degree == 1)
            return EachFace(placed, [&](const TopoDS_Face& face) { return MitredSweep(spine, face); });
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
    BRepBndLib::AddOptimal(*m_shape, box, false, false);
    if (box.IsVoid()) return {};
    Box3D result;
    box.Get(result.min.x, result.min.y, result.min.z, result.max.x, result.max.y, result.max.z);
    return result;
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
    for (size_t i = 0; i < path.pieces.size(); ++i)
        if (IsValidPiece(path.pieces[i])) bodies[i] = SweepPiece(region, path.pieces[i]);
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
