/*
 * Owns a pane's widgets in a vector kept in pane order and maps their names, without regard to
 * case, to indices in that vector. AddWidget registers a widget, gives it the next id from a
 * counter that starts at 1, and then lets it declare itself to the host. Lookups by name all go
 * through FindWidget. The host's event, change and update messages are passed to the widgets in
 * vector order.
 */
#include "ui/widgets/CShapePaneWidgetContainer.h"

#include "rvfc/Assert.h"

namespace RVFC::PluginSupport {

// The widgets are destroyed in pane order before the vector and the name index are emptied.
CShapePaneWidgetContainer::~CShapePaneWidgetContainer() {
    for (auto& widget : m_widgets) widget.reset();
    m_widgets.clear();
    m_nameIndex.clear();
}

CWidgetsEditProvider::CWidget CShapePaneWidgetContainer::AddWidget(
    CWidgetsEditProvider& editor, int16_t indentLevel, const TXString& name,
    std::unique_ptr<CAbstractShapePaneWidgetBase> widget) {
    if (!widget) return {};
    CAbstractShapePaneWidgetBase* added = RegisterWidget(name, std::move(widget));
    // The counter advances even when the name replaced an earlier widget, so a replacement gets a
    // fresh id. For example, adding A, B and then A again gives ids 1, 2 and 3, and the new A sits
    // at index 0.
    added->AttachToContainer(m_nextWidgetID++, this);
    return added->CreateWidget(editor, indentLevel);
}

CAbstractShapePaneWidgetBase* CShapePaneWidgetContainer::RegisterWidget(
    const TXString& name, std::unique_ptr<CAbstractShapePaneWidgetBase> widget) {
    // The pointer is taken before the move, so afterwards it points to the widget the vector owns.
    CAbstractShapePaneWidgetBase* registered = widget.get();
    if (!registered) return nullptr;
    const auto it = m_nameIndex.find(name);
    // Names are indexed only as their widget is appended.
    NK_ASSERT(it == m_nameIndex.end() || it->second < m_widgets.size());
    // A known name replaces the widget at its index, deleting the old one. A new name is indexed
    // at the size before the push, so the index points at the slot being appended.
    if (it != m_nameIndex.end() && it->second < m_widgets.size()) {
        m_widgets[it->second] = std::move(widget);
    } else {
        m_nameIndex[name] = m_widgets.size();
        m_widgets.push_back(std::move(widget));
    }
    return registered;
}

CAbstractShapePaneWidgetBase* CShapePaneWidgetContainer::FindWidget(const TXString& name) const {
    const auto it = m_nameIndex.find(name);
    // The bounds check makes an index past the end of the vector give null instead of reading out
    // of range.
    return it != m_nameIndex.end() && it->second < m_widgets.size() ? m_widgets[it->second].get() : nullptr;
}

int32_t CShapePaneWidgetContainer::GetWidgetID(const TXString& name) const {
    const CAbstractShapePaneWidgetBase* widget = FindWidget(name);
    // Ids start at 1, so 0 never names a widget the container holds.
    return widget ? widget->GetWidgetID() : 0;
}

bool CShapePaneWidgetContainer::IsWidget(int32_t widgetID, const TXString& name) const {
    const CAbstractShapePaneWidgetBase* widget = FindWidget(name);
    return widget && widget->GetWidgetID() == widgetID;
}

CWidgetsEditProvider::CWidget CShapePaneWidgetContainer::GetHostWidget(IWidgetsProvider* widgets,
                                                                       const TXString& name) const {
    const CAbstractShapePaneWidgetBase* widget = FindWidget(name);
    if (!widget || !widgets) return {};
    // The host record is looked up by the id the container assigned to the widget.
    return CWidgetsEditProvider::CWidget(widgets->GetWidgetByID(widget->GetWidgetID()));
}

void CShapePaneWidgetContainer::OnWidgetEvent(RVHandle object, const WidgetEventMessage& event, bool& recalculate) {
    // Every widget sees the event, whatever earlier widgets did with it, and any of them may set
    // recalculate.
    for (auto& widget : m_widgets) widget->OnWidgetEvent(object, event, recalculate);
}

bool CShapePaneWidgetContainer::OnWidgetChange(const WidgetChangeMessage& change) {
    for (auto& widget : m_widgets)
        if (widget->OnWidgetChange(change)) return true;
    return false;
}

void CShapePaneWidgetContainer::UpdateWidgets(RVHandle object, IWidgetsProvider* widgets) {
    for (auto& widget : m_widgets) widget->UpdateWidget(object, widgets);
}

}  // namespace RVFC::PluginSupport
