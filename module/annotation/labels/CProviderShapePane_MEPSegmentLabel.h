#pragma once
// The Object Info pane of a segment label: its class, size kind and leader,
// the texts around sizes, and the label symbol with its scaling and two
// buttons, one to choose the symbol and one to edit it. The buttons only
// raise a request; the pane's next update carries it out, in its own undo
// step. On the tool's default values (a record format) the chooser runs but
// its answer is stored nowhere: symbols are chosen on placed labels.
#include "RVCOM.h"
#include "ui/widgets/ShapePane.h"

namespace Norvaskel {

class CProviderShapePane_MEPSegmentLabel : public RVCOMImpl<ShapePane> {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    bool UpdateWidgetStates(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;

private:
    void ShowScaleWidgets(IWidgetsProvider* widgets, int32_t scaleMode) const;
    void ChooseSymbol(const TXString& current) const;
    static void ModifySymbol(const TXString& current);

    bool m_selectSymbol = false;
    bool m_modifySymbol = false;
};

}  // namespace Norvaskel
