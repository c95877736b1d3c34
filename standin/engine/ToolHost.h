#pragma once
// Runs the modules' interactive tools as the user does: choosing a tool by
// universal name, moving the cursor, clicking, finishing or abandoning, and
// setting the tool's mode bar. The tool's sink gets the host's messages in
// the host's order, each inside one host call; the host keeps the mode bar,
// the message, the highlights and the preview the tool draws for tests, the
// hot spots and snap points the tool registers, and the data bar.
//
// Choose(universal name) finds the tool among the registered tools: each
// extension is made once and kept, its sink made on the first request and
// kept, so a tool brought back keeps its state; it deactivates the running
// tool and sends OnToolActivate (the module's ActivateTool does the same for a
// tool with a sink). The cursor (3D, its plan point in 2D), the action's
// clicks and the object under the cursor are read through the SDK. A tool
// declares its points per action: the click that reaches them completes the
// action and drops its points, the tool staying active; 0 leaves completing to
// the user. The mode bar is a list of groups numbered from 1 (button, radio,
// edit field, pull-down) with values, items, texts and enabled flags that the
// tool builds while it activates; a user's change sends OnModeBarChange with
// the zero-based group. Tool message, help texts, highlights (object and
// colour) and the preview lines drawn since the last move are kept for tests;
// deactivation clears them. The host also keeps the point a tool fixes with
// the direction the next click keeps to, the tool-state flag, the preferences
// event, the temporary objects (a rubber band is a temporary 3D polygon) and
// the working plane.
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "RVColor.h"
#include "RVGUID.h"
#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTools.h"

class IExtensionTool;
class IToolEventSink;

class HostSDK;

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class ComponentRegistry;
struct HostSession;

enum class ModeBarKind { kButton, kRadio, kEditField, kPullDown };

struct ModeBarGroup {
    ModeBarKind kind = ModeBarKind::kButton;
    TXString label;                 // edit field and pull-down
    std::vector<TXString> choices;  // radio images, pull-down items
    int32_t value = 0;              // radio choice, pull-down item
    TXString text;                  // edit field
    bool enabled = true;
};

// A hot spot as the tool registered it.
struct ToolHotSpot {
    int16_t type = 0;
    RVPoint3D location;
    TXString cursorImage;
    TXString tip;
    int32_t data = 0;
};

// An object and a point on it offered to the tool for snapping.
struct ToolSnap {
    uint32_t object = 0;
    RVPoint3D point;
};

struct DataBar {
    bool created = false;
    bool shown = false;
    std::vector<RVDataBarField> fields;
};

class ToolHost {
public:
    // How near in plan the cursor must come to a hot spot to be on it.
    static constexpr double kHotSpotRadius = 5;

    ToolHost(CurrentDocument& current, ParametricHost& parametrics, ComponentRegistry& components, HostSession& session,
             HostSDK& sdk)
        : m_current(current), m_parametrics(parametrics), m_components(components), m_session(session), m_sdk(sdk) {}

    // Makes the registered tool of this universal name the active one, after
    // deactivating any other; false when there is none, it has no sink, or
    // it refuses the activation.
    bool Choose(const TXString& universalName);
    bool Active() const { return m_sink != nullptr; }
    // The running tool's sink, for tests that look at its state.
    IToolEventSink* ActiveSink() const { return m_sink; }

    // Moves the cursor there (the plan point is its x and y) and tells the tool.
    bool MoveTo(const RVPoint3D& point);
    // A move there and a click; the click that makes the tool's points per
    // action completes the action.
    bool Click(const RVPoint3D& point);
    bool DoubleClick(const RVPoint3D& point);
    // Completes or abandons the action (its points are dropped); the tool
    // stays active. False when none is active.
    bool Complete();
    bool Cancel();
    // The view is redrawn: the preview is what the tool draws now.
    bool Draw();
    // Another tool is chosen: the active one is deactivated.
    bool Deactivate();
    // The user sets mode-bar group `group` (numbered from 1) to `value`:
    // refused for a missing or disabled group, or an edit field.
    bool SetModeBar(int32_t group, int32_t value);
    // The user types into edit field `group` (numbered from 1) and leaves it:
    // refused for a missing or disabled group or one of another kind.
    bool TypeInModeBar(int32_t group, const TXString& text);
    // The user asks for the tool's preferences.
    bool EditPreferences();
    // The user takes back the action's last point (backspace), or every
    // point but the last; refused without a tool or a point.
    bool RemovePoints(bool allButLast);

    // What the active tool shows.
    const std::vector<ModeBarGroup>& ModeBar() const { return m_modeBar; }
    const ModeBarGroup* Group(int32_t group) const;
    const std::vector<TXString>& HelpTexts() const { return m_helpTexts; }
    const TXString& Message() const { return m_message; }
    const std::map<uint32_t, RVRGBColor>& Highlights() const { return m_highlights; }
    const std::vector<RVLine3D>& Preview() const { return m_preview; }
    const RVPoint3D& Cursor() const { return m_cursor; }
    const std::vector<RVPoint3D>& Clicks() const { return m_clicks; }
    // Hot spots and snaps by the host's reference; they stay until the tool
    // removes them, so a tool that forgets shows here.
    const std::map<int32_t, ToolHotSpot>& HotSpots() const { return m_hotSpots; }
    const std::map<int32_t, ToolSnap>& Snaps() const { return m_snaps; }
    // The hot spot nearest the cursor in plan within kHotSpotRadius; null
    // for none or no tool.
    const ToolHotSpot* HotSpotUnderCursor() const;
    // The direction the next click keeps to (zero: free).
    const RVVector3D& PointConstraint() const { return m_constraint; }
    int32_t StateFlag() const { return m_stateFlag; }
    const DataBar& GetDataBar() const { return m_dataBar; }
    // The temporary objects kept for the tool, by host object type, with
    // their vertices; they stay until the tool removes them.
    const std::map<int16_t, std::vector<RVPoint3D>>& TemporaryObjects() const { return m_temporary; }
    // The plane the user's 3D input lies on, as the tool last set it.
    const RVWorkingPlane& WorkingPlane() const { return m_workingPlane; }
    // The cursor image the tool asked for after the last move, and the status
    // it answered after the last click.
    const TXString& CursorImage() const { return m_cursorImage; }
    int32_t Status() const { return m_status; }

    // For the SDK.
    int32_t AddGroup(ModeBarGroup group);
    ModeBarGroup* EditGroup(int32_t group);
    void SetHelpTexts(std::vector<TXString> texts) { m_helpTexts = std::move(texts); }
    void SetMessage(const TXString& message) { m_message = message; }
    void Highlight(uint32_t object, const RVRGBColor& color) { m_highlights[object] = color; }
    void ClearHighlights() { m_highlights.clear(); }
    void AddPreviewLine(const RVLine3D& line) { m_preview.push_back(line); }
    bool DropLastClick() {
        if (!m_sink || m_clicks.empty()) return false;
        m_clicks.pop_back();
        return true;
    }
    int32_t AddHotSpot(ToolHotSpot spot);
    bool RemoveHotSpot(int32_t reference) { return m_hotSpots.erase(reference) > 0; }
    int32_t AddSnap(ToolSnap snap);
    bool RemoveSnap(int32_t snap) { return m_snaps.erase(snap) > 0; }
    // Replaces the action's last point; false without a tool or a point.
    bool SetLastPoint(const RVPoint3D& point, const RVVector3D& direction);
    void SetStateFlag(int32_t flag) { m_stateFlag = flag; }
    DataBar& EditDataBar() { return m_dataBar; }
    // False without a tool.
    bool SetTemporaryObject(int16_t type, std::vector<RVPoint3D> vertices);
    void RemoveTemporaryObjects() { m_temporary.clear(); }
    void SetWorkingPlane(const RVWorkingPlane& plane) { m_workingPlane = plane; }
    // The object under the cursor: the topmost member of the active layer
    // whose plan box holds it; 0 for none.
    uint32_t ObjectUnderCursor();
    // The topmost member of the active layer whose plan box holds the point;
    // 0 for none.
    uint32_t ObjectAt(const RVPoint3D& point);

    // The registered tool of that universal name; null for none.
    IExtensionTool* Find(const TXString& universalName);

private:
    // Sends the end of the action and drops its points.
    bool EndAction(bool complete);

    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    ComponentRegistry& m_components;
    HostSession& m_session;
    HostSDK& m_sdk;
    std::unordered_map<RVGUID, IExtensionTool*, RVGUIDHash> m_made;
    IToolEventSink* m_sink = nullptr;
    int32_t m_pointsPerAction = 0;
    std::vector<ModeBarGroup> m_modeBar;
    std::vector<TXString> m_helpTexts;
    TXString m_message;
    std::map<uint32_t, RVRGBColor> m_highlights;
    std::vector<RVLine3D> m_preview;
    RVPoint3D m_cursor;
    std::vector<RVPoint3D> m_clicks;
    std::map<int32_t, ToolHotSpot> m_hotSpots;
    std::map<int32_t, ToolSnap> m_snaps;
    int32_t m_lastReference = 0;
    RVVector3D m_constraint;
    int32_t m_stateFlag = 1;
    DataBar m_dataBar;
    std::map<int16_t, std::vector<RVPoint3D>> m_temporary;
    RVWorkingPlane m_workingPlane;
    TXString m_cursorImage;
    int32_t m_status = 0;
};

}  // namespace StandIn
