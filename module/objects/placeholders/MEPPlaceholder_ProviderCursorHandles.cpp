/*
 * Drives the placeholder's cursor handles. Handles 0 and 1 drag a path end, and handles 2 and up
 * stand for control points that restart the discipline's placeholder tool. The cursor chooses an
 * image by discipline and by whether the handle's end is joined. A drag start is refused when
 * equipment holds that end. A control-point click passes its world position to the support
 * interface and launches the tool. An end drag rewrites the path on every message and rebuilds its
 * associations.
 */
#include "objects/placeholders/MEPPlaceholder_ProviderCursorHandles.h"

#include "core/host/HostRoutines.h"
#include "core/host/NameTables.h"
#include "core/host/UndoScope.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/path/RVPathObj.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "model/placeholders/PlaceholderRuns.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// The end a control point stands at: control points 0 and 2 at the start,
// 1 and 3 at the end; -1 for no control point.
int32_t EndOfHandle(int32_t index) { return index > 1 ? (index - 2) % 2 : -1; }

// The connector kind whose control-point image a placeholder of the
// discipline shows: placeholders of code 3 are cable carriers.
ConnectorKind ImageKind(Discipline discipline) {
    // Any discipline outside the three listed maps to ConnectorKind::kNone.
    switch (discipline) {
        case Discipline::kPiping:
            return ConnectorKind::kPipe;
        case Discipline::kDucting:
            return ConnectorKind::kDuct;
        case Discipline::kCableCarrier:
            return ConnectorKind::kCableCarrier;
        default:
            return ConnectorKind::kNone;
    }
}

// The null and type checks run before identification, so discipline is filled only for a
// parametric object.
bool IsPlaceholder(RVHandle object, Discipline& discipline) {
    ComponentType type = ComponentType::kUnknown;
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric &&
           IdentifyMEPPlaceholder(object, discipline, type);
}

}  // namespace

bool MEPPlaceholder_ProviderCursorHandles::IsControlPointJoined(RVHandle object, int32_t index) {
    // Handles 2 and 4 give end 0, and 3 and 5 give end 1. Handles 0 and 1 give -1, which is never
    // joined.
    const int32_t end = EndOfHandle(index);
    return object && end >= 0 && PlaceholderAssociation(object).HasAssociations(end);
}

int32_t MEPPlaceholder_ProviderCursorHandles::GetHandleMode(const RVHandleContext& context) {
    // Mode 1 for control-point handles, 0 for the end handles.
    return IsControlPointHandle(context.index) ? 1 : 0;
}

TXString MEPPlaceholder_ProviderCursorHandles::GetHandleCursor(const RVHandleContext& context,
                                                               RVCursorHotSpot& hotSpot) {
    m_object = context.object;
    if (!IsControlPointHandle(context.index)) return {};
    // The hot spot is set before the placeholder check, so an unidentified object still receives
    // it with an empty image path.
    hotSpot = {4, 4};
    Discipline discipline = Discipline::kNone;
    if (!IsPlaceholder(context.object, discipline)) return {};
    return GetControlPointImagePath(ImageKind(discipline), IsControlPointJoined(context.object, context.index));
}

bool MEPPlaceholder_ProviderCursorHandles::CanStartHandleDrag(const RVHandleContext& context) {
    Discipline discipline = Discipline::kNone;
    if (!IsPlaceholder(context.object, discipline)) return true;
    // Asking changes nothing: the handles are those the last rebuild left.
    const int32_t end = EndOfHandle(context.index);
    // End handles 0 and 1 are always allowed to start.
    if (end < 0) return true;
    // An end held by equipment stays where the equipment puts it.
    for (int32_t index : PlaceholderAssociation(context.object).GetIndices(end))
        if (IsConnectorObject(gSDK->GetObjectByInternalIndex(index))) return false;
    return true;
}

bool MEPPlaceholder_ProviderCursorHandles::OnHandleDragStart(const RVHandleContext& context) {
    m_object = nullptr;
    if (!context.object) return false;
    Discipline discipline = Discipline::kNone;
    // A non-control-point handle on a placeholder returns true and leaves the drag to proceed.
    if (!IsControlPointHandle(context.index) || !IsPlaceholder(context.object, discipline)) return true;
    // A control point is a click: the run goes on from it with the tool.
    if (const auto& support = m_support) {
        RVPoint3D point;
        if (gSDK->GetControlPoint(context.object, context.index, point)) {
            RVTransformMatrix matrix;
            gSDK->GetObjectMatrix(context.object, matrix);
            // The control point is local; the object's matrix and the layer elevation give its
            // world position.
            point = matrix.TransformPoint(point);
            point.z += gSDK->GetObjectLayerElevation(context.object);
            int32_t kind = ToCode(discipline);
            support->SetStartPoint(kind, point);
        }
    }
    // The tool starts even when no support interface or control point was available, then without
    // a preset start point.
    RunToolByName(GetPlaceholderToolName(discipline));
    return false;
}

bool MEPPlaceholder_ProviderCursorHandles::OnHandleDrag(const RVHandleContext& context) {
    Discipline discipline = Discipline::kNone;
    if (!IsPlaceholder(context.object, discipline)) return true;
    RVMEPPlaceholderObj placeholder(context.object, false);
    RVPolygon3D path;
    placeholder.GetPath3D(path, false);
    // Only a vertex of the path is moved; other handles change nothing.
    if (context.index < 0 || static_cast<size_t>(context.index) >= path.vertices.size()) return true;
    RVPoint3D from;
    RVPoint3D to;
    if (!gSDK->GetToolClickPoint3D(0, from) || !gSDK->GetToolCursorPoint3D(to)) return true;
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(context.object, matrix);
    RVPoint3D& vertex = path.vertices[static_cast<size_t>(context.index)];
    const RVPoint3D world = matrix.TransformPoint(vertex);
    // The cursor's offset from the click is added in world space and converted back to local
    // coordinates. Example: a world vertex at (10,0,0), clicked at (10,0,0) and dragged to
    // (12,1,0), becomes (12,1,0) before the inverse transform.
    vertex = matrix.InverseTransformPoint({world.x + to.x - from.x, world.y + to.y - from.y, world.z + to.z - from.z});

    const UndoScope recording;
    recording.RecordBeforeModify(context.object);
    if (const RVHandle oldPath = placeholder.GetPathObject()) recording.RecordBeforeDelete(oldPath);
    RewritePath(context.object, path, false);
    // The wrapper is reloaded after the rewrite, so the association update below works from the
    // new path.
    placeholder.ReloadPath();
    DetachPlaceholderAssociations(context.object);
    placeholder.UpdateAssociations();
    gSDK->RegenerateObject(context.object);
    return true;
}

// The rubber band from the fixed end to the cursor.
bool MEPPlaceholder_ProviderCursorHandles::OnHandleDragEnd(const RVHandleContext& context) {
    Discipline discipline = Discipline::kNone;
    if (!IsPlaceholder(context.object, discipline)) return false;
    RVPolygon3D path;
    RVMEPPlaceholderObj(context.object, true).GetPath3D(path, true);
    if (path.vertices.size() < 2) return true;
    // Handle 0 keeps the last vertex fixed; every other handle keeps vertex 0.
    const size_t fixed = context.index == 0 ? path.vertices.size() - 1 : 0;
    RVPoint3D cursor;
    if (!gSDK->GetToolCursorPoint3D(cursor)) return true;
    gSDK->DrawPreviewLine3D(path.vertices[fixed], cursor);
    return true;
}

}  // namespace Norvaskel
