#pragma once
// Small host interfaces obtained by identifier: the extension directory and
// the file lookup.
//
// The extension of an object type is that of the object group whose universal
// name matches, made once and kept; IExtensionParametric::GetProvider answers
// the providers an extension offers. FileLookupInterface finds a file by plain
// name in a folder kind (199: tag symbol files, user flag 0).
#include <filesystem>
#include <map>
#include <unordered_map>
#include <utility>

#include "FileLookupInterface.h"
#include "HostExtensionServices.h"

namespace StandIn {

class ComponentRegistry;
class CurrentDocument;
class ParametricHost;
struct HostConfig;

class ExtensionServices final : public HostExtensionServices {
public:
    ExtensionServices(CurrentDocument& current, ParametricHost& parametrics, ComponentRegistry& components)
        : m_current(current), m_parametrics(parametrics), m_components(components) {}
    uint32_t AddRef() override { return ++m_refs; }
    uint32_t Release() override { return m_refs ? --m_refs : 0; }

    IExtensionParametric* GetParametricExtension(const TXString& universalName) override;
    int32_t GetObjectCodeId(RVHandle object) override;
    void SetExtendedPropertyByte(int32_t codeId, int32_t property, uint8_t value) override;
    void SetExtendedPropertyFlag(int32_t codeId, int32_t property, bool value) override;
    bool GetExtendedProperty(int32_t codeId, int32_t property, bool& value) override;

    // The extension of the object group registered under `id`, made on the
    // first request and kept; null when it is no parametric extension.
    IExtensionParametric* Extension(const RVGUID& id);

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    ComponentRegistry& m_components;
    uint32_t m_refs = 0;
    // Extensions of the object group made so far, by their identifier.
    std::unordered_map<RVGUID, IExtensionParametric*, RVGUIDHash> m_made;
};

class FileLookup final : public RVCOMImpl<FileLookupInterface> {
public:
    explicit FileLookup(const HostConfig& config) : m_config(config) {}
    int32_t FindFile(int32_t folderKind, const TXString& name) override;
    int32_t GetFullPath(TXString& out) override;

private:
    const HostConfig& m_config;
    std::filesystem::path m_found;
};

}  // namespace StandIn
