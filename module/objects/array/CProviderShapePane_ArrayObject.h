#pragma once
// The Object Info pane of the array object: class, reference level, boundary,
// configuration and the elevation switch, then per axis its size, distance
// and count (sizes shown by distribution, distances by distance), and three
// buttons that act at once: reset the copies from the members, bring back
// every excluded position, and hand the object to the host's editing of its
// contents. A defaults pane (the type's record format) shows no buttons and
// no elevation switch.
#include "IProviderShapePane.h"
#include "RVCOM.h"
#include "ui/widgets/CShapePaneWidgetContainer.h"

namespace Norvaskel {

class CProviderShapePane_ArrayObject : public RVCOMImpl<IProviderShapePane> {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void DetachObject() override { m_object = nullptr; }
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    // The id the pane gave the named widget; 0 for a name it did not declare.
    int32_t GetWidgetID(const TXString& name) const { return m_widgets.GetWidgetID(name); }

private:
    bool IsDefaultsPane() const;

    RVFC::PluginSupport::CShapePaneWidgetContainer m_widgets;
    RVHandle m_object = nullptr;
};

}  // namespace Norvaskel
