/*
 * Answers questions about the open document from two sources: its file and the symbol definition
 * being edited come from the session, and where an object sits comes from walking parents in the
 * current document.
 */
#include "CurrentDocument.h"
#include "Filing.h"
#include "HostSession.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

// False for a null file or for a session without a document path; otherwise success means that
// SetByFullPath returned 0.
bool DocumentContextService::GetActiveDocumentFile(FileInterface* file) {
    const std::filesystem::path& path = m_session.documentFile;
    return file && !path.empty() && file->SetByFullPath(path.string()) == 0;
}

RVHandle DocumentContextService::GetCurrentSymbolDefinition() { return m_current.Handle(m_session.editedDefinition); }

bool DocumentContextService::IsObjectInDefinition(RVHandle object) {
    const Document& doc = m_current.Get();
    const ObjectData* data = doc.ResolveAs(object);
    if (!data) return false;
    // Climbs parents until an id no longer resolves; any ancestor that is a symbol definition, or
    // that is the resource list itself, counts.
    for (ObjectId parent = data->parent; const ObjectData* container = doc.Get(parent); parent = container->parent)
        if (container->type == RVObjectType::kSymbolDefinition || parent == doc.ResourceList()) return true;
    return false;
}

bool DocumentContextService::IsObjectNested(RVHandle object, int16_t kind) {
    const Document& doc = m_current.Get();
    const ObjectData* data = doc.ResolveAs(object);
    // Only the in-container kind is answered; every other kind gives false.
    if (!data || kind != RVNesting::kInContainer) return false;
    const ObjectData* container = doc.Get(data->parent);
    // Nested means the direct parent exists and is neither a layer nor the resource list.
    return container && container->type != RVObjectType::kLayer && data->parent != doc.ResourceList();
}

bool DocumentContextService::GetUserOrigin(RVPoint2D& origin) {
    origin = m_current.Get().UserOrigin();
    return true;
}

}  // namespace StandIn
