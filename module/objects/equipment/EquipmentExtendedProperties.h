#pragma once
// The extended properties the equipment object types declare, in the order
// the host is told them; the electrical devices declare them too, with their
// own changes (ElectricalDevice_EventSink.cpp). Of the two properties before
// the last two, equipment declares 50 and the devices 9.
#include "shared/ExtendedProperties.h"

namespace Norvaskel {

inline constexpr ExtendedProperty kEquipmentExtendedProperties[] = {
    kSetExtendedPropertiesMode,           Flag(RVExtendedProperty::k49, true),  Flag(RVExtendedProperty::k54, false),
    Flag(RVExtendedProperty::k55, false), Byte(RVExtendedProperty::k1, 1),      Flag(RVExtendedProperty::k2, false),
    Byte(RVExtendedProperty::k3, 0),      Flag(RVExtendedProperty::k4, false),  Flag(RVExtendedProperty::k5, false),
    Flag(RVExtendedProperty::k6, false),  Flag(RVExtendedProperty::k7, true),   Flag(RVExtendedProperty::k8, true),
    Byte(RVExtendedProperty::k10, 0),     Byte(RVExtendedProperty::k11, 8),     Flag(RVExtendedProperty::k12, true),
    Flag(RVExtendedProperty::k14, false), Flag(RVExtendedProperty::k15, false), Flag(RVExtendedProperty::k17, true),
    Flag(RVExtendedProperty::k18, true),  Flag(RVExtendedProperty::k19, true),  Flag(RVExtendedProperty::k20, true),
    Flag(RVExtendedProperty::k21, false), Flag(RVExtendedProperty::k22, false), Flag(RVExtendedProperty::k23, false),
    Byte(RVExtendedProperty::k24, 3),     Flag(RVExtendedProperty::k25, true),  Flag(RVExtendedProperty::k26, false),
    Flag(RVExtendedProperty::k27, false), Flag(RVExtendedProperty::k28, false), Flag(RVExtendedProperty::k29, false),
    Flag(RVExtendedProperty::k30, false), Flag(RVExtendedProperty::k31, false), Byte(RVExtendedProperty::k32, 2),
    Flag(RVExtendedProperty::k35, false), Flag(RVExtendedProperty::k36, false), Flag(RVExtendedProperty::k38, false),
    Flag(RVExtendedProperty::k39, false), Flag(RVExtendedProperty::k40, true),  Flag(RVExtendedProperty::k41, false),
    Flag(RVExtendedProperty::k42, false), Flag(RVExtendedProperty::k44, true),  Flag(RVExtendedProperty::k45, false),
    Flag(RVExtendedProperty::k50, true),  Omitted(RVExtendedProperty::k9),      Flag(RVExtendedProperty::k53, true),
    Byte(RVExtendedProperty::k81, 2),
};

}  // namespace Norvaskel
