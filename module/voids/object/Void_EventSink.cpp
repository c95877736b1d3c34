/*
 * Implements the void's event sink. Recalculation is handed to the void wrapper built over the
 * sink's current object, extended properties are declared from one fixed table when the host asks,
 * and state changes are accepted without action.
 */
#include "voids/object/Void_EventSink.h"

#include "shared/ExtendedProperties.h"
#include "voids/RVVoidObj.h"

namespace Norvaskel {
namespace {

// Flag entries set a true or false value and Byte entries a small number. The list is declared
// whole, in this order, with the mode entry between the others.
constexpr ExtendedProperty kExtendedProperties[] = {
    Flag(RVExtendedProperty::k7, false),  Flag(RVExtendedProperty::k30, false), Byte(RVExtendedProperty::k1, 1),
    Byte(RVExtendedProperty::k24, 0),     Flag(RVExtendedProperty::k8, false),  Flag(RVExtendedProperty::k12, false),
    Flag(RVExtendedProperty::k17, false), kSetExtendedPropertiesMode,           Flag(RVExtendedProperty::k18, true),
    Flag(RVExtendedProperty::k19, true),  Flag(RVExtendedProperty::k40, false), Flag(RVExtendedProperty::k45, false),
    Flag(RVExtendedProperty::k50, false), Byte(RVExtendedProperty::k81, 2),
};

}  // namespace

// The wrapper's result is returned unchanged as the sink's status.
int32_t Void_EventSink::OnRecalculate() { return RVFC::RVObjects::RVVoidObj(GetObject()).Recalculate(); }

int32_t Void_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    // The table is declared for whatever object code the host passes. The method always returns 0,
    // whatever the declaration did.
    DeclareExtendedProperties(objectCodeId, kExtendedProperties);
    return 0;
}

// Every state change is ignored and answered with 0.
int32_t Void_EventSink::OnObjectStateChange(const RVObjectStateEvent& /*event*/) { return 0; }

}  // namespace Norvaskel
