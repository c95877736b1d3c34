#pragma once
// The Object Info pane of voids: number, class, discipline and status, the
// history, select host and select source buttons, the void's own settings
// and its net and gross sizes. An accepted void's discipline, settings and
// sizes are read only; a round one shows no heights. Shown for the type's
// default record, its buttons and values do nothing. The history button
// shows the void's comments through the module's history viewer
// (VoidHistoryViewer.h).
#include "IProviderShapePane.h"
#include "RVCOM.h"
#include "ui/widgets/CShapePaneWidgetContainer.h"

namespace Norvaskel {

class CProviderShapePane_VoidObject : public IProviderShapePane {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void DetachObject() override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override { return m_widgets.OnWidgetChange(change); }

    // The id the pane gave the named widget; 0 for a name it did not declare.
    int32_t GetWidgetID(const TXString& name) const {
        const auto* widget = m_widgets.FindWidget(name);
        return widget ? widget->GetWidgetID() : 0;
    }
    bool ShowsHistory() const { return m_showHistory; }

private:
    bool IsFormat() const;

    RVFC::PluginSupport::CShapePaneWidgetContainer m_widgets;
    RVHandle m_object = nullptr;
    bool m_showHistory = true;
};

class CProviderShapePane_Void final : public RVCOMImpl<CProviderShapePane_VoidObject> {};

}  // namespace Norvaskel
