#pragma once
// Base of every object-info widget: one line of a pane, owned by the pane's
// container, which gives it the id the host knows it by.
#include "IProviderShapePane.h"
#include "rvfc/PluginSupport/CWidgetsEditProvider.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetContainer;

class CAbstractShapePaneWidgetBase {
public:
    CAbstractShapePaneWidgetBase() = default;
    CAbstractShapePaneWidgetBase(const CAbstractShapePaneWidgetBase&) = delete;
    CAbstractShapePaneWidgetBase& operator=(const CAbstractShapePaneWidgetBase&) = delete;
    virtual ~CAbstractShapePaneWidgetBase() = default;

    // Declares the widget to the host.
    virtual CWidgetsEditProvider::CWidget CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) = 0;
    virtual bool OnWidgetEvent(RVHandle /*object*/, const WidgetEventMessage& /*event*/, bool& /*recalculate*/) {
        return false;
    }
    // True when this widget handled the message.
    virtual bool OnWidgetChange(const WidgetChangeMessage& /*change*/) { return false; }
    virtual void UpdateWidget(RVHandle /*object*/, IWidgetsProvider* /*widgets*/) {}

    void AttachToContainer(int32_t widgetID, CShapePaneWidgetContainer* container) {
        m_widgetID = widgetID;
        m_container = container;
    }
    int32_t GetWidgetID() const { return m_widgetID; }
    CShapePaneWidgetContainer* GetContainer() const { return m_container; }

private:
    int32_t m_widgetID = 0;
    CShapePaneWidgetContainer* m_container = nullptr;
};

}  // namespace RVFC::PluginSupport
