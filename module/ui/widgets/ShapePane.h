#pragma once
// An Object Info pane built from the widget framework: its widgets are
// declared into one container, which takes every value change the pane does
// not move itself, offering it to the widgets in pane order.
#include <cstdint>

#include "ui/widgets/CShapePaneWidgetContainer.h"
#include "ui/widgets/ObjectPane.h"

namespace Norvaskel {

class ShapePane : public ObjectPane {
public:
    bool OnWidgetChange(const WidgetChangeMessage& change) override { return m_widgets.OnWidgetChange(change); }

    // The id the pane gave the named widget; 0 for a name it did not declare.
    int32_t GetWidgetID(const TXString& name) const { return m_widgets.GetWidgetID(name); }

protected:
    RVFC::PluginSupport::CShapePaneWidgetContainer m_widgets;
};

}  // namespace Norvaskel
