#pragma once
// One field mapping of a tag label. The module stores and copies it as it is;
// the tag label objects give the fields their meaning.
#include <cstdint>

#include "TXString.h"

namespace Irrigation::Data {

struct TagFieldAssociation {
    int16_t kind = 2;
    TXString text1;
    TXString text2;
    TXString text3;
    bool flag1 = true;
    bool flag2 = false;
    TXString text4;
    TXString text5;

    friend bool operator==(const TagFieldAssociation&, const TagFieldAssociation&) = default;
};

}  // namespace Irrigation::Data
