#pragma once
// The Object Info pane of a class legend. Margin, row height and bar length
// are derived from the control points on every recalculation, so an edit of
// one of them moves the control points instead; the class button opens the
// class dialog. Each edit only raises a request that the pane's next update
// carries out. The class button is hidden on a legend whose class list comes
// from its plug-in style.
#include "RVCOM.h"
#include "ui/widgets/ShapePane.h"

namespace Norvaskel {

class CProviderShapePane_ClassLegend : public RVCOMImpl<ShapePane> {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    // The object stays until the next attach.
    void DetachObject() override {}
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    bool UpdateWidgetStates(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;

private:
    void MoveControlPoints() const;
    void ChooseClasses() const;

    bool m_classRequest = false;
    bool m_marginRequest = false;
    bool m_rowHeightRequest = false;
    bool m_barLengthRequest = false;
    // The values typed, taken when the edit arrives: a recalculation before
    // the update derives the parameters from the control points again.
    double m_margin = 0;
    double m_rowHeight = 0;
    double m_barLength = 0;
};

}  // namespace Norvaskel
