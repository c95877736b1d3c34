#pragma once
// A provider an extension makes on the host's first request for it and keeps
// for the extension's life.
#include <memory>
#include <utility>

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

}  // namespace Norvaskel
