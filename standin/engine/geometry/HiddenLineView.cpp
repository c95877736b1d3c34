#include "geometry/HiddenLineView.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <cmath>
#include <gp_Ax2.hxx>

namespace StandIn::Geometry {
namespace {

// The picture plane: x level to the right of the viewer, y upwards, z
// towards the viewer. Seen straight from above, x is east.
gp_Ax2 PicturePlane(const RVVector3D& viewer) {
    const gp_Dir towardsViewer(viewer.x, viewer.y, viewer.z);
    const gp_Vec level = gp_Vec(0, 0, 1).Crossed(gp_Vec(towardsViewer));
    const gp_Dir right = level.Magnitude() > 1e-9 ? gp_Dir(level) : gp_Dir(1, 0, 0);
    return gp_Ax2(gp_Pnt(0, 0, 0), towardsViewer, right);
}

// The points of a projected edge, on the picture plane: straight edges by
// their ends, curved ones at even steps.
std::vector<RVPoint2D> EdgePoints(const TopoDS_Edge& edge) {
    std::vector<RVPoint2D> points;
    BRepAdaptor_Curve curve(edge);
    const int steps = curve.GetType() == GeomAbs_Line ? 1 : 16;
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    for (int i = 0; i <= steps; ++i) {
        const gp_Pnt p = curve.Value(first + (last - first) * i / steps);
        points.push_back({p.X(), p.Y()});
    }
    return points;
}

void AddEdges(const TopoDS_Shape& edges, std::vector<PlanItem>& items) {
    if (edges.IsNull()) return;
    for (TopExp_Explorer it(edges, TopAbs_EDGE); it.More(); it.Next()) {
        PlanItem item;
        item.rings.push_back(EdgePoints(TopoDS::Edge(it.Current())));
        items.push_back(std::move(item));
    }
}

}  // namespace

std::vector<PlanItem> VisibleEdges(const std::vector<Solid>& solids, const RVVector3D& viewer) {
    std::vector<PlanItem> items;
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    int count = 0;
    for (const Solid& solid : solids) {
        if (solid.Empty()) continue;
        builder.Add(compound, *solid.Shape());
        ++count;
    }
    if (!count || !std::isfinite(viewer.x + viewer.y + viewer.z) || std::hypot(viewer.x, viewer.y, viewer.z) < 1e-9)
        return items;
    try {
        // The hidden-line algorithm works on the meshes: its work follows the
        // triangles, where the exact one intersects every pair of surfaces.
        BRepMesh_IncrementalMesh mesh(compound, 0.005, true, 0.3);
        Handle(HLRBRep_PolyAlgo) algorithm = new HLRBRep_PolyAlgo(compound);
        algorithm->Projector(HLRAlgo_Projector(PicturePlane(viewer)));
        algorithm->Update();
        HLRBRep_PolyHLRToShape visible;
        visible.Update(algorithm);
        // Sharp edges and outlines; the seams between faces that meet
        // smoothly stay out, as a pen drawing leaves them.
        AddEdges(visible.VCompound(), items);
        AddEdges(visible.OutLineVCompound(), items);
    } catch (const Standard_Failure&) {
        items.clear();
    }
    return items;
}

}  // namespace StandIn::Geometry
