#include "geometry/KernelBaseline.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <numbers>

namespace StandIn::Geometry {

struct KernelBaseline::Kept {
    TopoDS_Face region;  // across the start, in the plane x = 0, facing +x
    TopoDS_Wire spine;   // the bend: a quarter circle from the origin along +x
    double length = 0;
};

namespace {

TopoDS_Wire CircleWire(double radius, bool reversed) {
    gp_Ax2 axes(gp_Pnt(0, 0, 0), gp_Dir(reversed ? -1 : 1, 0, 0));
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(axes, radius)).Edge()).Wire();
}

double Height(const TopoDS_Shape& shape) {
    Bnd_Box box;
    BRepBndLib::Add(shape, box, false);
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    box.Get(x0, y0, z0, x1, y1, z1);
    return z1 - z0;
}

}  // namespace

KernelBaseline::KernelBaseline(double diameter, double wall, double length, double radius)
    : m_kept(std::make_unique<Kept>()) {
    BRepBuilderAPI_MakeFace face(CircleWire(diameter / 2, false), true);
    face.Add(CircleWire(diameter / 2 - wall, true));
    m_kept->region = face.Face();
    const Handle(Geom_TrimmedCurve) arc =
        GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Vec(1, 0, 0), gp_Pnt(radius, radius, 0)).Value();
    m_kept->spine = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(arc).Edge()).Wire();
    m_kept->length = length;
}

KernelBaseline::~KernelBaseline() = default;

double KernelBaseline::BuildStraightAndBend() const {
    BRepPrimAPI_MakePrism prism(m_kept->region, gp_Vec(m_kept->length, 0, 0));
    BRepOffsetAPI_MakePipe pipe(m_kept->spine, m_kept->region, GeomFill_IsCorrectedFrenet, false);
    return Height(prism.Shape()) + Height(pipe.Shape());
}

}  // namespace StandIn::Geometry
