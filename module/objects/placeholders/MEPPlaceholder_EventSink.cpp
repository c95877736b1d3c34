/*
 * Handles a placeholder's host events: recalculation through the full placeholder wrapper,
 * declaring extended properties, naming the tool, dragging, the move that ends a drag, and two
 * slope commands from the context menu. On each message, OnDrag works out the aligned run that
 * travels with the dragged placeholder and the new end of each associated neighbour, stores them
 * in m_dragState and draws a preview. OnObjectStateChange uses that state only when the move
 * matches the stored object and offset; it then moves the run, rewrites the neighbours and
 * re-associates them. OnContextMenuCommand compares against the menu ids saved by
 * OnContextMenuInit.
 */
#include "objects/placeholders/MEPPlaceholder_EventSink.h"

#include <algorithm>
#include <cmath>

#include "HostStringTables.h"
#include "core/host/UndoScope.h"
#include "core/host/Units.h"
#include "core/records/SharedParams.h"
#include "model/path/RVPathObj.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "model/placeholders/PlaceholderRuns.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKUndo.h"
#include "shared/ComponentExtendedProperties.h"
#include "ui/dialogs/CRealDialog.h"

namespace Norvaskel {
namespace {

// Placeholders declare the components' properties without property 57.
constexpr ExtendedProperty kPlaceholderChanges[] = {Omitted(RVExtendedProperty::k57)};

}  // namespace

// The wrapper factory fills in the discipline and type; when it yields nothing, 0 is returned and
// nothing is updated.
int32_t MEPPlaceholder_EventSink::OnRecalculate() {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    const std::unique_ptr<RVMEPPlaceholderObj> placeholder =
        CreateMEPPlaceholderObj(GetObject(), discipline, type, false);
    return placeholder ? placeholder->Update(true) : 0;
}

int32_t MEPPlaceholder_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    // The full component property list is declared, with the entries in kPlaceholderChanges
    // applied as changes to it.
    DeclareExtendedProperties(objectCodeId, kComponentExtendedProperties, kPlaceholderChanges);
    return 0;
}

TXString MEPPlaceholder_EventSink::GetToolUniversalName() { return GetPlaceholderToolName(m_kind); }

namespace {

constexpr double kDragMatch = 1e-6;  // how near a move must come to the drag it ends

RVPoint3D Shifted(const RVPoint3D& p, const RVVector3D& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }

RVPolygon3D WorldPath(RVHandle object) {
    RVPolygon3D path;
    RVPathObj(object).GetPath3D(path, true);
    return path;
}

// Joins consecutive vertices, so a path with fewer than two vertices draws nothing.
void DrawPath(const RVPolygon3D& path, const RVVector3D& offset) {
    for (size_t i = 1; i < path.vertices.size(); ++i)
        gSDK->DrawPreviewLine3D(Shifted(path.vertices[i - 1], offset), Shifted(path.vertices[i], offset));
}

// The start of where the two segments meet within 0.1, when they do.
bool SegmentsMeet(const RVPoint3D& p0, const RVPoint3D& p1, const RVPoint3D& q0, const RVPoint3D& q1, RVPoint3D& at) {
    // These are the closest points of two segments: s and t are the clamped parameters along u and
    // v. Example: p from (0,0,0) to (2,0,0) and q from (1,-1,0) to (1,1,0) give uu=vv=4, uv=0,
    // uw=-2, vw=2 and d=16, so s=t=0.5. Both closest points are then (1,0,0), at distance 0.
    const RVVector3D u{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
    const RVVector3D v{q1.x - q0.x, q1.y - q0.y, q1.z - q0.z};
    const RVVector3D w{p0.x - q0.x, p0.y - q0.y, p0.z - q0.z};
    const double uu = u.x * u.x + u.y * u.y + u.z * u.z, vv = v.x * v.x + v.y * v.y + v.z * v.z;
    const double uv = u.x * v.x + u.y * v.y + u.z * v.z;
    const double uw = u.x * w.x + u.y * w.y + u.z * w.z, vw = v.x * w.x + v.y * w.y + v.z * w.z;
    const double d = uu * vv - uv * uv;
    // A zero-length segment, or a determinant that is tiny relative to uu*vv (near-parallel
    // segments), counts as no meeting.
    if (uu <= 0 || vv <= 0 || d <= 1e-12 * uu * vv) return false;
    const double s = std::clamp((uv * vw - vv * uw) / d, 0.0, 1.0);
    const double t = std::clamp((uu * vw - uv * uw) / d, 0.0, 1.0);
    const RVPoint3D a{p0.x + s * u.x, p0.y + s * u.y, p0.z + s * u.z};
    const RVPoint3D b{q0.x + t * v.x, q0.y + t * v.y, q0.z + t * v.z};
    // The squared distance is compared with 0.01, so the points must lie closer than 0.1.
    if ((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z) >= 0.01) return false;
    at = a;
    return true;
}

bool IsPlaceholderObject(RVHandle object) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    // Both tests must pass: identification as a placeholder, and the parametric object type.
    return IdentifyMEPPlaceholder(object, discipline, type) &&
           gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric;
}

}  // namespace

int32_t MEPPlaceholder_EventSink::OnDrag(const RVDragEvent& event) {
    // The state is cleared first, so an early return leaves nothing from an earlier message.
    m_dragState = {};
    const RVHandle object = event.object ? event.object : GetObject();
    if (!object || !IsPlaceholderObject(object)) return event.message;
    RVPoint3D cursor;
    RVPoint3D click;
    gSDK->GetToolCursorPoint3D(cursor);
    gSDK->GetToolClickPoint3D(0, click);
    const double elevation = gSDK->GetObjectLayerElevation(nullptr);
    // The preview offset adds the layer elevation to z, while Moved below keeps the bare
    // cursor-minus-click offset that the ending move is matched against.
    const RVVector3D offset{cursor.x - click.x, cursor.y - click.y, cursor.z - click.z + elevation};
    m_dragState.Object = object;
    m_dragState.Moved = {cursor.x - click.x, cursor.y - click.y, cursor.z - click.z};

    std::vector<RVHandle> moving{object};
    std::vector<RVHandle> candidates;
    // When an aligned run is collected, candidates gather around every member of the run;
    // otherwise they gather around the dragged object alone.
    if (CollectAlignedPlaceholders(moving, object, true)) {
        for (RVHandle member : std::vector<RVHandle>(moving)) CollectAssociatedObjects(candidates, member, true);
    } else {
        CollectAssociatedObjects(candidates, object, false);
    }
    // Removes the first occurrence of each run member, so the run is never reshaped as its own
    // neighbour.
    for (RVHandle member : moving)
        if (const auto it = std::find(candidates.begin(), candidates.end(), member); it != candidates.end())
            candidates.erase(it);
    // The first entry is the dragged object itself, which the host moves, so only the rest are
    // stored.
    m_dragState.AlignedRun.assign(moving.begin() + 1, moving.end());

    bool found = false;
    for (RVHandle neighbour : candidates) {
        const PlaceholderAssociation held(neighbour);
        for (RVHandle member : moving) {
            // A neighbour reacts only to members it holds an association with. Key 1 means its
            // last vertex touches the member, and any other non-negative key means vertex 0.
            const int32_t key = held.FindKey(gSDK->GetObjectInternalIndex(member));
            if (key < 0 || !IsPlaceholderObject(member) || !IsPlaceholderObject(neighbour)) continue;
            // Active becomes true as soon as a matching association exists, even when the
            // neighbour's path is too short to adjust.
            found = true;
            RVPolygon3D path = WorldPath(neighbour);
            if (path.vertices.size() < 2) continue;
            RVPolygon3D moved = WorldPath(member);
            for (RVPoint3D& p : moved.vertices) p = Shifted(p, offset);
            const size_t vertex = key == 1 ? path.vertices.size() - 1 : 0;
            RVPoint3D point;
            bool crossed = false;
            // Every segment pair is tested. When several pairs meet, point keeps the meeting found
            // last in loop order.
            for (size_t i = 1; i < path.vertices.size(); ++i)
                for (size_t j = 1; j < moved.vertices.size(); ++j)
                    crossed |= SegmentsMeet(path.vertices[i - 1], path.vertices[i], moved.vertices[j - 1],
                                            moved.vertices[j], point);
            // Without a crossing, the neighbour's touching end simply follows the drag offset.
            if (!crossed) point = Shifted(path.vertices[vertex], offset);
            path.vertices[vertex] = point;
            m_dragState.Adjustments.push_back({neighbour, static_cast<int64_t>(vertex), point, path});
        }
    }
    m_dragState.Active = found;
    // With no run and no adjustments, nothing is previewed.
    if (m_dragState.AlignedRun.empty() && m_dragState.Adjustments.empty()) return event.message;
    DrawPath(WorldPath(object), offset);
    for (const NeighbourEndAdjustment& adjustment : m_dragState.Adjustments) DrawPath(adjustment.Path, {});
    for (RVHandle member : m_dragState.AlignedRun) DrawPath(WorldPath(member), offset);
    return event.message;
}

int32_t MEPPlaceholder_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    // Taken as a whole: a drag that ended any other way leaves nothing behind.
    PlaceholderDragState state = m_dragState;
    m_dragState = {};
    const RVHandle object = GetObject();
    if (event.kind != RVObjectStateKind::kMoved || !object || !IsPlaceholderObject(object)) return 0;
    const RVVector3D t = event.transform.offset;
    // A drag given up leaves its state behind: a later move of another
    // placeholder, or of this one by another offset, is no end of it.
    const RVVector3D& m = state.Moved;
    // A match needs the same object and each offset axis within kDragMatch.
    if (state.Object != object || std::abs(m.x - t.x) > kDragMatch || std::abs(m.y - t.y) > kDragMatch ||
        std::abs(m.z - t.z) > kDragMatch)
        state = {};
    const UndoScope recording;
    std::vector<RVHandle> changed{object};
    // The aligned run is moved by the host's actual offset t, not the offset stored at the last
    // drag message.
    for (RVHandle member : state.AlignedRun) {
        recording.RecordBeforeModify(member);
        gSDK->MoveObject3D(member, t.x, t.y, t.z, false);
        changed.push_back(member);
    }
    for (const NeighbourEndAdjustment& adjustment : state.Adjustments) {
        recording.RecordBeforeModify(adjustment.Neighbour);
        RVTransformMatrix matrix;
        gSDK->GetObjectMatrix(adjustment.Neighbour, matrix);
        RVPolygon3D own;
        // Stored paths are in world coordinates; the neighbour's inverse matrix brings them back
        // into its own space before the rewrite.
        for (const RVPoint3D& p : adjustment.Path.vertices) own.vertices.push_back(matrix.InverseTransformPoint(p));
        // The old path goes with the rewrite; recorded, an undo brings it back.
        if (const RVHandle oldPath = RVPathObj(adjustment.Neighbour).GetPathObject())
            recording.RecordBeforeDelete(oldPath);
        RewritePath(adjustment.Neighbour, own, false);
        changed.push_back(adjustment.Neighbour);
    }
    // Every moved or reshaped run records what touches it now.
    for (RVHandle run : changed) DetachPlaceholderAssociations(run);
    // Every changed run is detached in the loop above before any of them re-associates here, so no
    // update sees a touch that is about to be dropped.
    for (RVHandle run : changed) {
        RVMEPPlaceholderObj(run, true).UpdateAssociations();
        gSDK->RegenerateObject(run);
    }
    gSDK->RefreshActiveLayer();
    return 0;
}

void MEPPlaceholder_EventSink::OnContextMenuInit(IContextMenuBuilder* builder) {
    // With no builder, the stored ids keep the values from the previous menu.
    if (!builder) return;
    m_selectUpwardsId = builder->AddItem(TXString::LoadLocalized("Global", "ContextMenu_SelectUpwards"));
    m_selectDownwardsId = builder->AddItem(TXString::LoadLocalized("Global", "ContextMenu_SelectDownwards"));
    m_hostItemId = builder->AddItem(RVFC::LoadHostString(RVHostStrings::kObjectInfoPalette, "210"));
    m_divideSlopeId = builder->AddItem(TXString::LoadLocalized("Global", "ContextMenu_DivideSlope"));
    m_applySlopeId = builder->AddItem(TXString::LoadLocalized("Global", "ContextMenu_ApplySlope"));
}

namespace {

// The steepest slope applied: ten times the plan run (1000 %).
constexpr double kSteepestSlope = 10;

// Rewrites the placeholder's path in one undo step of its own, the old path
// recorded so an undo brings it back, and has the host recalculate it.
template <class Rewrite>
void ChangePathInOwnStep(RVHandle object, const char* nameKey, Rewrite rewrite) {
    // Both the modify and the delete of the old path are recorded before rewrite runs. The step is
    // named with the localized menu text.
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, TXString::LoadLocalized("Global", nameKey));
    step.RecordBeforeModify(object);
    const RVPathObj path(object);
    if (const RVHandle oldPath = path.GetPathObject()) step.RecordBeforeDelete(oldPath);
    rewrite(path);
    gSDK->ResetObject(object);
}

}  // namespace

void MEPPlaceholder_EventSink::OnContextMenuCommand(const RVContextMenuEvent& event) {
    const RVHandle object = GetObject();
    const int16_t id = event.itemId;
    // A negative id or a non-placeholder object is ignored.
    if (!object || id < 0 || !IsPlaceholderObject(object)) return;
    if (id == m_selectDownwardsId || id == m_selectUpwardsId || id == m_hostItemId) return;
    if (id == m_divideSlopeId) {
        ChangePathInOwnStep(object, "ContextMenu_DivideSlope", [](const RVPathObj& path) { path.DivideSlope(); });
        return;
    }
    if (id != m_applySlopeId) return;
    const double slope = RVFC::RVObjects::RVParametricObj(object).Get(SharedParam::kSlope);
    // A falling run shows a positive percentage.
    RVFC::RVUI::CRealDialog dialog(TXString::LoadLocalized("Global", "dialog_ChooseSlope"),
                                   -ConvertPercentFromBase(0, slope, -1), RVEditRealKind::kNumber);
    if (dialog.RunDialog({}) != 1) return;
    // The dialog works in percent, so typing 2.5 gives 0.025.
    const double entered = dialog.GetValue() / 100;
    // A slope of a vertical run or beyond has no plan run to fall along.
    if (!std::isfinite(entered) || std::abs(entered) >= kSteepestSlope) return;
    ChangePathInOwnStep(object, "ContextMenu_ApplySlope",
                        [entered](const RVPathObj& path) { path.ApplySlope(entered); });
}

}  // namespace Norvaskel
