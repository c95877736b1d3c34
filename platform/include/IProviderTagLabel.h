#pragma once
// The interface through which a tag label reads the fields of the object it
// annotates: the object kind's extension offers it, bound to one object at a
// time.
#include <cstdint>

#include "IEventSink.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Irrigation::Data {

class IProviderTagLabel : public IEventSink {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{427B9DEC-01CD-431A-8A77-5AA487E4855A}");

    virtual void AttachObject(RVHandle object) = 0;
    // Host object type code of the objects served.
    virtual uint8_t GetObjectType() = 0;
    // Universal name of the bound object; empty when none is bound.
    virtual TXString GetObjectName() = 0;
    virtual uint64_t GetFieldCount() = 0;
    virtual TXString GetFieldName(uint64_t field) = 0;
    virtual TXString GetFieldDisplayName(uint64_t field) = 0;
    // The parameter's value as the tag shows it, with or without unit marks.
    virtual TXString FormatFieldValue(const TXString& parameter, uint8_t withUnitMarks) = 0;
};

}  // namespace Irrigation::Data
