/*
 * Sorts host field type codes into the four ways the module keeps a value: integer, boolean, real
 * or text.
 */
#include "core/records/FieldValueClass.h"

#include "sdk/SDKRecords.h"

namespace Norvaskel {

std::optional<FieldValueClass> FieldValueClassOf(int32_t fieldType) {
    switch (fieldType) {
        case RVFieldType::kInteger:
            return FieldValueClass::kInteger;
        case RVFieldType::kBoolean:
            return FieldValueClass::kBoolean;
        // Every measured quantity is kept as a plain real, whether length, coordinate, angle, area
        // or volume.
        case RVFieldType::kReal:
        case RVFieldType::kLength:
        case RVFieldType::kXCoordinate:
        case RVFieldType::kYCoordinate:
        case RVFieldType::kAngle:
        case RVFieldType::kArea:
        case RVFieldType::kVolume:
            return FieldValueClass::kReal;
        // Popup, radio, class and layer fields are kept as text, just like plain and hidden text
        // fields.
        case RVFieldType::kText:
        case RVFieldType::kPopup:
        case RVFieldType::kRadio:
        case RVFieldType::kHiddenText:
        case RVFieldType::kClass:
        case RVFieldType::kLayer:
            return FieldValueClass::kText;
        // Any other code gives none.
        default:
            return std::nullopt;
    }
}

}  // namespace Norvaskel
