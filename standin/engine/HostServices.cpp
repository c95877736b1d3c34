#include "HostServices.h"

#include "Engine.h"
#include "RecordFormats.h"
#include "filing/HostLocations.h"

namespace StandIn {
namespace {
// Folder kinds hold the host's own files, not the user's variants.
constexpr uint8_t kHostUserFlag = 0;
}  // namespace

IExtensionParametric* ExtensionServices::GetParametricExtension(const TXString& universalName) {
    ComponentRegistry& registry = m_engine.Components();
    for (const auto& registration : registry.Registrations()) {
        if (!registration.group || !(*registration.group == RVExtensionGroup::kObjects)) continue;
        IExtensionParametric*& extension = m_made[registration.id];
        if (!extension) {
            IRVUnknown* object = nullptr;
            // The host keeps the extension for the rest of the session.
            if (registry.QueryInterface(registration.id, &object) != 0 || !object) continue;
            extension = dynamic_cast<IExtensionParametric*>(object);
            if (!extension) continue;
        }
        if (extension->GetUniversalName().EqualNoCase(universalName)) return extension;
    }
    return nullptr;
}

int32_t ExtensionServices::GetObjectCodeId(RVHandle object) {
    const Document& doc = m_engine.GetDocument();
    const ObjectData* data = doc.Get(m_engine.Resolve(object));
    if (!data || data->type != RVObjectType::kParametric) return 0;
    const ObjectData* definition = doc.Get(FormatOf(doc, ParametricRecordOf(doc, m_engine.Resolve(object))));
    return definition ? definition->internalIndex : 0;
}

bool ExtensionServices::SetExtendedProperty(int32_t codeId, int16_t property, bool value) {
    if (codeId == 0) return false;
    m_extendedProperties[{codeId, property}] = value;
    return true;
}

bool ExtensionServices::GetExtendedProperty(int32_t codeId, int16_t property, bool& value) {
    const auto it = m_extendedProperties.find({codeId, property});
    if (it == m_extendedProperties.end()) return false;
    value = it->second;
    return true;
}

int32_t FileLookup::FindFile(int32_t folderKind, const TXString& name) {
    m_found.clear();
    const std::string& text = name.str();
    if (text.empty() || text.find('/') != std::string::npos || text.find('\\') != std::string::npos) return 1;
    const auto path = ResolveLocation(m_engine, folderKind, kHostUserFlag, text);
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return 1;
    m_found = path;
    return 0;
}

int32_t FileLookup::GetFullPath(TXString& out) {
    if (m_found.empty()) return 1;
    out = m_found.string();
    return 0;
}

}  // namespace StandIn
