#include "geometry/WallBody.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <cmath>
#include <gp_Ax2.hxx>

namespace StandIn::Geometry {
namespace {

constexpr double kMicron = 1e-3;

}  // namespace

Solid BoxSolid(const Box3D& box) {
    if (box.Empty()) return {};
    const double dx = box.max.x - box.min.x, dy = box.max.y - box.min.y, dz = box.max.z - box.min.z;
    if (dx < kMicron || dy < kMicron || dz < kMicron) return {};
    try {
        BRepPrimAPI_MakeBox make(gp_Pnt(box.min.x, box.min.y, box.min.z), dx, dy, dz);
        return Solid(make.Shape());
    } catch (const Standard_Failure&) {
        return {};
    }
}

Solid WallSolid(const RVPoint2D& start, const RVPoint2D& end, double thickness, double height, double foot,
                const std::vector<Solid>& cutters) {
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    if (!(length >= kMicron) || !(thickness > 0) || !(height > 0) || !std::isfinite(foot)) return {};
    try {
        // The box's x axis runs along the line, its y axis across it to the
        // left, starting half a thickness to the right of the line.
        const gp_Dir along(dx / length, dy / length, 0);
        const gp_Pnt corner(start.x + dy / length * thickness / 2, start.y - dx / length * thickness / 2, foot);
        const gp_Ax2 frame(corner, gp_Dir(0, 0, 1), along);
        TopoDS_Shape body = BRepPrimAPI_MakeBox(frame, length, thickness, height).Shape();
        // Cutters placed from one kept shape share its surfaces: each is cut
        // with surfaces of its own.
        std::vector<Solid> standalone;
        for (const Solid& cutter : cutters)
            if (!cutter.Empty()) standalone.push_back(cutter.Standalone());
        TopTools_ListOfShape tools;
        for (const Solid& cutter : standalone) tools.Append(*cutter.Shape());
        if (tools.IsEmpty()) return Solid(body);
        TopTools_ListOfShape arguments;
        arguments.Append(body);
        BRepAlgoAPI_Cut cut;
        cut.SetArguments(arguments);
        cut.SetTools(tools);
        cut.Build();
        if (!cut.IsDone()) return Solid(body);
        return Solid(cut.Shape());
    } catch (const Standard_Failure&) {
        return {};
    }
}

}  // namespace StandIn::Geometry
