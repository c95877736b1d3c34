#pragma once
// The Object Info pane of voids: number, class, discipline and status, the
// history, select host and select source buttons, the void's own settings
// and its net and gross sizes. An accepted void's discipline, settings and
// sizes are read only; a round one shows no heights. Shown for the type's
// default record, its buttons and values do nothing. The history button
// shows the void's comments through the module's history viewer
// (VoidHistoryViewer.h).
#include "RVCOM.h"
#include "ui/widgets/ShapePane.h"

namespace Norvaskel {

class CProviderShapePane_VoidObject : public ShapePane {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void DetachObject() override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool ShowsHistory() const { return m_showHistory; }

private:
    bool IsFormat() const;

    bool m_showHistory = true;
};

class CProviderShapePane_Void final : public RVCOMImpl<CProviderShapePane_VoidObject> {};

}  // namespace Norvaskel
