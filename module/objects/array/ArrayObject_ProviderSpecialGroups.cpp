#include "objects/array/ArrayObject_ProviderSpecialGroups.h"

#include "core/host/Selection.h"

namespace Norvaskel {
namespace {
TXString Text(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }
}  // namespace

TXString ArrayObject_ProviderSpecialGroups::GetExitText() { return Text("ProfileGroup_Exit"); }
TXString ArrayObject_ProviderSpecialGroups::GetGroupTypeText() { return Text("ProfileGroup_Array"); }
TXString ArrayObject_ProviderSpecialGroups::GetGroupText() { return Text("ProfileGroup_Group"); }
TXString ArrayObject_ProviderSpecialGroups::GetEnterGroupText() { return Text("ProfileGroup_EnterArrayGroup"); }
TXString ArrayObject_ProviderSpecialGroups::GetEnterGroupTextAlternate() {
    return Text("ProfileGroup_EnterArrayGroup");
}
TXString ArrayObject_ProviderSpecialGroups::GetEnterConnectorGroupText() {
    return Text("ProfileGroup_EnterConnectorGroup");
}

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
