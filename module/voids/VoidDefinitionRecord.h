#pragma once
// One void definition: which objects of the drawing act as hosts or colliders
// of voids, and the discipline of the voids they cause. VoidCriteriaCollector
// selects objects by objectType, objectName, fieldName, value and recordName.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

// A new identifier text for a definition or a document; empty while no host
// is connected.
TXString NewVoidIdentifier();

struct VoidDefinitionRecord {
    // For records about to be read from the store: no identifier is made.
    struct NoIdentifier {};
    static constexpr NoIdentifier kNoIdentifier{};

    VoidDefinitionRecord() : identifier(NewVoidIdentifier()) {}
    explicit VoidDefinitionRecord(NoIdentifier /*unused*/) {}

    TXString name;            // unique among the definitions, ignoring case
    TXString identifier;      // mappings refer to definitions by it
    int16_t byScript = 0;     // 1: objects are chosen by a script (the definition dialog's concern)
    int16_t objectType = -1;  // host type code a matching object has
    TXString scriptName;      // the script of a by-script definition
    TXString objectName;      // universal name of a parametric object; "Wall" for walls
    TXString value;           // what the tested field must hold
    TXString fieldName;       // parameter or record field to test; with `value`, no test when either is empty
    TXString recordName;      // record format holding the field; empty: the object's parameter record
    int16_t discipline = 0;   // void discipline code of the voids that such objects cause
};

}  // namespace Norvaskel
