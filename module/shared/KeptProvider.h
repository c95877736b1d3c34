#pragma once
// A provider an extension makes on the host's first request for it and keeps
// for the extension's life.
#include <memory>
#include <utility>

#include "IEventSink.h"
#include "RVGUID.h"

namespace Norvaskel {

template <class Provider>
class KeptProvider {
public:
    // The provider, made on the first call as a `Made` from `arguments`.
    template <class Made = Provider, class... Arguments>
    Provider* Get(Arguments&&... arguments) {
        if (!m_provider) m_provider = std::make_unique<Made>(std::forward<Arguments>(arguments)...);
        return m_provider.get();
    }

private:
    std::unique_ptr<Provider> m_provider;
};

// A kept provider that answers the host's request for `interfaceID`.
template <RVGUID interfaceID, class Provider>
class Offer {
public:
    // The provider for a request of its interface; null for any other.
    IEventSink* For(const RVGUID& requested) { return requested == interfaceID ? m_provider.Get() : nullptr; }

private:
    KeptProvider<Provider> m_provider;
};

}  // namespace Norvaskel
