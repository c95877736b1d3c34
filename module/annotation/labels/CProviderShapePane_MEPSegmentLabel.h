#pragma once
// The Object Info pane of a segment label: its class, size kind and leader,
// the texts around sizes, and the label symbol with its scaling and two
// buttons, one to choose the symbol and one to edit it. The buttons only
// raise a request; the pane's next update carries it out, in its own undo
// step. On the tool's default values (a record format) the chooser runs but
// its answer is stored nowhere: symbols are chosen on placed labels.
#include "IProviderShapePane.h"
#include "RVCOM.h"
#include "ui/widgets/CShapePaneWidgetContainer.h"

namespace Norvaskel {

class CProviderShapePane_MEPSegmentLabel : public RVCOMImpl<IProviderShapePane> {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void DetachObject() override { m_object = nullptr; }
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    bool UpdateWidgetStates(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override { return m_widgets.OnWidgetChange(change); }

    // The id the pane gave the named widget; 0 for a name it did not declare.
    int32_t GetWidgetID(const TXString& name) const { return m_widgets.GetWidgetID(name); }

private:
    void ShowScaleWidgets(IWidgetsProvider* widgets, int32_t scaleMode) const;
    void ChooseSymbol(const TXString& current) const;
    static void ModifySymbol(const TXString& current);

    RVFC::PluginSupport::CShapePaneWidgetContainer m_widgets;
    RVHandle m_object = nullptr;
    bool m_selectSymbol = false;
    bool m_modifySymbol = false;
};

}  // namespace Norvaskel
