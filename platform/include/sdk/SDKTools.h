#pragma once
// What an active tool asks of the host: its mode bar (groups numbered from 1
// in the order they are added), its message, the cursor in the plan, the
// object under the cursor and highlighted objects.
#include <cstdint>
#include <vector>

#include "RVColor.h"
#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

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
    virtual void SetModeBarHelpTexts(const std::vector<TXString>& texts) = 0;
    virtual void SetToolMessage(const TXString& message) = 0;

    // The cursor in the plan; false when no tool runs.
    virtual bool GetToolCursorPoint2D(RVPoint2D& point) = 0;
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

protected:
    ~SDKTools() = default;
};
