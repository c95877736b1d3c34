/*
 * Runs intersections and unions of Solid bodies through the OpenCASCADE boolean operators, and
 * turns bodies into the kernel's binary shape stream and back. Each operand is first made
 * Standalone, so two bodies placed from one kept shape reach the kernel with separate surfaces.
 * Each boolean result, and each shape read back from bytes, goes through SolidsOf, which keeps
 * only solids with a positive volume. Kernel exceptions and unfinished operations give empty
 * bodies.
 */
#include "geometry/SolidBooleans.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <sstream>
#include <string>

namespace StandIn::Geometry {
namespace {

// Solids of the shape with a volume; what a boolean leaves of faces, edges
// or points where the operands only touch is dropped.
TopoDS_Shape SolidsOf(const TopoDS_Shape& shape) {
    // Kept solids gather in a compound, and the last one kept is also held on its own so that one
    // solid is returned bare rather than wrapped. One solid gives that solid, two or more give the
    // compound, and none gives a null shape.
    BRep_Builder builder;
    TopoDS_Compound solids;
    builder.MakeCompound(solids);
    int count = 0;
    TopoDS_Shape single;
    for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next()) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(it.Current(), props);
        // A solid whose computed volume is zero or less is left out.
        if (props.Mass() <= 0) continue;
        builder.Add(solids, it.Current());
        single = it.Current();
        ++count;
    }
    if (count == 1) return single;
    return count ? TopoDS_Shape(solids) : TopoDS_Shape();
}

}  // namespace

Solid Common(const Solid& a, const Solid& b, bool& failed) {
    failed = false;
    if (a.Empty() || b.Empty()) return {};
    try {
        // Both operands are copied out of any shared placement before the kernel sees them. The
        // copies live to the end of the try block, past the operation.
        const Solid first = a.Standalone(), second = b.Standalone();
        BRepAlgoAPI_Common common(*first.Shape(), *second.Shape());
        if (!common.IsDone() || common.HasErrors()) {
            failed = true;
            return {};
        }
        const TopoDS_Shape solids = SolidsOf(common.Shape());
        return solids.IsNull() ? Solid() : Solid(solids);
    } catch (const Standard_Failure&) {
        failed = true;
        return {};
    }
}

Solid Fuse(const std::vector<Solid>& solids) {
    std::vector<const Solid*> present;
    for (const Solid& solid : solids)
        if (!solid.Empty()) present.push_back(&solid);
    if (present.empty()) return {};
    if (present.size() == 1) return *present.front();
    try {
        std::vector<Solid> standalone;
        standalone.reserve(present.size());
        for (const Solid* solid : present) standalone.push_back(solid->Standalone());
        TopTools_ListOfShape arguments, tools;
        // The first present solid is the only argument; every other one goes in as a tool.
        arguments.Append(*standalone.front().Shape());
        for (size_t i = 1; i < standalone.size(); ++i) tools.Append(*standalone[i].Shape());
        BRepAlgoAPI_Fuse fuse;
        fuse.SetArguments(arguments);
        fuse.SetTools(tools);
        fuse.Build();
        if (!fuse.IsDone() || fuse.HasErrors()) return {};
        const TopoDS_Shape joined = SolidsOf(fuse.Shape());
        return joined.IsNull() ? Solid() : Solid(joined);
    } catch (const Standard_Failure&) {
        return {};
    }
}

std::vector<uint8_t> ToBytes(const Solid& solid) {
    if (solid.Empty()) return {};
    std::ostringstream out(std::ios::binary);
    try {
        // Written without triangulation or normals, so only the exact shape is stored.
        BinTools::Write(*solid.Shape(), out, false, false, BinTools_FormatVersion_CURRENT, Message_ProgressRange());
    } catch (const Standard_Failure&) {
        return {};
    }
    const std::string text = out.str();
    return {text.begin(), text.end()};
}

Solid FromBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return {};
    std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
    TopoDS_Shape shape;
    try {
        BinTools::Read(shape, in, Message_ProgressRange());
    } catch (const Standard_Failure&) {
        return {};
    }
    // A read that leaves the stream failed counts as unreadable, even when a shape came back.
    if (shape.IsNull() || !in) return {};
    const TopoDS_Shape solids = SolidsOf(shape);
    return solids.IsNull() ? Solid() : Solid(solids);
}

}  // namespace StandIn::Geometry
