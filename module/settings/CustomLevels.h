#pragma once
// Custom levels: named reference heights of the document. Objects keep the
// index of their level in a parameter and follow the level's offset.
//
// Kept in the record format "CustomLevels" as two fields per level, whose
// defaults hold the values: a text field named by the index (the name) and a
// real field named index + "_OFFSET". A removed level keeps its fields with
// an empty name, so indices are never given again.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "rvfc/RVParam.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

struct CustomLevel {
    int32_t Index = -1;  // from 1; -1 = none
    TXString Name;
    double Offset = 0.0;  // height in the length unit of object coordinates

    bool IsValid() const { return Index != -1 && !Name.IsEmpty(); }
    // Higher levels first.
    friend bool operator<(const CustomLevel& a, const CustomLevel& b) { return a.Offset > b.Offset; }

    // Writes name and offset into the fields of this level's index; false when
    // the document has no level of that index or a value was not taken.
    bool Update() const;
    // Empties the level: it leaves the lists, its index stays taken.
    bool Clear();
};

// The levels' format, made empty when missing.
RVHandle GetCustomLevelsFormat();
// Every valid level, highest first.
std::vector<CustomLevel> LoadCustomLevels();
// The valid level of that index; a default level when none.
CustomLevel FindCustomLevel(int32_t index);
// Appends the level under the next index, which is written into `level`;
// false when its fields could not be added.
bool AddCustomLevel(CustomLevel& level);
// Moves a parametric object to the height of the level its parameter names;
// a parameter naming a removed level is reset to "-1".
void ApplyCustomLevel(RVHandle object, const RVFC::RVParam<TXString>& param);

}  // namespace Norvaskel
