#include "HostServices.h"

#include "ComponentRegistry.h"
#include "CurrentDocument.h"
#include "Filing.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "filing/HostLocations.h"

namespace StandIn {
namespace {}  // namespace

IExtensionParametric* ExtensionServices::Extension(const RVGUID& id) {
    IExtensionParametric*& extension = m_made[id];
    if (!extension) {
        IRVUnknown* object = nullptr;
        // The host keeps the extension for the rest of the session.
        if (m_components.QueryInterface(id, &object) != 0 || !object) return nullptr;
        extension = dynamic_cast<IExtensionParametric*>(object);
    }
    return extension;
}

IExtensionParametric* ExtensionServices::GetParametricExtension(const TXString& universalName) {
    for (const auto& registration : m_components.Registrations()) {
        if (!registration.group || !(*registration.group == RVExtensionGroup::kObjects)) continue;
        IExtensionParametric* extension = Extension(registration.id);
        if (extension && extension->GetUniversalName().EqualNoCase(universalName)) return extension;
    }
    return nullptr;
}

// Every parametric type the host knows has a code, declared or not.
int32_t ExtensionServices::GetObjectCodeId(RVHandle object) {
    const Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    if (!data || data->type != RVObjectType::kParametric) return 0;
    const ObjectData* definition = doc.Get(FormatOf(doc, ParametricRecordOf(doc, id)));
    return definition ? m_parametrics.CodeOf(definition->name) : 0;
}

void ExtensionServices::SetExtendedPropertyByte(int32_t codeId, int32_t property, uint8_t value) {
    if (ParametricType* type = m_parametrics.FindTypeByCode(codeId)) type->extendedBytes[property] = value;
}

void ExtensionServices::SetExtendedPropertyFlag(int32_t codeId, int32_t property, bool value) {
    if (ParametricType* type = m_parametrics.FindTypeByCode(codeId)) type->extendedFlags[property] = value;
}

bool ExtensionServices::GetExtendedProperty(int32_t codeId, int32_t property, bool& value) {
    const ParametricType* type = m_parametrics.FindTypeByCode(codeId);
    if (!type) return false;
    const auto it = type->extendedFlags.find(property);
    if (it == type->extendedFlags.end()) return false;
    value = it->second;
    return true;
}

int32_t FileLookup::FindFile(int32_t folderKind, const TXString& name) {
    m_found.clear();
    const std::string& text = name.str();
    if (text.empty() || text.find('/') != std::string::npos || text.find('\\') != std::string::npos) return 1;
    const auto path = ResolveLocation(m_config, folderKind, RVFolderUser::kApplication, text);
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
