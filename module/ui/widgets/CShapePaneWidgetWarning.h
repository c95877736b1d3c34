#pragma once
// A warning line of a pane.
#include "ui/widgets/CAbstractShapePaneWidgetBase.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetWarning : public CAbstractShapePaneWidgetBase {
public:
    explicit CShapePaneWidgetWarning(TXString text) : m_text(std::move(text)) {}

    CWidgetsEditProvider::CWidget CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) override;

    const TXString& GetText() const { return m_text; }

private:
    TXString m_text;
};

}  // namespace RVFC::PluginSupport
