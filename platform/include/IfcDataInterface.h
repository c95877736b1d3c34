#pragma once
// The host's IFC data of document objects: each object may carry IFC
// entities, the first its main entity, each with named property values.
// Every query makes a new object, which the host deletes when its last
// reference is released. Entity names compare without regard to case.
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
};
