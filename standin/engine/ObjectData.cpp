#include "ObjectData.h"

#include <algorithm>
#include <utility>

namespace StandIn {
namespace {

template <size_t... I>
KindState FirstStateListing(int16_t type, std::index_sequence<I...>) {
    KindState state;
    // The first alternative that lists the type; NoKindState when none does.
    (void)((std::ranges::find(UnboxedT<std::variant_alternative_t<I, KindState>>::kTypes, type) !=
                    UnboxedT<std::variant_alternative_t<I, KindState>>::kTypes.end()
                ? (state.emplace<I>(), true)
                : false) ||
           ...);
    return state;
}

}  // namespace

KindState StateOfType(int16_t type) {
    return FirstStateListing(type, std::make_index_sequence<std::variant_size_v<KindState>>{});
}

}  // namespace StandIn
