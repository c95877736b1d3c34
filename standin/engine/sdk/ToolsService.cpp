/*
 * Implements the tool-facing SDK calls on top of ToolHost: mode bar groups, clicks, cursor and hot
 * spots, snaps, highlights, the data bar, temporary objects and the working plane. Mode bar calls
 * build a ModeBarGroup and hand it to AddGroup, whose return value is the reference later calls
 * pass. Edits look a group up and check its kind first, so a call on the wrong kind returns false.
 * ParametricHost is consulted when the host's own tool runs and DialogHost for running dialogs.
 * The 2D point calls go back through HostSDK to its 3D versions.
 */
#include "sdk/ToolsService.h"

#include "CurrentDocument.h"
#include "ParametricHost.h"
#include "ToolHost.h"
#include "dialogs/DialogHost.h"

namespace StandIn {

int32_t ToolsService::AddModeBarButton(const TXString& image) {
    ModeBarGroup group;
    group.kind = ModeBarKind::kButton;
    group.label = image;
    return m_tools.AddGroup(std::move(group));
}

int32_t ToolsService::AddModeBarRadioGroup(const std::vector<TXString>& images, int32_t initialChoice) {
    // An initial choice outside the images returns 0 with no group added, so an empty image list
    // always fails here.
    if (initialChoice < 0 || initialChoice >= static_cast<int32_t>(images.size())) return 0;
    ModeBarGroup group;
    group.kind = ModeBarKind::kRadio;
    group.choices = images;
    group.value = initialChoice;
    return m_tools.AddGroup(std::move(group));
}

int32_t ToolsService::AddModeBarEditField(const TXString& label, const TXString& value) {
    ModeBarGroup group;
    group.kind = ModeBarKind::kEditField;
    group.label = label;
    group.text = value;
    return m_tools.AddGroup(std::move(group));
}

int32_t ToolsService::AddModeBarPullDown(const TXString& label) {
    ModeBarGroup group;
    group.kind = ModeBarKind::kPullDown;
    group.label = label;
    return m_tools.AddGroup(std::move(group));
}

bool ToolsService::AddModeBarPullDownItem(int32_t group, const TXString& item) {
    ModeBarGroup* shown = m_tools.EditGroup(group);
    // Items go only into pull-downs; other kinds keep their choices.
    if (!shown || shown->kind != ModeBarKind::kPullDown) return false;
    shown->choices.push_back(item);
    return true;
}

bool ToolsService::SetModeBarGroupValue(int32_t group, int32_t value) {
    ModeBarGroup* shown = m_tools.EditGroup(group);
    // Only radio groups and pull-downs have a value, and it must index their current choices: with
    // three items, 2 is accepted and 3 fails.
    if (!shown || (shown->kind != ModeBarKind::kRadio && shown->kind != ModeBarKind::kPullDown)) return false;
    if (value < 0 || value >= static_cast<int32_t>(shown->choices.size())) return false;
    shown->value = value;
    return true;
}

bool ToolsService::EnableModeBarGroup(int32_t group, bool enabled) {
    ModeBarGroup* shown = m_tools.EditGroup(group);
    if (!shown) return false;
    shown->enabled = enabled;
    return true;
}

bool ToolsService::SetModeBarEditText(int32_t group, const TXString& text) {
    ModeBarGroup* shown = m_tools.EditGroup(group);
    if (!shown || shown->kind != ModeBarKind::kEditField) return false;
    shown->text = text;
    return true;
}

bool ToolsService::GetModeBarEditText(int32_t group, TXString& text) {
    const ModeBarGroup* shown = m_tools.Group(group);
    if (!shown || shown->kind != ModeBarKind::kEditField) return false;
    text = shown->text;
    return true;
}

void ToolsService::SetModeBarHelpTexts(const std::vector<TXString>& texts) { m_tools.SetHelpTexts(texts); }

void ToolsService::SetToolMessage(const TXString& message) { m_tools.SetMessage(message); }

// The plan point of the 3D cursor, whichever tool runs.
bool ToolsService::GetToolCursorPoint2D(RVPoint2D& point) {
    RVPoint3D cursor;
    if (!m_sdk.GetToolCursorPoint3D(cursor)) return false;
    // Drops z, so the 2D point is the 3D one projected onto the plan.
    point = {cursor.x, cursor.y};
    return true;
}

// The plan point of the 3D click, whichever tool runs.
bool ToolsService::GetToolClickPoint2D(int32_t index, RVPoint2D& point) {
    RVPoint3D click;
    if (!m_sdk.GetToolClickPoint3D(index, click)) return false;
    point = {click.x, click.y};
    return true;
}

int32_t ToolsService::GetToolPointCount() {
    // With no active tool the count is 0, whatever Clicks holds.
    return m_tools.Active() ? static_cast<int32_t>(m_tools.Clicks().size()) : 0;
}

RVHandle ToolsService::GetObjectUnderCursor() {
    // While the user drags an object the host's own tool runs.
    const ObjectId object =
        m_parametrics.ToolRunning() ? m_tools.ObjectAt(m_parametrics.ToolCursor()) : m_tools.ObjectUnderCursor();
    // No object under the cursor gives an empty handle.
    return object ? m_current.Get().ToHandle(object) : RVHandle{};
}

bool ToolsService::HighlightObject(RVHandle object, const RVRGBColor& color) {
    const ObjectId id = m_current.Resolve(object);
    // A tool, or a dialog over the drawing, shows what it highlights.
    if (!id || !(m_tools.Active() || m_parametrics.ToolRunning() || m_dialogs.AnyRunning())) return false;
    m_tools.Highlight(id, color);
    return true;
}

void ToolsService::ClearHighlights() { m_tools.ClearHighlights(); }

RVHandle ToolsService::CompleteDefaultPointTool(const TXString& universalName) {
    const ToolHost& tools = m_tools;
    if (!tools.Active() || tools.Clicks().empty()) return nullptr;
    // The object is placed at the first click only; later clicks are not used.
    const ObjectId placed = m_parametrics.PlaceWithTool(universalName, tools.Clicks().front());
    return placed ? m_current.Get().ToHandle(placed) : RVHandle{};
}

bool ToolsService::ClearModeBarPullDown(int32_t group) {
    ModeBarGroup* shown = m_tools.EditGroup(group);
    if (!shown || shown->kind != ModeBarKind::kPullDown) return false;
    shown->choices.clear();
    // The selection resets to 0 along with the emptied list.
    shown->value = 0;
    return true;
}

bool ToolsService::RemoveLastToolPoint() { return m_tools.DropLastClick(); }
int32_t ToolsService::AddToolHotSpot(int16_t type, const RVPoint3D& location, const TXString& cursorImage,
                                     const TXString& tip, int32_t data) {
    return m_tools.AddHotSpot({type, location, cursorImage, tip, data});
}

bool ToolsService::RemoveToolHotSpot(int32_t reference) { return m_tools.RemoveHotSpot(reference); }

bool ToolsService::FindObjectAtToolPoint(uint8_t& flag, RVPoint3D& point, int32_t& data) {
    const ToolHotSpot* spot = m_tools.HotSpotUnderCursor();
    if (!spot) return false;
    // flag is set to 1 only when a hot spot is under the cursor; otherwise all three outputs are
    // left untouched.
    flag = 1;
    point = spot->location;
    data = spot->data;
    return true;
}

int32_t ToolsService::AddToolSnapObject(RVHandle object, const RVPoint3D& point) {
    const ObjectId id = m_current.Resolve(object);
    // An unresolved handle returns 0 and adds no snap.
    return id ? m_tools.AddSnap({id, point}) : 0;
}

bool ToolsService::RemoveToolSnapObject(int32_t snap) { return m_tools.RemoveSnap(snap); }

bool ToolsService::SetToolPoint3D(const RVPoint3D& point, const RVVector3D& direction) {
    return m_tools.SetLastPoint(point, direction);
}

int32_t ToolsService::GetToolStateFlag() { return m_tools.StateFlag(); }

void ToolsService::SetToolStateFlag(int32_t flag) { m_tools.SetStateFlag(flag); }

bool ToolsService::CreateDataBar() {
    DataBar& bar = m_tools.EditDataBar();
    // Creating again wipes the fields and the shown state, starting the bar over.
    bar = {};
    bar.created = true;
    return true;
}

bool ToolsService::SetDataBarFields(const std::vector<RVDataBarField>& fields) {
    DataBar& bar = m_tools.EditDataBar();
    // Fields need CreateDataBar first and values need ShowDataBar, so the order is create, set
    // fields, show, then set values.
    if (!bar.created) return false;
    bar.fields = fields;
    return true;
}

bool ToolsService::ShowDataBar() {
    DataBar& bar = m_tools.EditDataBar();
    if (!bar.created) return false;
    bar.shown = true;
    return true;
}

bool ToolsService::SetDataBarFieldValue(int32_t index, const TXString& value) {
    DataBar& bar = m_tools.EditDataBar();
    // index must lie within the fields set so far, for example 0 to 2 for three fields.
    if (!bar.shown || index < 0 || index >= static_cast<int32_t>(bar.fields.size())) return false;
    bar.fields[static_cast<size_t>(index)].value = value;
    return true;
}

// Resets to the default, clearing created and shown, so every setter fails until CreateDataBar
// runs again.
void ToolsService::RemoveDataBar() { m_tools.EditDataBar() = {}; }

// The host keeps temporary 3D polygons only.
bool ToolsService::SetTemporaryObjectVertices(int16_t type, const std::vector<RVPoint3D>& vertices) {
    return type == RVObjectType::kPolygon3D && m_tools.SetTemporaryObject(type, vertices);
}

void ToolsService::RemoveTemporaryObjects() { m_tools.RemoveTemporaryObjects(); }

bool ToolsService::SetWorkingPlane(const RVWorkingPlane& plane) {
    const RVVector3D& n = plane.normal;
    // A zero normal defines no plane and is refused; the normal's length is not otherwise checked.
    if (n.x == 0 && n.y == 0 && n.z == 0) return false;
    m_tools.SetWorkingPlane(plane);
    return true;
}

}  // namespace StandIn
