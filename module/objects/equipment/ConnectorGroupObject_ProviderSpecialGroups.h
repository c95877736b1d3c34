#pragma once
// How the connector group of equipment and electrical devices is presented:
// the texts of the commands that enter and leave it, and the host's
// yes-or-no questions about it.
#include "shared/KeptProvider.h"
#include "shared/ProfileGroupTexts.h"

namespace Norvaskel {

class ConnectorGroupObject_ProviderSpecialGroups final : public ProfileGroupTexts {
public:
    ConnectorGroupObject_ProviderSpecialGroups()
        : ProfileGroupTexts("ProfileGroup_Connector", "ProfileGroup_EnterConnectorGroup") {}

    std::optional<bool> Answer(int32_t question) override;
};

// The provider an extension offers: made on the first request and kept.
class ConnectorGroupOffer {
public:
    IEventSink* Offer(const RVGUID& interfaceID) {
        return interfaceID == IProviderSpecialGroups::kID ? m_provider.Get() : nullptr;
    }

private:
    KeptProvider<ConnectorGroupObject_ProviderSpecialGroups> m_provider;
};

}  // namespace Norvaskel
