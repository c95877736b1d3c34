#include "AlertLog.h"
#include "Filing.h"
#include "ReferenceDocuments.h"
#include "ResourceLibrary.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// The path a host file object names; empty for none.
std::filesystem::path PathOf(FileInterface* file) {
    TXString path;
    if (!file || file->GetFullPath(path) != 0) return {};
    return path.str();
}

std::string NameOf(const std::filesystem::path& path) { return path.empty() ? "(no path)" : path.filename().string(); }

}  // namespace

// A file object that names no path opens nothing: only no file at all asks
// for a new document.
bool ReferenceDocumentsService::OpenReferenceDocument(FileInterface* file, bool readOnly) {
    const size_t alerts = m_alerts.Entries().size();
    const std::filesystem::path path = PathOf(file);
    std::string error;
    const bool opened = (!file || !path.empty()) && m_host.OpenReferenceDocument(path, readOnly, error);
    m_references.Log(std::string("Open ") + (file ? NameOf(path) : "new") + (opened ? "" : " failed"), alerts);
    return opened;
}

bool ReferenceDocumentsService::CloseReferenceDocument(FileInterface* file) {
    const size_t alerts = m_alerts.Entries().size();
    const std::filesystem::path path = PathOf(file);
    std::string error;
    const bool closed = m_host.CloseReferenceDocument(path, error);
    m_references.Log("Close " + NameOf(path) + (closed ? "" : " failed"), alerts);
    return closed;
}

void ReferenceDocumentsService::RefreshDocumentResources() {
    m_library.Forget();
    m_references.Log("Refresh", m_alerts.Entries().size());
}

}  // namespace StandIn
