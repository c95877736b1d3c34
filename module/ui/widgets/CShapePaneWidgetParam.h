#pragma once
// The widget of one parameter of the object shown.
#include "ui/widgets/CAbstractShapePaneWidgetBase.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetParam : public CAbstractShapePaneWidgetBase {
public:
    // The host's widget of the parameter, with the parameter's own caption.
    explicit CShapePaneWidgetParam(TXString parameter) : m_parameter(std::move(parameter)) {}
    // A widget of that type for the parameter, with that caption.
    CShapePaneWidgetParam(int32_t widgetType, TXString parameter, TXString caption)
        : m_parameter(std::move(parameter)),
          m_caption(std::move(caption)),
          m_hasExplicitType(true),
          m_explicitType(widgetType) {}

    CWidgetsEditProvider::CWidget CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) override;
    // Moves the value between the widget and the parameter; answers false
    // even then, so the host and later widgets see the message too.
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    const TXString& GetParameterName() const { return m_parameter; }
    bool HasExplicitType() const { return m_hasExplicitType; }
    int32_t GetExplicitType() const { return m_explicitType; }

private:
    TXString m_parameter;
    TXString m_caption;
    bool m_hasExplicitType = false;
    int32_t m_explicitType = 0;
};

}  // namespace RVFC::PluginSupport
