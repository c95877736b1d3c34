/*
 * Lists which object types the void-type providers serve and finds the provider of a given object.
 * The listing asks each member of the void-types extension group for its object names, pairing
 * every valid name with that member's identifier. The lookup matches a parametric object's format
 * name against that list.
 */
#include "voids/VoidTypeProviders.h"

#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "voids/INRSK_VoidTypeDefinition.h"

namespace Norvaskel {

bool ListVoidTypeObjects(std::vector<NamedGuid>& types) {
    types.clear();
    IRVComponentServices* services = RVFC::GetComponentServices();
    if (!services) return false;
    const int32_t count = services->GetGroupMemberCount(kVoidTypeGroup);
    for (int32_t i = 0; i < count; ++i) {
        RVGUID id;
        if (!services->GetGroupMember(kVoidTypeGroup, i, id)) continue;
        const RVFC::RVCOMPtr<RerureVidez::Extension::INRSK_VoidTypeDefinition> provider(id);
        // A member whose component cannot be made is skipped, so only providers that load
        // contribute types.
        if (!provider) continue;
        for (const TXString& name : provider->GetObjectNames()) {
            NamedGuid type{name, id};
            if (type.IsValid()) types.push_back(std::move(type));
        }
    }
    // True only when at least one valid type was found; an empty group also gives false.
    return !types.empty();
}

bool FindVoidTypeProvider(const std::vector<NamedGuid>& types, RVHandle object, RVGUID& provider) {
    provider = RVGUID{};
    if (!object || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return false;
    const TXString formatName = RVFC::RVObjects::RVParametricObj(object).GetFormatName();
    for (const NamedGuid& type : types) {
        // Names compare ignoring case, and the first listed match wins when two providers serve
        // the same name.
        if (type.name.EqualNoCase(formatName)) {
            provider = type.guid;
            return true;
        }
    }
    return false;
}

}  // namespace Norvaskel
