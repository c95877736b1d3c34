#pragma once
// A parametric object kind as the host registers it: the kind's identity
// (`Kinds::<Kind>`: GUID, universal name, version), its declaration tables,
// its event sink, and the providers it offers, each made on the host's first
// request for its interface and kept (`Offer`). A kind is one alias of this
// template with its own values.
#include <cstdint>
#include <tuple>

#include "ParametricTables.h"
#include "core/kinds/Kind.h"
#include "shared/KeptProvider.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

template <RegisteredKind Kind, const RVParametricTables& (*tables)(), class EventSink, class... Offers>
class ParametricKind : public SinkParametric<EventSink> {
public:
    static constexpr RVGUID kID = Kind::kID;

    explicit ParametricKind(HostCallback* callback)
        : SinkParametric<EventSink>(callback, Kind::kName, Kind::kVersion, tables()) {}

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        IEventSink* provider = nullptr;
        std::apply([&](auto&... offers) { ((provider = provider ? provider : offers.For(interfaceID)), ...); },
                   m_offers);
        return provider;
    }

private:
    std::tuple<Offers...> m_offers;
};

}  // namespace Norvaskel
