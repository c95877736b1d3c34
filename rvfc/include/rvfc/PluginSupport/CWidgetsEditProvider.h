#pragma once
// The pane's editor while it declares its widgets, over the host's widgets
// provider, and the host widget record that each declaration answers.
#include "IWidgetsProvider.h"

namespace RVFC::PluginSupport {

class CWidgetsEditProvider {
public:
    // Refers to one host widget record or to none; on none every setter does
    // nothing and every getter answers its empty value.
    class CWidget {
    public:
        CWidget() = default;
        explicit CWidget(IWidgetRecord* record) : m_record(record) {}

        explicit operator bool() const { return m_record != nullptr; }
        IWidgetRecord* GetRecord() const { return m_record; }

        int32_t GetWidgetID() const { return m_record ? m_record->GetWidgetID() : 0; }
        int32_t GetWidgetType() const { return m_record ? m_record->GetWidgetType() : 0; }
        void SetIndentLevel(int16_t level) const {
            if (m_record) m_record->SetIndentLevel(level);
        }
        void SetVisible(bool visible) const {
            if (m_record) m_record->SetVisible(visible);
        }
        void SetEnabled(bool enabled) const {
            if (m_record) m_record->SetEnabled(enabled);
        }
        void SetCaption(const TXString& caption) const {
            if (m_record) m_record->SetCaption(caption);
        }
        void SetWarningStyle(bool warning) const {
            if (m_record) m_record->SetWarningStyle(warning);
        }
        bool IsVisible() const { return m_record && m_record->IsVisible(); }
        bool IsEnabled() const { return m_record && m_record->IsEnabled(); }
        int32_t GetDataIndex() const { return m_record ? m_record->GetDataIndex() : 0; }
        IWidgetData* GetData() const { return m_record ? m_record->GetData() : nullptr; }
        IWidgetDataPopup* GetPopupData() const {
            IWidgetData* data = GetData();
            return data ? data->AsPopup() : nullptr;
        }

    private:
        IWidgetRecord* m_record = nullptr;
    };

    CWidgetsEditProvider(IWidgetsProvider* provider, int32_t objectTypeCode, int32_t extra)
        : m_provider(provider), m_objectTypeCode(objectTypeCode), m_extra(extra) {}

    int32_t GetObjectTypeCode() const { return m_objectTypeCode; }
    int32_t GetExtra() const { return m_extra; }

    // A widget of that type with that caption, bound to no parameter.
    CWidget AddWidget(int32_t widgetID, int32_t widgetType, const TXString& caption) const;
    // The host's widget for the parameter, with the parameter's own caption.
    CWidget AddParamWidget(int32_t widgetID, const TXString& parameter) const;
    // The host's widget for the parameter, with the given caption.
    CWidget AddParamWidget(int32_t widgetID, const TXString& parameter, const TXString& caption) const;
    // A widget of that type for the parameter, with the given caption.
    CWidget AddTypedParamWidget(int32_t widgetID, int32_t widgetType, const TXString& parameter,
                                const TXString& caption) const;

private:
    IWidgetsProvider* m_provider;
    int32_t m_objectTypeCode;
    int32_t m_extra;
};

}  // namespace RVFC::PluginSupport
