/*
 * Reports whether a name belongs to a symbol definition; an empty name gives false without a
 * lookup.
 */
#include "rvfc/SymbolNames.h"

#include "rvfc/SDKLayer.h"

namespace RVFC {

bool IsSymbolDefinitionName(const TXString& name) {
    HostSDK* sdk = gSDK;
    return !name.IsEmpty() && sdk->GetObjectTypeCode(sdk->FindObjectByName(name)) == RVObjectType::kSymbolDefinition;
}

}  // namespace RVFC
