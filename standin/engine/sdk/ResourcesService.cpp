/*
 * Looks up a string by table path and key; the kind argument is ignored.
 */
#include "StringTables.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool ResourcesService::GetResourceString(TXString& out, const TXString& path, const TXString& key, int16_t) {
    return m_strings.Lookup(path.str(), key.str(), out);
}

}  // namespace StandIn
