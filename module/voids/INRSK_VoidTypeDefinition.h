#pragma once
// Interface of the void types that the provision for voids finds in the
// void-types group: the object types a definition serves, their discipline,
// and a body standing for an object in the crossing test.
#include <vector>

#include "RVCOM.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace RerureVidez::Extension {

class INRSK_VoidTypeDefinition : public IRVSingletonUnknown {
public:
    virtual std::vector<TXString> GetObjectNames() = 0;
    // 0 for a name the definition does not serve (letter case counts).
    virtual int32_t GetDisciplineByName(const TXString& universalName) = 0;
    virtual int32_t GetDisciplineOfObject(RVHandle& object) = 0;
    // A new body for the object, status 0; null and status 1 when none.
    virtual RVHandle CreateVoidBody(RVHandle object, int32_t& status) = 0;
};

}  // namespace RerureVidez::Extension
