/*
 * Runs the active tool's event sink for the host: Choose finds a registered tool and activates it,
 * and MoveTo, Click, DoubleClick, Complete, Cancel and the mode-bar setters then forward the
 * user's actions. Each sink call runs inside a HostCall on the parametric host. A non-null m_sink
 * is what marks a tool as active, and the SDK-facing adders refuse without it. Click always runs
 * MoveTo first, then OnAddPoint and OnUpdateStatus, and may then end the action. Mode-bar groups
 * are numbered from 1 here but zero-based for the sink.
 */
#include "ToolHost.h"

#include <algorithm>
#include <cmath>

#include "ComponentRegistry.h"
#include "CurrentDocument.h"
#include "HostSDK.h"
#include "HostSession.h"
#include "IExtension.h"
#include "IToolEventSink.h"
#include "ParametricHost.h"

namespace StandIn {

namespace {

// The host's status of the running action: first the points clicked so far,
// then the points still to click before the host completes the action itself
// (-1 when the user completes it).
class ActionStatus : public IToolStatusProvider {
public:
    ActionStatus(int32_t clicked, int32_t perAction) : m_clicked(clicked), m_perAction(perAction) {}
    int32_t GetFirstStatus() override { return m_clicked; }
    // For example, 3 points per action with 1 clicked gives 2, and with 5 clicked gives 0 because
    // the result is clamped; 0 points per action gives -1.
    int32_t GetSecondStatus() override { return m_perAction > 0 ? std::max(m_perAction - m_clicked, 0) : -1; }

private:
    int32_t m_clicked;
    int32_t m_perAction;
};

}  // namespace

// Each tool seen on the walk is made once and cached by registration id, even when its name does
// not match, so later searches and a re-chosen tool reuse the same object; a non-tool interface is
// released and its entry stays null.
IExtensionTool* ToolHost::Find(const TXString& universalName) {
    ComponentRegistry& registry = m_components;
    for (const auto& registration : registry.Registrations()) {
        if (!registration.group || !(*registration.group == RVExtensionGroup::kTools)) continue;
        IExtensionTool*& tool = m_made[registration.id];
        if (!tool) {
            IRVUnknown* object = nullptr;
            if (registry.QueryInterface(registration.id, &object) != 0 || !object) continue;
            tool = dynamic_cast<IExtensionTool*>(object);
            if (!tool) {
                registry.ReleaseInterface(object);
                continue;
            }
        }
        if (tool->GetUniversalName().EqualNoCase(universalName)) return tool;
    }
    return nullptr;
}

bool ToolHost::Choose(const TXString& universalName) {
    IExtensionTool* tool = Find(universalName);
    IToolEventSink* sink = tool ? tool->GetToolEventSink() : nullptr;
    if (!sink) return false;
    // This runs first so the old sink still gets OnToolDeactivate before the host state is reset.
    Deactivate();
    m_modeBar.clear();
    m_helpTexts.clear();
    m_message = {};
    m_highlights.clear();
    m_preview.clear();
    m_clicks.clear();
    m_cursorImage = {};
    m_status = 0;
    m_sink = sink;
    m_session.activeTool = tool->GetUniversalName();
    m_pointsPerAction = tool->GetPointsPerAction();
    // m_sink is already set at this point, so the mode-bar groups the tool adds while activating
    // are accepted.
    const HostCall call(m_parametrics);
    if (sink->OnToolActivate(false)) return true;
    // On refusal, the sink, the session's tool name and any groups built during activation are
    // dropped.
    m_sink = nullptr;
    m_session.activeTool = {};
    m_modeBar.clear();
    return false;
}

bool ToolHost::MoveTo(const RVPoint3D& point) {
    if (!m_sink) return false;
    m_cursor = point;
    // The preview is cleared here so that it holds only the lines drawn since this move.
    m_preview.clear();
    const HostCall call(m_parametrics);
    m_sink->OnMouseMove();
    m_cursorImage = m_sink->GetCursorImage();
    return true;
}

bool ToolHost::Click(const RVPoint3D& point) {
    RVPoint3D clicked = point;
    const RVVector3D& d = m_constraint;
    const double squared = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!m_clicks.empty() && squared > 0) {
        // The point keeps to the line the tool fixed through the last point.
        const RVPoint3D& from = m_clicks.back();
        // The click is projected onto the line. From (0,0,0) with d=(1,0,0), a click at (3,4,0)
        // gives t=3 and lands on (3,0,0); the constraint then lapses after this one click.
        const double t = ((point.x - from.x) * d.x + (point.y - from.y) * d.y + (point.z - from.z) * d.z) / squared;
        clicked = {from.x + t * d.x, from.y + t * d.y, from.z + t * d.z};
        m_constraint = {};
    }
    // The point is recorded only after the sink has seen the move; this fails when no tool is
    // active.
    if (!MoveTo(clicked)) return false;
    m_clicks.push_back(clicked);
    {
        const HostCall call(m_parametrics);
        m_sink->OnAddPoint();
        // The clicked count already includes this click.
        ActionStatus status(static_cast<int32_t>(m_clicks.size()), m_pointsPerAction);
        m_status = m_sink->OnUpdateStatus(status);
    }
    // This runs outside the host-call block. With 2 points per action, the second click ends the
    // action and clears the clicks, while the tool stays active.
    if (m_pointsPerAction > 0 && static_cast<int32_t>(m_clicks.size()) >= m_pointsPerAction) EndAction(true);
    return true;
}

bool ToolHost::DoubleClick(const RVPoint3D& point) {
    // The click may already have completed the action and cleared the clicks before OnDoubleClick
    // is sent.
    if (!Click(point)) return false;
    const HostCall call(m_parametrics);
    m_sink->OnDoubleClick();
    return true;
}

bool ToolHost::Complete() { return EndAction(true); }
bool ToolHost::Cancel() { return EndAction(false); }

bool ToolHost::EndAction(bool complete) {
    if (!m_sink) return false;
    {
        const HostCall call(m_parametrics);
        if (complete)
            m_sink->OnComplete();
        else
            m_sink->OnCancel();
    }
    // The clicks are dropped only after the sink's handler returns, so it can still read them
    // through the SDK.
    m_clicks.clear();
    m_preview.clear();
    m_constraint = {};
    return true;
}

bool ToolHost::EditPreferences() {
    if (!m_sink) return false;
    const HostCall call(m_parametrics);
    m_sink->OnEditToolPreferences();
    return true;
}

bool ToolHost::RemovePoints(bool allButLast) {
    if (!m_sink || m_clicks.empty()) return false;
    // With allButLast, clicks [a,b,c] become [c]; the sink is told after the list has changed.
    if (allButLast)
        m_clicks.erase(m_clicks.begin(), m_clicks.end() - 1);
    else
        m_clicks.pop_back();
    const HostCall call(m_parametrics);
    m_sink->OnPointRemoved(allButLast);
    return true;
}

bool ToolHost::Draw() {
    if (!m_sink) return false;
    m_preview.clear();
    const HostCall call(m_parametrics);
    m_sink->OnDraw();
    return true;
}

bool ToolHost::Deactivate() {
    if (!m_sink) return false;
    {
        const HostCall call(m_parametrics);
        m_sink->OnToolDeactivate();
    }
    m_sink = nullptr;
    m_session.activeTool = {};
    m_modeBar.clear();
    m_highlights.clear();
    m_preview.clear();
    m_clicks.clear();
    m_constraint = {};
    // The state flag returns to its initial value of 1. Hot spots, snaps and temporary objects are
    // not touched here.
    m_stateFlag = 1;
    m_cursorImage = {};
    m_status = 0;
    return true;
}

bool ToolHost::SetModeBar(int32_t group, int32_t value) {
    ModeBarGroup* shown = m_sink ? EditGroup(group) : nullptr;
    // Edit fields change only through TypeInModeBar. For a button the value is not checked, and
    // the sink gets 0 for both the new and the old value.
    if (!shown || !shown->enabled || shown->kind == ModeBarKind::kEditField) return false;
    const bool chooses = shown->kind != ModeBarKind::kButton;
    if (chooses && (value < 0 || value >= static_cast<int32_t>(shown->choices.size()))) return false;
    const int32_t old = shown->value;
    if (chooses) shown->value = value;
    const HostCall call(m_parametrics);
    // For example, group 2 goes to the sink as 1.
    m_sink->OnModeBarChange(group - 1, chooses ? value : 0, chooses ? old : 0);
    return true;
}

bool ToolHost::TypeInModeBar(int32_t group, const TXString& text) {
    ModeBarGroup* shown = m_sink ? EditGroup(group) : nullptr;
    if (!shown || !shown->enabled || shown->kind != ModeBarKind::kEditField) return false;
    shown->text = text;
    const HostCall call(m_parametrics);
    m_sink->OnModeBarChange(group - 1, 0, 0);
    return true;
}

const ModeBarGroup* ToolHost::Group(int32_t group) const {
    // Valid group numbers are 1 through size; 0 or negative numbers give null.
    if (group < 1 || group > static_cast<int32_t>(m_modeBar.size())) return nullptr;
    return &m_modeBar[static_cast<size_t>(group - 1)];
}

ModeBarGroup* ToolHost::EditGroup(int32_t group) { return const_cast<ModeBarGroup*>(Group(group)); }

int32_t ToolHost::AddGroup(ModeBarGroup group) {
    if (!m_sink) return 0;
    m_modeBar.push_back(std::move(group));
    return static_cast<int32_t>(m_modeBar.size());
}

int32_t ToolHost::AddHotSpot(ToolHotSpot spot) {
    if (!m_sink) return 0;
    // Hot spots and snaps share one counter, so a reference is unique across both maps, starting
    // at 1; 0 means refused.
    m_hotSpots[++m_lastReference] = std::move(spot);
    return m_lastReference;
}

int32_t ToolHost::AddSnap(ToolSnap snap) {
    if (!m_sink) return 0;
    m_snaps[++m_lastReference] = snap;
    return m_lastReference;
}

const ToolHotSpot* ToolHost::HotSpotUnderCursor() const {
    if (!m_sink) return nullptr;
    const ToolHotSpot* nearest = nullptr;
    double best = kHotSpotRadius;
    for (const auto& [reference, spot] : m_hotSpots) {
        const double distance = std::hypot(spot.location.x - m_cursor.x, spot.location.y - m_cursor.y);
        // A spot exactly at the radius still counts. On equal distances the later spot in map
        // order wins, so two spots 3 away with references 1 and 2 give 2.
        if (distance > best) continue;
        best = distance;
        nearest = &spot;
    }
    return nearest;
}

bool ToolHost::SetTemporaryObject(int16_t type, std::vector<RVPoint3D> vertices) {
    if (!m_sink) return false;
    m_temporary[type] = std::move(vertices);
    return true;
}

bool ToolHost::SetLastPoint(const RVPoint3D& point, const RVVector3D& direction) {
    if (!m_sink || m_clicks.empty()) return false;
    m_clicks.back() = point;
    m_constraint = direction;
    return true;
}

uint32_t ToolHost::ObjectUnderCursor() { return m_sink ? ObjectAt(m_cursor) : 0; }

uint32_t ToolHost::ObjectAt(const RVPoint3D& point) {
    Document& doc = m_current.Get();
    const ObjectData* layer = doc.Get(doc.ActiveLayer());
    if (!layer) return 0;
    HostSDK& sdk = m_sdk;
    // The walk runs from the last member, taken as the topmost. Box edges count as inside; unlike
    // ObjectUnderCursor, this needs no active tool.
    for (auto it = layer->members.rbegin(); it != layer->members.rend(); ++it) {
        RVRect2D box;
        // An object that draws nothing has an empty (inverted) box.
        if (!sdk.GetObjectBounds2D(doc.ToHandle(*it), box) || box.left > box.right || box.bottom > box.top) continue;
        if (point.x >= box.left && point.x <= box.right && point.y >= box.bottom && point.y <= box.top) return *it;
    }
    return 0;
}

}  // namespace StandIn
