#pragma once
// Drawing steps the kinds of component share: the plan outline of the path,
// the rise and drop symbols, end loci and the body swept along the path.
//
// Also here: the insulation and lining objects a component carries
// (RVInsulationObj builds their bodies).
#include <cstdint>

#include "RVGeometry.h"
#include "core/records/SectionSize.h"
#include "sdk/SDKTypes.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

class RVMEPComponentObj;

// Plan lengths and coinciding points are judged with this.
inline constexpr double kDrawTolerance = 0.1;

// Places one instance of the symbol in the container, turned to the plan
// direction when the symbol rotates and scaled to the section's width when it
// scales; nothing when the name names no symbol definition.
void PlaceRiseDropSymbol(RVHandle container, const MEPSettingsSymbol& symbol, const RVVector2D& direction,
                         const RVPoint2D& position, const SectionSize& section);

// Moves an object the host made elsewhere into the container.
void KeepInside(RVHandle container, RVHandle object);

// A bend drawn as a solid lofted through its section outlines. The outline
// of a section profile, which goes; null when none is made.
RVHandle BendOutline(RVHandle profile);
// Places the outline at `at`, turned to the run there (tilted from the
// vertical by the run, headed along it, or where the run is vertical along
// the first leg when that lies level, else the second), into the group.
void PlaceBendOutline(RVHandle outline, const RVPoint3D& at, const RVVector3D& run, const RVVector3D& firstLeg,
                      const RVVector3D& secondLeg, bool firstLegLevel, int32_t classId, RVHandle group);
// The group's outlines lofted into a solid of the class inside the
// container; the group goes.
void LoftBendSolid(RVHandle group, int32_t classId, RVHandle container);

// The plan outline of the component's path (none for a vertical run) and the
// rise or drop symbol of a run whose last edge is vertical.
void DrawPlanPath(const RVMEPComponentObj& component, int32_t drawClass);

// A 3D polygon of the vertices inside the component, in the class, unfilled.
RVHandle DrawPathPolygon(RVHandle container, const RVPolygon3D& path, int32_t drawClass);

// Loci at the first and the last vertex.
void MarkEnds(RVHandle container, const RVPolygon3D& path);

// The start section's hollow profile, turned by the profile rotation, swept
// along the path into a group inside the component; null when no profile or
// no body is made.
RVHandle CreateBody3D(const RVMEPComponentObj& component, RVHandle path, int32_t drawClass);

// Insulation, then lining, along a copy of the path.
void CreateLayerObjects(const RVMEPComponentObj& component, RVHandle path);

}  // namespace Norvaskel
