#pragma once
// The Object Info pane of the array object: class, reference level, boundary,
// configuration and the elevation switch, then per axis its size, distance
// and count (sizes shown by distribution, distances by distance), and three
// buttons that act at once: reset the copies from the members, bring back
// every excluded position, and hand the object to the host's editing of its
// contents. A defaults pane (the type's record format) shows no buttons and
// no elevation switch.
#include "RVCOM.h"
#include "ui/widgets/ShapePane.h"

namespace Norvaskel {

class CProviderShapePane_ArrayObject : public RVCOMImpl<ShapePane> {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;

private:
    bool IsDefaultsPane() const;
};

}  // namespace Norvaskel
