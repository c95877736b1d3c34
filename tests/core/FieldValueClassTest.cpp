#include <gtest/gtest.h>

#include "core/records/FieldValueClass.h"

using Norvaskel::FieldValueClass;
using Norvaskel::FieldValueClassOf;

namespace field_value_class_tests {

// Every code from below the worksheet's own (-2 function, -1 none) to past
// the host's last field kind: the numeric kinds by their storage, the texts
// and choices as text, every other code as none.
TEST(FieldValueClass, EachHostFieldTypeIsKeptByItsStorage) {
    constexpr auto kNone = std::nullopt;
    const std::optional<FieldValueClass> expected[] = {
        kNone,                      // -3
        kNone,                      // -2
        kNone,                      // -1
        kNone,                      // 0
        FieldValueClass::kInteger,  // 1
        FieldValueClass::kBoolean,  // 2
        FieldValueClass::kReal,     // 3
        FieldValueClass::kText,     // 4
        kNone,                      // 5
        kNone,                      // 6
        FieldValueClass::kReal,     // 7 length
        FieldValueClass::kText,     // 8 pop-up
        FieldValueClass::kText,     // 9 radio
        FieldValueClass::kReal,     // 10 x coordinate
        FieldValueClass::kReal,     // 11 y coordinate
        kNone,                      // 12
        kNone,                      // 13
        FieldValueClass::kText,     // 14
        kNone,                      // 15
        kNone,                      // 16
        kNone,                      // 17
        FieldValueClass::kText,     // 18 class
        FieldValueClass::kText,     // 19 layer
        FieldValueClass::kReal,     // 20 angle
        FieldValueClass::kReal,     // 21 area
        FieldValueClass::kReal,     // 22 volume
        kNone,                      // 23
        kNone,                      // 24
        kNone,                      // 25
        kNone,                      // 26
        kNone,                      // 27
        kNone,                      // 28
        kNone,                      // 29
        kNone,                      // 30
        kNone,                      // 31
    };
    int32_t code = -3;
    for (const std::optional<FieldValueClass>& want : expected) {
        EXPECT_EQ(FieldValueClassOf(code), want) << code;
        ++code;
    }
}

}  // namespace field_value_class_tests
