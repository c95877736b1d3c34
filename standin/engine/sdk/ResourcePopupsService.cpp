/*
 * Fills thumbnail popups in host dialogs with resources and selects among them by name. Both calls
 * look up the dialog and item first, and refuse any item that is not a thumbnail popup.
 */
#include "CurrentDocument.h"
#include "ResourceContent.h"
#include "dialogs/DialogHost.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

DialogItem* Popup(DialogHost& dialogs, int32_t dialog, int32_t item) {
    DialogModel* model = dialogs.Find(dialog);
    DialogItem* found = model ? model->Find(item) : nullptr;
    return found && found->kind == RVDialogItemKind::ThumbnailPopup ? found : nullptr;
}

}  // namespace

bool ResourcePopupsService::SetResourcePopupList(int32_t dialog, int32_t item, IResourceContent* content) {
    DialogItem* popup = Popup(m_dialogs, dialog, item);
    // Only the engine's own ResourceContent is accepted, because its item list is read directly
    // below.
    auto* resources = dynamic_cast<ResourceContent*>(content);
    if (!popup || !resources) return false;
    popup->resources = content;
    popup->choices.clear();
    // Refilling the popup drops any earlier selection.
    popup->selected = -1;
    Document& doc = m_current.Get();
    for (const ResourceItem& resource : resources->Items()) {
        // Resources of the document carry their internal index; library ones none.
        const ObjectData* own = resource.library ? nullptr : doc.Get(resource.id);
        // A document resource whose id no longer resolves also gets index 0.
        popup->choices.push_back({resource.name, own ? own->internalIndex : 0});
    }
    return true;
}

bool ResourcePopupsService::SetResourcePopupSelection(int32_t dialog, int32_t item, const TXString& name) {
    DialogItem* popup = Popup(m_dialogs, dialog, item);
    if (!popup) return false;
    popup->selected = -1;
    // Matching ignores case and stops at the first match. An empty or unmatched name leaves
    // nothing selected, yet the call still returns true.
    for (size_t i = 0; i < popup->choices.size() && !name.IsEmpty(); ++i)
        if (popup->choices[i].text.EqualNoCase(name)) {
            popup->selected = static_cast<int32_t>(i);
            break;
        }
    return true;
}

}  // namespace StandIn
