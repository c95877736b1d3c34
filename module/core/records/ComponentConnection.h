#pragma once
// One coincidence found between a component and another of its discipline.
#include <cstdint>

#include "RVGeometry.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SectionSize.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

struct ComponentConnection {
    RVHandle Other = nullptr;  // not owned
    RVPolygon3D Path;          // the other's path in its own coordinates
    ComponentType OtherComponentType = ComponentType::kUnknown;
    RVTransformMatrix Matrix;  // the other's transform
    SectionSize OtherStartSection;
    SectionSize OtherEndSection;
    int32_t OwnPointIndex = 0;
    int32_t OtherPointIndex = 0;
    bool OnRun = false;  // the point lies on the other's straight run, not at a connection point
    Discipline OtherDiscipline = Discipline::kNone;  // set by the searches from equipment: piping or ducting

    // First and last vertex of the other's path, the vector between them and
    // its unit direction, in the other's own coordinates. False, with the
    // outputs untouched, when the path has fewer than two vertices.
    bool GetRunVector(RVPoint3D& start, RVPoint3D& end, RVVector3D& vector, RVVector3D& direction) const;
};

}  // namespace Norvaskel
