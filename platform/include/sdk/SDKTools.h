#pragma once
// What an active tool asks of the host: its mode bar (groups numbered from 1
// in the order they are added), its message, the cursor in the plan, the
// object under the cursor and highlighted objects, the hot spots and snap
// points a tool registers, the tool's points and state, and the data bar.
#include <cstdint>
#include <vector>

#include "RVColor.h"
#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

// Types of the hot spots a tool registers; what each means is the host's.
namespace RVHotSpotType {
constexpr int16_t k1 = 1;
}  // namespace RVHotSpotType

// One field of the data bar shown beside the cursor; the flags mean what
// the host makes of them.
struct RVDataBarField {
    TXString label;
    TXString value;
    bool flag1 = false;
    bool flag2 = false;
};

// A plane in the drawing: its origin and unit normal, and its own x and y
// axes.
struct RVWorkingPlane {
    RVPoint3D origin;
    RVVector3D normal{0, 0, 1};
    RVVector3D xAxis{1, 0, 0};
    RVVector3D yAxis{0, 1, 0};
};

// The host's keeper of the running tool's temporary objects: previews that
// are no part of the document and go when the tool removes them.
class SDKToolInteraction {
public:
    // Gives the running tool's temporary object of that host object type
    // these vertices, making the object when it is missing; false when no
    // tool runs or the host makes no temporary object of that type.
    virtual bool SetTemporaryObjectVertices(int16_t type, const std::vector<RVPoint3D>& vertices) = 0;
    virtual void RemoveTemporaryObjects() = 0;

protected:
    ~SDKToolInteraction() = default;
};

class SDKTools {
public:
    // Each answers the new group's number; 0 when no tool is being activated.
    virtual int32_t AddModeBarButton(const TXString& image) = 0;
    virtual int32_t AddModeBarRadioGroup(const std::vector<TXString>& images, int32_t initialChoice) = 0;
    virtual int32_t AddModeBarEditField(const TXString& label, const TXString& value) = 0;
    virtual int32_t AddModeBarPullDown(const TXString& label) = 0;
    // False for a group that is not there, or not of that kind.
    virtual bool AddModeBarPullDownItem(int32_t group, const TXString& item) = 0;
    virtual bool SetModeBarGroupValue(int32_t group, int32_t value) = 0;
    virtual bool EnableModeBarGroup(int32_t group, bool enabled) = 0;
    virtual bool SetModeBarEditText(int32_t group, const TXString& text) = 0;
    // False for a group that is not an edit field.
    virtual bool GetModeBarEditText(int32_t group, TXString& text) = 0;
    virtual void SetModeBarHelpTexts(const std::vector<TXString>& texts) = 0;
    virtual void SetToolMessage(const TXString& message) = 0;

    // The cursor in the plan; false when no tool runs.
    virtual bool GetToolCursorPoint2D(RVPoint2D& point) = 0;
    // The plan point of click `index` of the current action (0: the first);
    // false when no tool runs or there is no such click.
    virtual bool GetToolClickPoint2D(int32_t index, RVPoint2D& point) = 0;
    // The points clicked in the current action.
    virtual int32_t GetToolPointCount() = 0;
    // The topmost object of the active layer whose plan box holds the cursor;
    // null when there is none or no tool runs.
    virtual RVHandle GetObjectUnderCursor() = 0;

    // Shows the object in that colour until cleared or the tool ends.
    virtual bool HighlightObject(RVHandle object, const RVRGBColor& color) = 0;
    virtual void ClearHighlights() = 0;

    // Empties a pull-down; false for a group that is not one.
    virtual bool ClearModeBarPullDown(int32_t group) = 0;
    // Takes back the last point clicked in the current action; false when
    // there is none.
    virtual bool RemoveLastToolPoint() = 0;
    // A hot spot the host shows while the active tool runs (type: an
    // RVHotSpotType); the answer is the host's reference to it (0: none
    // registered, no tool runs).
    virtual int32_t AddToolHotSpot(int16_t type, const RVPoint3D& location, const TXString& cursorImage,
                                   const TXString& tip, int32_t data) = 0;
    // False for a reference the host does not hold.
    virtual bool RemoveToolHotSpot(int32_t reference) = 0;
    // True when a hot spot lies under the tool's cursor, with its data
    // value; `flag` and `point` say where the cursor snapped.
    virtual bool FindObjectAtToolPoint(uint8_t& flag, RVPoint3D& point, int32_t& data) = 0;
    // The object and a point on it (its own coordinates) offered to the
    // active tool for snapping; the answer is the snap's identifier (0: none).
    virtual int32_t AddToolSnapObject(RVHandle object, const RVPoint3D& point) = 0;
    virtual bool RemoveToolSnapObject(int32_t snap) = 0;
    // Puts the action's last point there; the next point the user clicks
    // keeps to the line through it along `direction` (a zero direction frees it).
    virtual bool SetToolPoint3D(const RVPoint3D& point, const RVVector3D& direction) = 0;
    // The host's state flag of the running tool (1 while no tool changed it).
    virtual int32_t GetToolStateFlag() = 0;
    virtual void SetToolStateFlag(int32_t flag) = 0;

    // The data bar: made, given its fields, shown, its values set while it is
    // shown, and removed.
    virtual bool CreateDataBar() = 0;
    virtual bool SetDataBarFields(const std::vector<RVDataBarField>& fields) = 0;
    virtual bool ShowDataBar() = 0;
    virtual bool SetDataBarFieldValue(int32_t index, const TXString& value) = 0;
    virtual void RemoveDataBar() = 0;

    // The host's own completion of a default point tool: an object of the
    // type placed at the action's first click, in an undo step of its own,
    // its sink told that it was created, and recalculated. Null without a
    // running tool, a click or a type of that name.
    virtual RVHandle CompleteDefaultPointTool(const TXString& universalName) = 0;
    // The host's keeper of temporary objects; null when it offers none.
    virtual SDKToolInteraction* GetToolInteractionInterface() = 0;
    // The plane the user's 3D input lies on; false for a plane without a
    // normal.
    virtual bool SetWorkingPlane(const RVWorkingPlane& plane) = 0;

protected:
    ~SDKTools() = default;
};
