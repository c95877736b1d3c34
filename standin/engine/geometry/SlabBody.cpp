#include "geometry/SlabBody.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <cmath>

namespace StandIn::Geometry {

Solid SlabSolid(const Profile& outline, double thickness, const std::vector<Profile>& clips) {
    if (!(thickness > 0) || !std::isfinite(thickness)) return {};
    Solid plate = Extrude(outline, -thickness, 0);
    if (plate.Empty()) return {};
    // The cutters reach past both faces, so no skin of the plate is left
    // where they cut.
    const double reach = thickness / 2;
    TopTools_ListOfShape tools;
    for (const Profile& clip : clips) {
        const Solid cutter = Extrude(clip, -thickness - reach, reach);
        if (!cutter.Empty()) tools.Append(*cutter.Shape());
    }
    if (tools.IsEmpty()) return plate;
    try {
        TopTools_ListOfShape arguments;
        arguments.Append(*plate.Shape());
        BRepAlgoAPI_Cut cut;
        cut.SetArguments(arguments);
        cut.SetTools(tools);
        cut.Build();
        if (!cut.IsDone()) return plate;
        return Solid(cut.Shape());
    } catch (const Standard_Failure&) {
        return plate;
    }
}

}  // namespace StandIn::Geometry
