/*
 * Walked by DeclareExtendedProperties like the component table, but with no mode entry first, so
 * declaring it leaves the host's extended-properties setting as it is. Every entry is a flag or
 * byte sent in listed order, and changes of the same id replace or drop single entries.
 */
#pragma once
// The extended properties the connectors declare, in the order the host is
// told them; the segment labels declare them too, after three of their own.
#include "shared/ExtendedProperties.h"

namespace Norvaskel {

// Unlike the component table, this one has no k1 or k57 entry but adds k32, k46 and k53 to k55.
// Several shared ids take other values here, such as k10 with byte 3 against byte 0 there.
inline constexpr ExtendedProperty kConnectorExtendedProperties[] = {
    Flag(RVExtendedProperty::k2, false),  Byte(RVExtendedProperty::k3, 0),      Flag(RVExtendedProperty::k4, false),
    Flag(RVExtendedProperty::k5, false),  Flag(RVExtendedProperty::k6, false),  Flag(RVExtendedProperty::k7, true),
    Flag(RVExtendedProperty::k8, false),  Flag(RVExtendedProperty::k9, false),  Byte(RVExtendedProperty::k10, 3),
    Byte(RVExtendedProperty::k11, 8),     Flag(RVExtendedProperty::k14, false), Flag(RVExtendedProperty::k15, false),
    Flag(RVExtendedProperty::k17, true),  Flag(RVExtendedProperty::k18, false), Flag(RVExtendedProperty::k19, false),
    Flag(RVExtendedProperty::k20, false), Flag(RVExtendedProperty::k21, false), Flag(RVExtendedProperty::k22, false),
    Flag(RVExtendedProperty::k23, false), Byte(RVExtendedProperty::k24, 3),     Flag(RVExtendedProperty::k25, true),
    Flag(RVExtendedProperty::k26, false), Flag(RVExtendedProperty::k27, false), Flag(RVExtendedProperty::k28, false),
    Flag(RVExtendedProperty::k29, false), Flag(RVExtendedProperty::k30, false), Flag(RVExtendedProperty::k31, false),
    Byte(RVExtendedProperty::k32, 0),     Flag(RVExtendedProperty::k35, false), Flag(RVExtendedProperty::k36, false),
    Flag(RVExtendedProperty::k38, false), Flag(RVExtendedProperty::k39, false), Flag(RVExtendedProperty::k40, true),
    Flag(RVExtendedProperty::k41, false), Flag(RVExtendedProperty::k42, false), Flag(RVExtendedProperty::k44, true),
    Flag(RVExtendedProperty::k45, false), Byte(RVExtendedProperty::k46, 1),     Flag(RVExtendedProperty::k47, false),
    Flag(RVExtendedProperty::k53, true),  Flag(RVExtendedProperty::k54, true),  Flag(RVExtendedProperty::k55, true),
    Byte(RVExtendedProperty::k81, 2),
};

}  // namespace Norvaskel
