/*
 * Answers the array object's recalculation by updating it through RVArrayObj. It declares the
 * type's extended properties from the fixed table, passed whole so that the table's order reaches
 * the host.
 */
#include "objects/array/ArrayObject_EventSink.h"

#include "objects/array/RVArrayObj.h"
#include "shared/ExtendedProperties.h"

namespace Norvaskel {
namespace {

using namespace RVExtendedProperty;

// In the order the host is told them.
constexpr ExtendedProperty kProperties[] = {
    Byte(k81, 2),     Flag(k30, false),           Byte(k1, 1),     Byte(k24, 0),     Flag(k8, true),   Flag(k12, true),
    Flag(k17, false), kSetExtendedPropertiesMode, Flag(k18, true), Flag(k19, false), Flag(k40, false), Flag(k45, false),
    Flag(k50, true),
};

}  // namespace

int32_t ArrayObject_EventSink::OnRecalculate() {
    RVArrayObj array(GetObject());
    // The update's result goes back to the host unchanged as the recalculation's answer.
    return array.Update();
}

int32_t ArrayObject_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kProperties);
    return RVExtendedPropertiesAnswer::kDeclared;
}

}  // namespace Norvaskel
