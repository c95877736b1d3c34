#pragma once
// Base classes of the module's registered extensions.
#include "HostCallback.h"
#include "IExtension.h"

namespace RVFC {

template <class Interface>
class RVExtensionImpl : public RVCOMImpl<Interface> {
public:
    RVExtensionImpl(HostCallback* callback, const char* universalName, int32_t version)
        : m_callback(callback), m_universalName(universalName), m_version(version) {}

    TXString GetUniversalName() override { return m_universalName; }
    int32_t GetVersion() override { return m_version; }
    HostCallback* GetHostCallback() const { return m_callback; }

private:
    HostCallback* m_callback;
    TXString m_universalName;
    int32_t m_version;
};

class RVExtensionMenu : public RVExtensionImpl<IExtensionMenu> {
public:
    using RVExtensionImpl::RVExtensionImpl;
};
class RVExtensionTool : public RVExtensionImpl<IExtensionTool> {
public:
    using RVExtensionImpl::RVExtensionImpl;
};
class RVExtensionParametric : public RVExtensionImpl<IExtensionParametric> {
public:
    using RVExtensionImpl::RVExtensionImpl;
    // The tables are the module's constants and outlive the extension.
    RVExtensionParametric(HostCallback* callback, const char* universalName, int32_t version,
                          const RVParametricTables& tables)
        : RVExtensionImpl(callback, universalName, version), m_tables(tables) {}

    RVParametricTables GetTables() override { return m_tables; }

private:
    RVParametricTables m_tables{};
};
class RVExtensionVSFunctions : public RVExtensionImpl<IExtensionVSFunctions> {
public:
    using RVExtensionImpl::RVExtensionImpl;
};

}  // namespace RVFC
