/*
 * Declares the resource-string service, which answers each lookup from the string tables it holds
 * by reference.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class StringTables;

class ResourcesService : public virtual SDKResources {
public:
    explicit ResourcesService(StringTables& strings) : m_strings(strings) {}
    bool GetResourceString(TXString& out, const TXString& path, const TXString& key, int16_t kind) override;

private:
    StringTables& m_strings;
};

}  // namespace StandIn
