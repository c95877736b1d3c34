/*
 * Keeps an object's operating areas as one list in its attached data 'NKOA', item k of the area at
 * position i under (k, i), reads it back and draws the active areas as outlines into a container.
 * Every write goes through StoreAreas, which records the object for undo before rewriting the
 * list; WriteOperatingAreas either joins an open undo event or begins its own. Drawing reads the
 * stored list on each call.
 */
#include "settings/OperatingAreas.h"

#include <cmath>

#include "core/host/ChunkItems.h"
#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVClass.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::Tools::RVDataSerializerSimple;

namespace {

constexpr uint32_t kAreasTag = RVTag("NKOA");
using Area = OperatingArea;
// The item numbers are the stored keys; renumbering one makes existing data read into another
// field. Shape is stored as a short.
constexpr ChunkItem<Area> kAreaItems[] = {
    {1, &Area::Name},      {2, AsShort(&Area::Shape)}, {3, &Area::Radius},    {4, &Area::Angle},
    {5, &Area::Direction}, {6, &Area::Active},         {7, &Area::ClassName},
};

void StoreAreas(RVHandle object, const OperatingAreaList& list) {
    UndoScope().RecordBeforeModify(object);
    RVDataSerializerSimple out(object, kAreasTag);
    for (uint32_t index = 0; index < list.size(); ++index) WriteChunkItems(out, index, kAreaItems, list[index]);
    out.Save(false);
}

}  // namespace

// Areas are appended to what `list` already holds, so a caller's non-empty list returns true even
// when nothing is stored; reading stops at the first position whose items cannot all be read.
bool ReadOperatingAreas(RVHandle object, OperatingAreaList& list) {
    if (!object) return false;
    RVDataSerializerSimple in(object, kAreasTag);
    in.Load();
    for (uint32_t index = 0;; ++index) {
        OperatingArea area;
        if (!ReadChunkItems(in, index, kAreaItems, area)) break;
        list.push_back(area);
    }
    return !list.empty();
}

void WriteOperatingAreas(RVHandle object, const OperatingAreaList& list) {
    HostSDK* sdk = gSDK;
    if (!object) return;
    // A command that writes to several objects keeps them all in its one step.
    if (sdk->IsUndoEventOpen()) {
        StoreAreas(object, list);
        return;
    }
    // Held in a named object so the store below falls inside the step it begins.
    const UndoScope step =
        UndoScope::Begin(RVUndoEvent::kCommand, TXString::LoadLocalized("MEPSettings", "OperatingArea_Manage"));
    StoreAreas(object, list);
}

bool CanHoldOperatingAreas(RVHandle object) {
    // True only for parametric objects that carry the shared parameter for showing operating
    // areas.
    return IsParametricObject(object) && RVFC::RVObjects::RVParametricObj(object).Has(SharedParam::kShowOperatingareas);
}

void DrawOperatingAreas(RVHandle object, RVHandle container, const RVPoint2D& point) {
    HostSDK* sdk = gSDK;
    if (!object || !container) return;
    OperatingAreaList areas;
    ReadOperatingAreas(object, areas);
    for (const OperatingArea& area : areas) {
        if (!area.Active) continue;
        // A negative radius draws at its magnitude.
        const double r = std::fabs(area.Radius);
        // A square of side 2r around the point; e.g. point (10, 20), radius 5 spans x 5 to 15 and
        // y 15 to 25.
        const RVRect2D box{point.y + r, point.x - r, point.y - r, point.x + r};
        RVHandle outline = nullptr;
        switch (area.Shape) {
            case OperatingAreaShape::kCircle:
                outline = sdk->CreateOval(box);
                break;
            case OperatingAreaShape::kSector:
            case OperatingAreaShape::kDiamond:  // drawn like a sector
                outline = sdk->CreateArc(box, area.Direction, area.Angle);
                break;
            default:
                break;
        }
        // Shapes other than circle, sector and diamond, or a failed creation, draw nothing.
        if (!outline) continue;
        sdk->AddObjectToContainer(outline, container);
        if (area.ClassName.IsEmpty()) continue;
        // A class the document does not have leaves the outline where it is.
        const RVFC::RVObjects::RVClass drawnIn(area.ClassName);
        if (!drawnIn) continue;
        sdk->SetObjectClassId(outline, drawnIn.GetClassId());
        // Regenerated after the class changes.
        sdk->RegenerateObject(outline);
    }
}

}  // namespace Norvaskel
