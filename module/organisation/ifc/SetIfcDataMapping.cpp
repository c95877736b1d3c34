/*
 * Carries an IFC data mapping list into the host's IFC data interface. SetIfcDataMapping gets the
 * interface and tests whether the set is known, then sets the mode. It clears the list's types
 * when asked to, or when the set is unknown, and then walks types, entities, fields and property
 * sets in list order through WriteEntity and WriteField. A field is added only when the entity's
 * starting field names lack it, and then it receives its formula. A refused formula raises an
 * alert built by ReportRefusedField, and the run ends with an information alert and the applied
 * set.
 */
#include "organisation/ifc/SetIfcDataMapping.h"

#include <algorithm>

#include "IfcDataInterface.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// The host's success code. Each result compared with it counts as a failure for any other value.
constexpr int32_t kDone = 0;

// Names are compared ignoring case, so a field "Name" already present as "NAME" is not added
// again.
bool HasName(const std::vector<TXString>& names, const TXString& name) {
    return std::any_of(names.begin(), names.end(), [&](const TXString& each) { return each.EqualNoCase(name); });
}

// The set counts as known when either check succeeds. An unknown set makes SetIfcDataMapping clear
// the list's types even without replaceExisting.
bool SetKnown(IfcDataInterface& ifc, const TXString& mappingSet) {
    return ifc.CheckMappingSet(mappingSet) == kDone || ifc.CheckMappingSet(TXString()) == kDone;
}

// Takes every entity the host maps for a type the list also holds.
void ClearMappedTypes(IfcDataInterface& ifc, const IfcMappingList& mappings) {
    uint64_t count = 0;
    // A failed count, or a count of zero, leaves nothing to clear.
    if (ifc.GetMappedTypeCount(count) != kDone || count == 0) return;
    // Gathered first: removing entities must not move the walk over the types.
    std::vector<TXString> types;
    for (uint64_t i = 0; i < count; ++i) {
        TXString type;
        TXString text;
        // A type the host cannot report is skipped and the walk goes on.
        if (ifc.GetMappedType(i, type, text) != kDone) continue;
        // Only host types that the list names, compared ignoring case, are cleared. Other types
        // keep their entities.
        const bool listed = std::any_of(mappings.begin(), mappings.end(), [&](const IfcObjectMapping& each) {
            return each.objectType.EqualNoCase(type);
        });
        if (listed) types.push_back(type);
    }
    for (const TXString& type : types) {
        int16_t entityCount = 0;
        if (ifc.GetTypeEntityCount(type, entityCount) != kDone || entityCount <= 0) continue;
        // As with the types, every entity name is read before any removal, so each index k is read
        // against the unchanged entity list.
        std::vector<TXString> entities(static_cast<size_t>(entityCount));
        for (int16_t k = 0; k < entityCount; ++k) ifc.GetTypeEntity(k, type, entities[static_cast<size_t>(k)]);
        for (const TXString& entity : entities) ifc.RemoveTypeEntity(type, entity);
    }
}

// The names of the entity's fields before anything is added. A count the
// host does not give stays -1 and reads as no fields.
std::vector<TXString> ExistingFields(IfcDataInterface& ifc, const TXString& type, const TXString& entity) {
    int16_t count = -1;
    ifc.GetEntityFieldCount(type, entity, count, TXString());
    std::vector<TXString> names;
    for (int16_t k = 0; k < count; ++k) {
        TXString name;
        ifc.GetEntityField(type, entity, k, name, TXString());
        names.push_back(name);
    }
    return names;
}

void ReportRefusedField(const char* message, const TXString& type, const TXString& entity,
                        const IfcFieldMapping& field) {
    // Example: type NK_PipeComponent, entity IfcFlowSegment, field Name, formula [Object.Name] and
    // context C give "NK_PipeComponent/IfcFlowSegment/Name=[Object.Name] [C]".
    const TXString advice = type + "/" + entity + "/" + field.field + "=" + field.formula + " [" + field.context + "]";
    gSDK->ShowInformationAlert(message, advice, 0);
}

void WriteField(IfcDataInterface& ifc, const TXString& type, const TXString& entity,
                const std::vector<TXString>& existing, const IfcFieldMapping& field, const TXString& propertySet) {
    // The check runs against the names gathered before this entity's writes. A field repeated in
    // one entity's lists is therefore passed to AddEntityField each time it appears.
    if (!HasName(existing, field.field)) {
        // The kind is narrowed to 16 bits; the default of -1 stays -1.
        auto kind = static_cast<int16_t>(field.fieldKind);
        ifc.AddEntityField(type, entity, field.field, kind, field.newFieldFlag1, field.newFieldFlag2,
                           field.newFieldFlag3, TXString());
    }
    // A non-empty set name marks a Pset field. For such a field the set name goes in the context
    // slot and the field's own context is not sent. A plain entity field sends its own context.
    const bool inSet = !propertySet.IsEmpty();
    if (ifc.SetFieldMapping(type, entity, field.field, field.formula, inSet ? propertySet : field.context) != kDone)
        ReportRefusedField(inSet ? "Could not set IFC Pset Field Mapping" : "Could not set IFC Field Mapping", type,
                           entity, field);
}

// The entity is added first, and its fields are read once. Its direct fields are written next,
// then each property set followed by that set's fields, all in list order.
void WriteEntity(IfcDataInterface& ifc, const TXString& type, const IfcEntityMapping& entity) {
    ifc.AddTypeEntity(type, entity.entity, entity.entityFlag, static_cast<int16_t>(entity.entityOption));
    // This is read after AddTypeEntity, so an entity that already existed lists the fields the
    // host holds for it.
    const std::vector<TXString> existing = ExistingFields(ifc, type, entity.entity);
    for (const IfcFieldMapping& field : entity.fields) WriteField(ifc, type, entity.entity, existing, field, {});
    for (const IfcPsetMapping& set : entity.propertySets) {
        ifc.AddEntityPset(type, entity.entity, set.propertySet, true, set.psetText);
        for (const IfcFieldMapping& field : set.fields)
            WriteField(ifc, type, entity.entity, existing, field, set.propertySet);
    }
}

}  // namespace

void SetIfcDataMapping(int32_t& mode, const TXString& mappingSet, const IfcMappingList& mappings,
                       bool replaceExisting) {
    // Without the interface the call returns at once: no mode is set, nothing is written and no
    // alert is shown.
    const RVFC::RVCOMPtr<IfcDataInterface> held(IfcDataInterface::kID);
    if (!held) return;
    IfcDataInterface* const ifc = held.get();
    // This is tested before SetMode and before any clearing, so the answer reflects the document
    // as it was found.
    const bool known = SetKnown(*ifc, mappingSet);
    ifc->SetMode(mode);
    // Example: with replaceExisting false and a known set, the host's entities stay and the list's
    // entities are added beside them. With an unknown set the list's types are cleared all the
    // same.
    if (replaceExisting || !known) ClearMappedTypes(*ifc, mappings);
    for (const IfcObjectMapping& type : mappings) {
        // A type the host refuses is passed over with all it holds.
        if (ifc->SetTypeMapping(type.objectType, type.objectFlag, type.entityFormula) != kDone) continue;
        for (const IfcEntityMapping& entity : type.entities) WriteEntity(*ifc, type.objectType, entity);
    }
    // This alert shows even when types were refused or fields were rejected.
    gSDK->ShowInformationAlert(TXString::LoadLocalized("Global", "Alert_DefaultDataMapping_Title"),
                               TXString::LoadLocalized("Global", "Alert_DefaultDataMapping_Advice"), 0);
    // The set is applied last, after every type has been written.
    ifc->ApplyMappingSet(mappingSet, TXString(), true);
}

}  // namespace Norvaskel
