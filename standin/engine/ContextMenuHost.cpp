#include "ContextMenuHost.h"

#include "CurrentDocument.h"
#include "IContextMenuBuilder.h"
#include "ParametricHost.h"

namespace StandIn {

namespace {
// The host numbers a module's items after its own.
constexpr int16_t kFirstItemId = 1000;

class Builder final : public IContextMenuBuilder {
public:
    int16_t AddItem(const TXString& text) override {
        const auto id = static_cast<int16_t>(kFirstItemId + static_cast<int16_t>(texts.size()));
        texts.push_back(text);
        return id;
    }
    void AddSeparator() override { ++separators; }

    std::vector<TXString> texts;
    int32_t separators = 0;
};
}  // namespace

std::vector<ContextMenuHost::Item> ContextMenuHost::Build(ObjectId object) {
    Document& doc = m_current.Get();
    IParametricEventSink* sink = m_parametrics.SinkOf(object);
    m_separators = 0;
    if (!sink) return {};
    // A right click on an object outside the selection selects it alone.
    if (!doc.Get(object)->selected)
        for (ObjectId id = 1; id < doc.SlotCount(); ++id)
            if (const ObjectData* data = doc.Get(id); data && data->selected != (id == object))
                doc.Edit(id)->selected = id == object;
    HostCall call(m_parametrics);
    Builder builder;
    sink->SetCurrentObject(doc.ToHandle(object));
    sink->OnContextMenuInit(&builder);
    m_separators = builder.separators;
    std::vector<Item> items;
    for (size_t i = 0; i < builder.texts.size(); ++i)
        items.push_back({static_cast<int16_t>(kFirstItemId + static_cast<int16_t>(i)), builder.texts[i]});
    return items;
}

std::vector<TXString> ContextMenuHost::Items(ObjectId object) {
    std::vector<TXString> texts;
    for (const Item& item : Build(object)) texts.push_back(item.text);
    return texts;
}

bool ContextMenuHost::Choose(ObjectId object, const TXString& text) {
    for (const Item& item : Build(object)) {
        if (item.text != text) continue;
        IParametricEventSink* sink = m_parametrics.SinkOf(object);
        HostCall call(m_parametrics);
        sink->SetCurrentObject(m_current.Get().ToHandle(object));
        sink->OnContextMenuCommand({item.id});
        return true;
    }
    return false;
}

}  // namespace StandIn
