#include "voids/CrossingShapes.h"

#include <cmath>

#include "HostSDK.h"
#include "core/geometry/GeometryHelpers.h"
#include "core/records/ComponentCodes.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKWalls.h"

namespace Norvaskel {

std::optional<StraightRun> PlaceholderRun(RVHandle object) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (!object || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric ||
        !IdentifyMEPPlaceholder(object, discipline, type))
        return std::nullopt;
    const RVMEPPlaceholderObj placeholder(object, false);
    RVPolygon3D path;
    placeholder.GetPath3D(path, true);
    if (path.vertices.size() < 2) return std::nullopt;
    const RVPoint3D a = path.vertices[0], b = path.vertices[1];
    const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    if (!(length > 0)) return std::nullopt;
    SectionSize section;
    placeholder.GetSection(section);
    StraightRun run;
    run.start = a;
    run.end = b;
    run.width = section.Width.Outer;
    run.height = section.Height.Outer;
    switch (section.Shape) {
        case SectionShape::kRound:
            run.section = StraightRun::Section::kEllipse;
            run.height = run.width;
            break;
        case SectionShape::kRectangular:
            run.section = StraightRun::Section::kRectangle;
            break;
        case SectionShape::kOval:
            run.section = StraightRun::Section::kEllipse;
            break;
        default:
            return std::nullopt;
    }
    if (!(run.width > 0) || !(run.height > 0)) return std::nullopt;
    // The section's axes as the provider sets its profile across the run.
    const RVTransformMatrix frame =
        MatrixFromDirection({(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length});
    run.sectionX = {frame.row1.x, frame.row2.x, frame.row3.x};
    run.sectionY = {frame.row1.y, frame.row2.y, frame.row3.y};
    return run;
}

std::optional<HostLayer> WallLayerOf(RVHandle object) {
    HostSDK* sdk = gSDK;
    RVWallGeometry wall;
    RVTransformMatrix placement;
    if (!object || sdk->GetObjectTypeCode(object) != RVObjectType::kWall || !sdk->GetWallGeometry(object, wall) ||
        !sdk->GetObjectMatrix(object, placement))
        return std::nullopt;
    // Turned about z and moved, a wall still stands upright.
    const bool level = placement.row3 == RVVector3D{0, 0, 1} && placement.row1.z == 0 && placement.row2.z == 0 &&
                       std::abs(std::hypot(placement.row1.x, placement.row1.y) - 1) < 1e-12 &&
                       std::abs(placement.row1.x * placement.row2.x + placement.row1.y * placement.row2.y) < 1e-12 &&
                       std::abs(std::hypot(placement.row2.x, placement.row2.y) - 1) < 1e-12;
    if (!level) return std::nullopt;
    const RVPoint3D start = placement.TransformPoint({wall.start.x, wall.start.y, 0});
    const RVPoint3D end = placement.TransformPoint({wall.end.x, wall.end.y, 0});
    HostLayer layer = WallLayer({start.x, start.y}, {end.x, end.y}, wall.thickness,
                                sdk->GetWallFoot(object) + placement.offset.z, wall.height);
    if (layer.box.Empty()) return std::nullopt;
    return layer;
}

}  // namespace Norvaskel
