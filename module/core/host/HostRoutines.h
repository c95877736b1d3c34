#pragma once
// Links between objects made through the host, resources imported by name,
// host tools started by name and worksheet rows written.
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// Links `associated` to `object` for the host, or takes the link away.
void AddObjectAssociation(RVHandle object, RVHandle associated);
void RemoveObjectAssociation(RVHandle object, RVHandle associated);
// The same link with the associated object passed as a 64-bit value, the
// form in which the host also takes an object.
void AddObjectAssociationValue(RVHandle object, int64_t value);

// Imports into the active document the first resource of the list of that
// type whose name equals `name` without regard to case; at most one.
void ImportResourceByName(int16_t resourceType, int32_t folder, const TXString& filter, const TXString& name);

// Makes the host tool of that universal name the current tool; true when the
// host reported success.
bool RunToolByName(const TXString& toolName);

// Writes the text or formula into column 0 of the row (from 0).
void SetWorksheetRowText(RVHandle worksheet, int32_t row, const TXString& text);

}  // namespace Norvaskel
