#include "objects/equipment/ConnectorGroupObject_ProviderSpecialGroups.h"

namespace Norvaskel {

std::optional<bool> ConnectorGroupObject_ProviderSpecialGroups::Answer(int32_t question) {
    // The provider's own answers; the others are the interface's.
    switch (question) {
        case 1:
        case 3:
            return true;
        case 5:
        case 6:
            return false;
        default:
            return IProviderSpecialGroups::Answer(question);
    }
}

}  // namespace Norvaskel
