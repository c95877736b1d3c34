#pragma once
// How the connector group of equipment and electrical devices is presented:
// the texts of the commands that enter and leave it, and the host's
// yes-or-no questions about it.
#include "IProviderSpecialGroups.h"
#include "shared/KeptProvider.h"

namespace Norvaskel {

class ConnectorGroupObject_ProviderSpecialGroups final : public RVCOMImpl<IProviderSpecialGroups> {
public:
    TXString GetExitText() override;
    TXString GetGroupTypeText() override;
    TXString GetGroupText() override;
    TXString GetEnterGroupText() override;
    TXString GetEnterGroupTextAlternate() override;
    TXString GetEnterConnectorGroupText() override;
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
