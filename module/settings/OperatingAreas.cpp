#include "settings/OperatingAreas.h"

#include <cmath>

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
constexpr int16_t kNone = RVDataSerializerSimple::kNoSubItem;
enum Item : int16_t { kName = 1, kShape, kRadius, kAngle, kDirection, kActive, kClassName };

void StoreAreas(RVHandle object, const OperatingAreaList& list) {
    UndoScope().RecordBeforeModify(object);
    RVDataSerializerSimple out(object, kAreasTag);
    for (uint32_t index = 0; index < list.size(); ++index) {
        const OperatingArea& area = list[index];
        out.WriteText(kName, kNone, index, area.Name);
        out.WriteShort(kShape, kNone, index, static_cast<int16_t>(area.Shape));
        out.WriteReal(kRadius, kNone, index, area.Radius);
        out.WriteReal(kAngle, kNone, index, area.Angle);
        out.WriteReal(kDirection, kNone, index, area.Direction);
        out.WriteBool(kActive, kNone, index, area.Active);
        out.WriteText(kClassName, kNone, index, area.ClassName);
    }
    out.Save(false);
}

}  // namespace

bool ReadOperatingAreas(RVHandle object, OperatingAreaList& list) {
    if (!object) return false;
    RVDataSerializerSimple in(object, kAreasTag);
    in.Load();
    for (uint32_t index = 0; in.HasValue(kName, kNone, index); ++index) {
        OperatingArea area;
        int16_t shape = 0;
        if (!in.ReadText(kName, kNone, index, area.Name) || !in.ReadShort(kShape, kNone, index, shape) ||
            !in.ReadReal(kRadius, kNone, index, area.Radius) || !in.ReadReal(kAngle, kNone, index, area.Angle) ||
            !in.ReadReal(kDirection, kNone, index, area.Direction) ||
            !in.ReadBool(kActive, kNone, index, area.Active) || !in.ReadText(kClassName, kNone, index, area.ClassName))
            break;
        area.Shape = shape;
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
    const UndoScope step =
        UndoScope::Begin(RVUndoEvent::kCommand, TXString::LoadLocalized("MEPSettings", "OperatingArea_Manage"));
    StoreAreas(object, list);
}

bool CanHoldOperatingAreas(RVHandle object) {
    const RVFC::RVObjects::RVParametricObj parametric(object);
    return parametric && parametric.Has(SharedParam::kShowOperatingareas);
}

void DrawOperatingAreas(RVHandle object, RVHandle container, const RVPoint2D& point) {
    HostSDK* sdk = gSDK;
    if (!object || !container) return;
    OperatingAreaList areas;
    ReadOperatingAreas(object, areas);
    for (const OperatingArea& area : areas) {
        if (!area.Active) continue;
        const double r = std::fabs(area.Radius);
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
        if (!outline) continue;
        sdk->AddObjectToContainer(outline, container);
        if (area.ClassName.IsEmpty()) continue;
        // A class the document does not have leaves the outline where it is.
        const RVFC::RVObjects::RVClass drawnIn(area.ClassName);
        if (!drawnIn) continue;
        sdk->SetObjectClassId(outline, drawnIn.GetClassId());
        sdk->RegenerateObject(outline);
    }
}

}  // namespace Norvaskel
