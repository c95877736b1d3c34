#include "objects/equipment/ConnectorGroupObject_ProviderSpecialGroups.h"

namespace Norvaskel {
namespace {
TXString Text(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }
}  // namespace

TXString ConnectorGroupObject_ProviderSpecialGroups::GetExitText() { return Text("ProfileGroup_Exit"); }
TXString ConnectorGroupObject_ProviderSpecialGroups::GetGroupTypeText() { return Text("ProfileGroup_Connector"); }
TXString ConnectorGroupObject_ProviderSpecialGroups::GetGroupText() { return Text("ProfileGroup_Group"); }
TXString ConnectorGroupObject_ProviderSpecialGroups::GetEnterGroupText() {
    return Text("ProfileGroup_EnterConnectorGroup");
}
TXString ConnectorGroupObject_ProviderSpecialGroups::GetEnterGroupTextAlternate() {
    return Text("ProfileGroup_EnterConnectorGroup");
}
TXString ConnectorGroupObject_ProviderSpecialGroups::GetEnterConnectorGroupText() {
    return Text("ProfileGroup_EnterConnectorGroup");
}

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
