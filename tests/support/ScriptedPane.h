#pragma once
// An object-info provider for tests: it owns a widget container like every
// pane of the module, declares what the test gives it and hands the host's
// messages to the container, so the palette drives the widgets for real.
#include <functional>
#include <vector>

#include "IProviderShapePane.h"
#include "ui/widgets/CShapePaneWidgetContainer.h"

class ScriptedPane final : public RVCOMImpl<IProviderShapePane> {
public:
    using Define = std::function<void(RVFC::PluginSupport::CShapePaneWidgetContainer&,
                                      RVFC::PluginSupport::CWidgetsEditProvider&)>;
    using Update = std::function<void(RVHandle object, IWidgetsProvider* widgets)>;
    using Event = std::function<void(RVHandle object, const WidgetEventMessage& event)>;

    explicit ScriptedPane(Define define, Update update = {}, Event event = {})
        : m_define(std::move(define)), m_update(std::move(update)), m_event(std::move(event)) {}

    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override {
        RVFC::PluginSupport::CWidgetsEditProvider editor(widgets, objectTypeCode, -1);
        m_define(container, editor);
        return true;
    }
    void AttachObject(RVHandle object, const ShapePaneAttachFlags&) override { m_object = object; }
    void DetachObject() override { m_object = nullptr; }
    void UpdateWidgets(IWidgetsProvider* widgets) override {
        if (m_update) m_update(m_object, widgets);
        container.UpdateWidgets(m_object, widgets);
    }
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override {
        container.OnWidgetEvent(m_object, event, recalculate);
        events.push_back(event.widgetID);
        if (m_event) m_event(m_object, event);
        accepted = true;
    }
    bool OnWidgetChange(const WidgetChangeMessage& change) override { return container.OnWidgetChange(change); }

    RVHandle Attached() const { return m_object; }

    RVFC::PluginSupport::CShapePaneWidgetContainer container;
    std::vector<int32_t> events;  // widget ids of the events, in order

private:
    Define m_define;
    Update m_update;
    Event m_event;
    RVHandle m_object = nullptr;
};
