/*
 * Edits an object's IFC data through the host's IFC interface. Each function creates that
 * interface afresh and returns without doing anything when it is unavailable.
 */
#include "core/host/IfcData.h"

#include "IfcDataInterface.h"
#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {

void SetObjectIfcEntity(RVHandle object, const TXString& entity, const IfcPropertyMap& properties, bool clearFirst) {
    RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
    if (!ifc) return;
    if (clearFirst) ifc->Clear(object, IfcDataInterface::kClearAll);
    TXString current;
    ifc->GetEntity(object, current);
    // The entity is written only when it differs in more than case, so properties already on it
    // are not disturbed.
    if (!current.EqualNoCase(entity)) ifc->SetEntity(object, entity);
    for (const auto& [property, value] : properties) ifc->SetProperty(object, property, value);
}

void AddObjectIfcEntity(RVHandle object, const TXString& entity, const IfcPropertyMap& properties) {
    RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
    if (!ifc) return;
    int16_t count = 0;
    ifc->GetEntityCount(object, count);
    bool carried = false;
    for (int16_t i = 0; i < count && !carried; ++i) {
        TXString name;
        // A name that cannot be read counts as no match, and the loop ends at the first match.
        carried = ifc->GetEntityName(object, i, name) == 0 && name.EqualNoCase(entity);
    }
    if (!carried) ifc->AddEntity(object, entity);
    // Properties are addressed by the name given, not by the name as the object stores it.
    for (const auto& [property, value] : properties) ifc->SetEntityProperty(object, entity, property, value);
}

std::vector<TXString> ListIfcEntityNames() {
    std::vector<TXString> names;
    const RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
    // A listing that fails discards any names it filled in, so the result is either complete or
    // empty.
    if (!ifc || ifc->ListEntityNames(names) != 0) names.clear();
    return names;
}

}  // namespace Norvaskel
