#pragma once
// The widgets of one object-info pane: their ids, their pane order, their
// names, and the routing of the host's widget messages to them.
#include <map>
#include <memory>
#include <vector>

#include "ui/widgets/CAbstractShapePaneWidgetBase.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetContainer {
public:
    CShapePaneWidgetContainer() = default;
    CShapePaneWidgetContainer(const CShapePaneWidgetContainer&) = delete;
    CShapePaneWidgetContainer& operator=(const CShapePaneWidgetContainer&) = delete;
    virtual ~CShapePaneWidgetContainer();

    // Registers the widget under the name, gives it the next id and lets it
    // declare itself. A null widget declares nothing and takes no id.
    CWidgetsEditProvider::CWidget AddWidget(CWidgetsEditProvider& editor, int16_t indentLevel, const TXString& name,
                                            std::unique_ptr<CAbstractShapePaneWidgetBase> widget);
    // A widget of the same name is deleted and the new one takes its place in
    // the pane order.
    CAbstractShapePaneWidgetBase* RegisterWidget(const TXString& name,
                                                 std::unique_ptr<CAbstractShapePaneWidgetBase> widget);
    CAbstractShapePaneWidgetBase* FindWidget(const TXString& name) const;
    // The id the container gave the named widget; 0 for a name it does not hold.
    int32_t GetWidgetID(const TXString& name) const;
    bool IsWidget(int32_t widgetID, const TXString& name) const;
    // The host record of the named widget; an empty record for an unknown name.
    CWidgetsEditProvider::CWidget GetHostWidget(IWidgetsProvider* widgets, const TXString& name) const;

    void OnWidgetEvent(RVHandle object, const WidgetEventMessage& event, bool& recalculate);
    // Offers the change to the widgets in pane order until one handles it.
    bool OnWidgetChange(const WidgetChangeMessage& change);
    void UpdateWidgets(RVHandle object, IWidgetsProvider* widgets);

    size_t GetWidgetCount() const { return m_widgets.size(); }

private:
    struct NameLess {
        bool operator()(const TXString& a, const TXString& b) const { return a.LessNoCase(b); }
    };

    int32_t m_nextWidgetID = 1;
    std::vector<std::unique_ptr<CAbstractShapePaneWidgetBase>> m_widgets;
    std::map<TXString, size_t, NameLess> m_nameIndex;
};

}  // namespace RVFC::PluginSupport
