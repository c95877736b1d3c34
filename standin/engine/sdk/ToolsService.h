#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ToolsService : public virtual SDKTools {
public:
    explicit ToolsService(Engine& engine) : m_engine(engine) {}
    int32_t AddModeBarButton(const TXString& image) override;
    int32_t AddModeBarRadioGroup(const std::vector<TXString>& images, int32_t initialChoice) override;
    int32_t AddModeBarEditField(const TXString& label, const TXString& value) override;
    int32_t AddModeBarPullDown(const TXString& label) override;
    bool AddModeBarPullDownItem(int32_t group, const TXString& item) override;
    bool SetModeBarGroupValue(int32_t group, int32_t value) override;
    bool EnableModeBarGroup(int32_t group, bool enabled) override;
    bool SetModeBarEditText(int32_t group, const TXString& text) override;
    void SetModeBarHelpTexts(const std::vector<TXString>& texts) override;
    void SetToolMessage(const TXString& message) override;
    bool GetToolCursorPoint2D(RVPoint2D& point) override;
    int32_t GetToolPointCount() override;
    RVHandle GetObjectUnderCursor() override;
    bool HighlightObject(RVHandle object, const RVRGBColor& color) override;
    void ClearHighlights() override;
    bool ClearModeBarPullDown(int32_t group) override;
    bool RemoveLastToolPoint() override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
