/*
 * Declares edit widgets through the wrapped provider and wraps each result in a CWidget; with no
 * provider, every call yields a CWidget built from nullptr.
 */
#include "rvfc/PluginSupport/CWidgetsEditProvider.h"

namespace RVFC::PluginSupport {

using CWidget = CWidgetsEditProvider::CWidget;

CWidget CWidgetsEditProvider::AddWidget(int32_t widgetID, int32_t widgetType, const TXString& caption) const {
    return CWidget(m_provider ? m_provider->DeclareWidget(widgetID, widgetType, caption) : nullptr);
}

CWidget CWidgetsEditProvider::AddParamWidget(int32_t widgetID, const TXString& parameter) const {
    // Parameter widgets default to widget type 0, and this overload passes an empty caption.
    return AddTypedParamWidget(widgetID, 0, parameter, {});
}

CWidget CWidgetsEditProvider::AddParamWidget(int32_t widgetID, const TXString& parameter,
                                             const TXString& caption) const {
    return AddTypedParamWidget(widgetID, 0, parameter, caption);
}

CWidget CWidgetsEditProvider::AddTypedParamWidget(int32_t widgetID, int32_t widgetType, const TXString& parameter,
                                                  const TXString& caption) const {
    return CWidget(m_provider ? m_provider->DeclareParameterWidget(widgetID, widgetType, parameter, caption) : nullptr);
}

}  // namespace RVFC::PluginSupport
