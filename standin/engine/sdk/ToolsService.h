/*
 * Declares the service that answers both SDKTools and SDKToolInteraction calls;
 * GetToolInteractionInterface returns this same object for the latter. It holds references to the
 * current document, the parametric host, the tool host, the dialog host and the HostSDK it calls
 * back into, so all five must outlive it.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class ToolHost;
class DialogHost;

class ToolsService : public virtual SDKTools, public SDKToolInteraction {
public:
    ToolsService(CurrentDocument& current, ParametricHost& parametrics, ToolHost& tools, DialogHost& dialogs,
                 HostSDK& sdk)
        : m_current(current), m_parametrics(parametrics), m_tools(tools), m_dialogs(dialogs), m_sdk(sdk) {}
    int32_t AddModeBarButton(const TXString& image) override;
    // Returns 0 without adding a group when initialChoice is outside images.
    int32_t AddModeBarRadioGroup(const std::vector<TXString>& images, int32_t initialChoice) override;
    int32_t AddModeBarEditField(const TXString& label, const TXString& value) override;
    int32_t AddModeBarPullDown(const TXString& label) override;
    bool AddModeBarPullDownItem(int32_t group, const TXString& item) override;
    // Only for radio groups and pull-downs, with value inside their choices.
    bool SetModeBarGroupValue(int32_t group, int32_t value) override;
    bool EnableModeBarGroup(int32_t group, bool enabled) override;
    bool SetModeBarEditText(int32_t group, const TXString& text) override;
    bool GetModeBarEditText(int32_t group, TXString& text) override;
    void SetModeBarHelpTexts(const std::vector<TXString>& texts) override;
    void SetToolMessage(const TXString& message) override;
    bool GetToolCursorPoint2D(RVPoint2D& point) override;
    bool GetToolClickPoint2D(int32_t index, RVPoint2D& point) override;
    // 0 while no tool is active.
    int32_t GetToolPointCount() override;
    RVHandle GetObjectUnderCursor() override;
    // Refused unless a tool or a dialog is running.
    bool HighlightObject(RVHandle object, const RVRGBColor& color) override;
    void ClearHighlights() override;
    // Places the named object at the first click; nullptr with no active tool or no clicks.
    RVHandle CompleteDefaultPointTool(const TXString& universalName) override;
    bool ClearModeBarPullDown(int32_t group) override;
    bool RemoveLastToolPoint() override;
    int32_t AddToolHotSpot(int16_t type, const RVPoint3D& location, const TXString& cursorImage, const TXString& tip,
                           int32_t data) override;
    bool RemoveToolHotSpot(int32_t reference) override;
    bool FindObjectAtToolPoint(uint8_t& flag, RVPoint3D& point, int32_t& data) override;
    int32_t AddToolSnapObject(RVHandle object, const RVPoint3D& point) override;
    bool RemoveToolSnapObject(int32_t snap) override;
    bool SetToolPoint3D(const RVPoint3D& point, const RVVector3D& direction) override;
    int32_t GetToolStateFlag() override;
    void SetToolStateFlag(int32_t flag) override;
    // Must precede the other data bar setters; calling it again resets the bar.
    bool CreateDataBar() override;
    bool SetDataBarFields(const std::vector<RVDataBarField>& fields) override;
    bool ShowDataBar() override;
    bool SetDataBarFieldValue(int32_t index, const TXString& value) override;
    void RemoveDataBar() override;
    // One object serves both interfaces, so the pointer lives as long as the service.
    SDKToolInteraction* GetToolInteractionInterface() override { return this; }
    bool SetTemporaryObjectVertices(int16_t type, const std::vector<RVPoint3D>& vertices) override;
    void RemoveTemporaryObjects() override;
    bool SetWorkingPlane(const RVWorkingPlane& plane) override;

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    ToolHost& m_tools;
    DialogHost& m_dialogs;
    // Supplies the 3D cursor and click points that the 2D getters project.
    HostSDK& m_sdk;
};

}  // namespace StandIn
