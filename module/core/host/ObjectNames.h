#pragma once
// Names and identities of document objects. Objects that others must find
// again get a name: a new sequential UUID in upper-case hexadecimal, grouped
// 8-4-4-4-12 and enclosed in braces (38 characters).
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// A new name of that form, from the operating system's sequential generator.
TXString NewObjectUUIDName();

// The object's name; an unnamed object is given a new UUID name first. Empty
// for no object, or when the host refused the name.
TXString EnsureObjectName(RVHandle object);
// As EnsureObjectName; sets `named` (never clears it) when it gave a name.
TXString EnsureObjectNameReport(RVHandle object, bool& named);

// The object's document-wide internal index from the host's internal-index
// interface; 0, which names no object, when there is no object or no
// interface.
int32_t GetObjectInternalIndex(RVHandle object);

// The segment label that belongs to the object of that name: the object
// named after it with "LABEL" appended, provided it is an "NK_MEPLabel" whose
// "__OnID" holds that name. A user's own object that happens to bear the name
// is no label: the label then stands unnamed and is found by its "__OnID".
// Null without such a label, and for an empty name.
RVHandle FindCompanionLabel(const TXString& objectName);

}  // namespace Norvaskel
