#pragma once
// The host's IFC data of document objects: each object may carry IFC
// entities, the first its main entity, each with named property values.
// Every query makes a new object, which the host deletes when its last
// reference is released. Entity names compare without regard to case.
//
// The same interface keeps the document's IFC type mappings: per object type
// (a universal name), the entities it is exported as, each with its fields,
// property sets and the formula that fills each field, under the name of a
// mapping set. Type, entity, field and set names compare without regard to
// case. A formula is a fixed text, a field reference in brackets
// ("[Object.Name]"), a text in single quotes (a quote inside doubled) or an
// expression of these; the host refuses one whose quotes, brackets or
// parentheses do not close.
#include <cstdint>
#include <vector>

#include "RVCOM.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

class IfcDataInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E2B50992-BE66-46A8-AA5E-48756374B462}");
    // The flag of Clear that also forgets the values the user typed.
    static constexpr int16_t kClearAll = 1;

    // Every operation answers 0 on success, non-zero for no object or no such
    // entity.
    // Removes every entity of the object; kClearAll also forgets the values
    // the user typed, which is all the stand-in keeps.
    virtual int32_t Clear(RVHandle object, int16_t flag) = 0;
    // The main entity; empty (and non-zero) when the object carries none.
    virtual int32_t GetEntity(RVHandle object, TXString& entity) = 0;
    // Makes `entity` the main entity, without properties.
    virtual int32_t SetEntity(RVHandle object, const TXString& entity) = 0;
    // A property of the main entity; non-zero when there is no main entity.
    virtual int32_t SetProperty(RVHandle object, const TXString& property, const TXString& value) = 0;
    virtual int32_t GetEntityCount(RVHandle object, int16_t& count) = 0;
    // The entity at `index`, from 0.
    virtual int32_t GetEntityName(RVHandle object, int16_t index, TXString& entity) = 0;
    // Appends an entity; non-zero when the object carries one of that name.
    virtual int32_t AddEntity(RVHandle object, const TXString& entity) = 0;
    virtual int32_t SetEntityProperty(RVHandle object, const TXString& entity, const TXString& property,
                                      const TXString& value) = 0;
    virtual int32_t GetEntityProperty(RVHandle object, const TXString& entity, const TXString& property,
                                      TXString& value) = 0;
    // The names of the entities the host's IFC schema offers, in its order.
    virtual int32_t ListEntityNames(std::vector<TXString>& names) = 0;

    // ---- Type mappings. 0 is success, as above. ----
    // 0 when the document's mappings are those of the set `name`; an empty
    // name answers 0 for a document whose mappings belong to no named set.
    virtual int32_t CheckMappingSet(const TXString& name) = 0;
    virtual void SetMode(int32_t mode) = 0;
    virtual int32_t GetMappedTypeCount(uint64_t& count) = 0;
    // The mapped type at `index` (from 0) and its entity formula.
    virtual int32_t GetMappedType(uint64_t index, TXString& type, TXString& entityFormula) = 0;
    // `count` is left as it was when the type is not mapped.
    virtual int32_t GetTypeEntityCount(const TXString& type, int16_t& count) = 0;
    virtual int32_t GetTypeEntity(int16_t index, const TXString& type, TXString& entity) = 0;
    virtual int32_t RemoveTypeEntity(const TXString& type, const TXString& entity) = 0;
    // Maps an object type the host knows, keeping its entities; refused for
    // a type no module declared.
    virtual int32_t SetTypeMapping(const TXString& type, bool flag, const TXString& entityFormula) = 0;
    // Adds an entity to a mapped type; refused when the type already has it.
    virtual int32_t AddTypeEntity(const TXString& type, const TXString& entity, bool flag, int16_t number) = 0;
    // The fields of a type's entity; `count` is left as it was when the type
    // does not have the entity.
    virtual int32_t GetEntityFieldCount(const TXString& type, const TXString& entity, int16_t& count,
                                        const TXString& text) = 0;
    virtual int32_t GetEntityField(const TXString& type, const TXString& entity, int16_t index, TXString& field,
                                   const TXString& text) = 0;
    // Adds a field to a type's entity; refused when the entity has one of
    // that name.
    virtual int32_t AddEntityField(const TXString& type, const TXString& entity, const TXString& field, int16_t& kind,
                                   bool flag1, bool flag2, bool flag3, const TXString& text) = 0;
    // The formula of a field of the entity (`propertySet` empty) or of one
    // of its property sets; refused when the entity lacks the field or the
    // set, or the formula does not close.
    virtual int32_t SetFieldMapping(const TXString& type, const TXString& entity, const TXString& field,
                                    const TXString& formula, const TXString& propertySet) = 0;
    virtual int32_t AddEntityPset(const TXString& type, const TXString& entity, const TXString& propertySet, bool flag,
                                  const TXString& text) = 0;
    // Makes `name` the set the document's mappings belong to.
    virtual int32_t ApplyMappingSet(const TXString& name, const TXString& text, bool flag) = 0;
};
