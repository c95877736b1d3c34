#pragma once
// A widget of any host widget type with its own caption, bound to no
// parameter: headings, buttons, fields the pane fills itself.
#include "ui/widgets/CAbstractShapePaneWidgetBase.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetRaw : public CAbstractShapePaneWidgetBase {
public:
    CShapePaneWidgetRaw(int32_t widgetType, TXString caption)
        : m_widgetType(widgetType), m_caption(std::move(caption)) {}

    CWidgetsEditProvider::CWidget CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) override;

    int32_t GetWidgetType() const { return m_widgetType; }
    const TXString& GetCaption() const { return m_caption; }

private:
    int32_t m_widgetType;
    TXString m_caption;
};

}  // namespace RVFC::PluginSupport
