#pragma once
// The void-type providers: members of the void-types extension group that
// tell which object types can cause voids.
#include <vector>

#include "RVGUID.h"
#include "sdk/SDKTypes.h"
#include "ui/NamedGuid.h"

namespace Norvaskel {

constexpr RVGUID kVoidTypeGroup = RVGUID::Parse("{1E814703-8167-4810-B92F-6FE191B9F57C}");

// Every object type that a provider serves, with that provider's identifier.
bool ListVoidTypeObjects(std::vector<NamedGuid>& types);
// The provider of a parametric object's type; all zero and false when none.
bool FindVoidTypeProvider(const std::vector<NamedGuid>& types, RVHandle object, RVGUID& provider);

}  // namespace Norvaskel
