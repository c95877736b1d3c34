/*
 * Drives one component object's host events: recalculating it through its component wrapper with
 * the discipline's material list, naming its tool, refusing worksheet edits to module-written
 * parameters, building its context menu and running the chosen command. During a drag, OnDrag
 * walks the connection graph from the dragged object, and Preview sorts each reached neighbour
 * into ObjectsToMove or ConnectionsToExtend while drawing preview lines. OnObjectStateChange then
 * consumes that m_dragState once the move lands. m_dragState is shared between the two and is
 * reset by both, so each drag starts from an empty state.
 */
#include "objects/components/MEPComponent_EventSink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "HostStringTables.h"
#include "core/host/HostPreferenceGuard.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Components.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ConnectionSearch.h"
#include "model/components/RVMEPComponentObj.h"
#include "objects/components/ComponentContextCommands.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/FeedbackColors.h"
#include "settings/IMEPMaterialSupport.h"
#include "shared/ComponentExtendedProperties.h"

namespace Norvaskel {
namespace {

// Disciplines missing from this table, such as kNone, make GetToolUniversalName return an empty
// string.
constexpr std::array<std::pair<Discipline, const char*>, 3> kToolNames{
    {{Discipline::kPiping, Kinds::PipeComponent::Tool::kName},
     {Discipline::kDucting, Kinds::DuctComponent::Tool::kName},
     {Discipline::kCableCarrier, Kinds::CableCarrierComponent::Tool::kName}}};
// Written by the module itself, never by a worksheet.
constexpr std::array<const char*, 6> kProtectedParameters{"ComponentType", "Flow",      "AdditionalFlow",
                                                          "Material",      "strFamily", "strFamilyType"};

double Length(const RVVector3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

RVVector3D Normalised(const RVVector3D& v) {
    const double length = Length(v);
    // A zero vector has no direction and is returned unchanged, so callers get (0,0,0) rather than
    // a division by zero.
    return length > 0 ? RVVector3D{v.x / length, v.y / length, v.z / length} : v;
}

RVPoint3D Plus(const RVPoint3D& p, const RVVector3D& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }

bool Contains(const std::vector<RVHandle>& list, RVHandle object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

}  // namespace

bool MovesAlongRun(const ComponentConnection& connection, const RVVector3D& vector, bool& forward) {
    RVPoint3D start;
    RVPoint3D end;
    RVVector3D run;
    RVVector3D direction;
    // A connection without a run vector gets a zero direction, so the projection below is 0 and
    // the move counts as not along the run.
    if (!connection.GetRunVector(start, end, run, direction)) direction = {};
    const double along = vector.x * direction.x + vector.y * direction.y + vector.z * direction.z;
    if (std::abs(along) < 1.0) return false;
    const RVVector3D unit = Normalised(vector);
    // Compares the unit vector with the run direction per axis. Example: vector (3,0,0) on
    // direction (1,0,0) projects to 3, and the differences are 0, so forward is true. Vector
    // (-3,0,0) also projects to magnitude 3, but the x difference is 2, so forward is false.
    forward = std::abs(unit.x - direction.x) < 1.0 && std::abs(unit.y - direction.y) < 1.0 &&
              std::abs(unit.z - direction.z) < 1.0;
    return true;
}

int32_t MEPComponent_EventSink::OnRecalculate() {
    std::unique_ptr<RVMEPComponentObj> component = CreateMEPComponentObj(GetObject(), m_discipline, m_componentType);
    // Objects the factory cannot wrap are skipped and report 0.
    if (!component) return 0;
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
        RerureVidez::Objects::IMEPMaterialSupport::kID);
    if (materials) {
        // The shared list is read, not copied, and stays valid while held.
        const auto list = materials->GetMaterials(ToCode(m_discipline));
        // A discipline with no list still gets an empty catalogue set, so the wrapper never sees a
        // null.
        component->SetMaterialCatalogue(list ? *list : std::vector<MaterialRecord>{});
    }
    // The result of the wrapper's Update is what the host receives.
    return component->Update(true);
}

int32_t MEPComponent_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kComponentExtendedProperties);
    return 0;
}

TXString MEPComponent_EventSink::GetToolUniversalName() {
    for (const auto& [discipline, tool] : kToolNames)
        if (discipline == m_discipline) return tool;
    return {};
}

bool MEPComponent_EventSink::AllowWorksheetEdit(const TXString& parameter) {
    // Matching ignores case, so "flow" is refused just like "Flow".
    return std::none_of(kProtectedParameters.begin(), kProtectedParameters.end(),
                        [&](const char* name) { return parameter.EqualNoCase(name); });
}

int32_t MEPComponent_EventSink::OnDrag(const RVDragEvent& event) {
    // Clears the previous preview first; a rejected object below leaves the state empty.
    m_dragState = {};
    RVPoint3D cursor;
    RVPoint3D click;
    gSDK->GetToolCursorPoint3D(cursor);
    gSDK->GetToolClickPoint3D(0, click);
    // The drag offset is cursor minus first click; the direction is taken before the layer
    // elevation is added to z.
    RVVector3D vector{cursor.x - click.x, cursor.y - click.y, cursor.z - click.z};
    const RVVector3D direction = Normalised(vector);
    vector.z += gSDK->GetObjectLayerElevation(nullptr);

    const RVHandle object = event.object ? event.object : GetObject();
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    // The event's object takes precedence, and GetObject is the fallback. Anything that is not an
    // identifiable, wrappable component returns without a preview.
    if (!object || !IdentifyMEPComponent(object, discipline, type)) return event.message;
    if (!CreateMEPComponentObj(object, discipline, type)) return event.message;

    const std::vector<ComponentConnection> atEnd = ListConnectionsAtEnd(object, true);
    const std::vector<ComponentConnection> atOthers = ListConnectionsAtEnd(object, false);
    // One visited list for the whole event; the dragged object is in it from
    // the start, so a closed loop never reaches it again.
    std::vector<RVHandle> visited{object};
    std::vector<ComponentConnection> endList;
    std::vector<ComponentConnection> otherList;
    // Neighbours at the chosen end and at the other ends are walked separately. In each group, a
    // direct neighbour's chain is collected first, and the direct connections are appended after
    // all of those chains.
    for (const auto& [connections, list] : {std::pair{&atEnd, &endList}, std::pair{&atOthers, &otherList}}) {
        std::vector<ComponentConnection> direct;
        for (const ComponentConnection& c : *connections) {
            if (Contains(visited, c.Other)) continue;
            visited.push_back(c.Other);
            direct.push_back(c);
            CollectChain(c.Other, object, direction, visited, *list);
        }
        list->insert(list->end(), direct.begin(), direct.end());
    }
    // The guard gives the highlight colour back when OnDrag returns.
    HostPreferenceGuard highlight;
    highlight.SetSixBytePreference(GreenColor());
    // Order matters here: Preview ignores objects that have already been handled, so an object
    // reachable from both ends is treated as its end-side connection decides.
    for (const ComponentConnection& c : endList) Preview(c, vector, direction);
    for (const ComponentConnection& c : otherList) Preview(c, vector, direction);
    // OnObjectStateChange moves objects only when this flag is set, which happens only if some
    // connection was queued to extend.
    m_dragState.ExtendPending = m_dragState.ConnectionsToExtend.empty() ? 0 : 1;
    return event.message;
}

void MEPComponent_EventSink::CollectChain(RVHandle object, RVHandle parent, const RVVector3D& direction,
                                          std::vector<RVHandle>& visited, std::vector<ComponentConnection>& out) {
    // Every connection except the one back to the parent is appended to out, even those leading to
    // visited objects; Preview removes those repeats.
    const std::vector<ComponentConnection> connections = ListConnectionsExcept(object, parent, {});
    std::vector<ComponentConnection> chains;
    for (const ComponentConnection& c : connections) {
        if (Contains(visited, c.Other)) continue;
        visited.push_back(c.Other);
        bool forward = false;
        // The walk goes deeper only through neighbours that do not move along their run. A run
        // that moves along the drag stops the chain there, because its far end stays put.
        if (!MovesAlongRun(c, direction, forward)) CollectChain(c.Other, object, direction, visited, chains);
    }
    out.insert(out.end(), connections.begin(), connections.end());
    out.insert(out.end(), chains.begin(), chains.end());
}

void MEPComponent_EventSink::Preview(const ComponentConnection& connection, const RVVector3D& vector,
                                     const RVVector3D& direction) {
    // An object reached twice (a closed loop) is previewed, and moved, once.
    if (Contains(m_dragState.ObjectsToMove, connection.Other)) return;
    for (const ComponentConnection& c : m_dragState.ConnectionsToExtend)
        if (c.Other == connection.Other) return;
    const auto& v = connection.Path.vertices;
    if (v.empty()) return;
    // q and r are the connection path's first and last vertices in world coordinates.
    RVPoint3D q = connection.Matrix.TransformPoint(v.front());
    RVPoint3D r = connection.Matrix.TransformPoint(v.back());
    const double elevation = gSDK->GetObjectLayerElevation(nullptr);
    bool forward = false;
    // An unselected neighbour whose run lies along the drag stretches: only its end at
    // OtherPointIndex follows the offset. Selected neighbours, or ones dragged across their run,
    // move whole.
    if (MovesAlongRun(connection, direction, forward) && !gSDK->IsObjectSelected(connection.Other)) {
        if (connection.OtherPointIndex != 0) {
            r = Plus(r, vector);
            q.z += elevation;
        } else {
            q = Plus(q, vector);
            r.z += elevation;
        }
        m_dragState.ConnectionsToExtend.push_back(connection);
    } else {
        q = Plus(q, vector);
        r = Plus(r, vector);
        m_dragState.ObjectsToMove.push_back(connection.Other);
    }
    // A three-vertex path is drawn as two lines through its shifted middle vertex; any other path
    // is drawn as one straight line.
    if (v.size() == 3) {
        const RVPoint3D m = Plus(connection.Matrix.TransformPoint(v[1]), vector);
        gSDK->DrawPreviewLine3D(q, m);
        gSDK->DrawPreviewLine3D(m, r);
    } else {
        gSDK->DrawPreviewLine3D(q, r);
    }
}

int32_t MEPComponent_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    m_lastStateKind = event.kind;
    // The state is taken by value and cleared at once, so it applies to exactly one state change,
    // and a later event without a fresh drag finds nothing queued.
    const ComponentDragState state = m_dragState;
    m_dragState = {};
    if (event.kind == RVObjectStateKind::kMoved) {
        const RVVector3D t = event.transform.offset;
        if (state.ExtendPending) {
            // Each object is recorded before it is changed, so the moves join the same undo step.
            const UndoScope recording;
            for (RVHandle object : state.ObjectsToMove) {
                recording.RecordBeforeModify(object);
                gSDK->MoveObject3D(object, t.x, t.y, t.z, false);
                gSDK->RegenerateObject(object);
            }
            // Only segment groups stretch; the other kinds stay as they are.
            for (const ComponentConnection& c : state.ConnectionsToExtend) recording.RecordBeforeModify(c.Other);
        }
        gSDK->RefreshActiveLayer();
    }
    m_dragState = {};
    return 0;
}

void MEPComponent_EventSink::OnContextMenuInit(IContextMenuBuilder* builder) {
    if (!builder) return;
    builder->AddSeparator();
    // The five texts and m_menuItems share one order: up, down, the host string, divide, apply.
    const TXString texts[] = {
        TXString::LoadLocalized("Global", "ContextMenu_SelectUpwards"),
        TXString::LoadLocalized("Global", "ContextMenu_SelectDownwards"),
        RVFC::LoadHostString(RVHostStrings::kObjectInfoPalette, "210"),
        TXString::LoadLocalized("Global", "ContextMenu_DivideSlope"),
        TXString::LoadLocalized("Global", "ContextMenu_ApplySlope"),
    };
    for (size_t i = 0; i < m_menuItems.size(); ++i) m_menuItems[i] = builder->AddItem(texts[i]);
    builder->AddSeparator();
}

void MEPComponent_EventSink::OnContextMenuCommand(const RVContextMenuEvent& event) {
    using Command = ComponentContextCommand;
    // Compared in the order downwards, upwards, reverse, divide, apply.
    constexpr std::array<std::pair<size_t, Command>, 5> kOrder{{{1, Command::kSelectDownwards},
                                                                {0, Command::kSelectUpwards},
                                                                {2, Command::kReverseDirection},
                                                                {3, Command::kDivideSlope},
                                                                {4, Command::kApplySlope}}};
    for (const auto& [slot, command] : kOrder) {
        // No item matches before the menu was built.
        if (m_menuItems[slot] == -1 || m_menuItems[slot] != event.itemId) continue;
        RunComponentContextCommand(command, GetObject());
        return;
    }
}

}  // namespace Norvaskel
