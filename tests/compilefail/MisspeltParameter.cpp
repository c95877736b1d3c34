// Built only by the test ParameterDescriptorRefusesAMisspeltName, which
// expects it to fail at the misspelt descriptor: a parameter is named by a
// descriptor of its kind's header, and a name no header declares does not
// compile.
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"

bool WidthIsLocked(const RVFC::RVObjects::RVParametricObj& object) {
    return object.Get(Norvaskel::SharedParam::kLockWitdh);
}
