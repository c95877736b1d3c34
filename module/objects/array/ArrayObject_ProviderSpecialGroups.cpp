#include "objects/array/ArrayObject_ProviderSpecialGroups.h"

#include "core/host/Selection.h"

namespace Norvaskel {

std::optional<bool> ArrayObject_ProviderSpecialGroups::Answer(int32_t question) {
    // The provider's own answers, at the questions the connector group
    // overrides as well; the others are the interface's.
    switch (question) {
        case 1:
        case 5:
        case 6:
            return false;
        case 3:
            DeselectAll();
            return true;
        default:
            return IProviderSpecialGroups::Answer(question);
    }
}

}  // namespace Norvaskel
