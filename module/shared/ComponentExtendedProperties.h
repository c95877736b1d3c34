/*
 * Passed as the table to DeclareExtendedProperties. Its first entry sets the host's declaration
 * mode, and then each flag and byte entry is sent for the object code in the order listed. A
 * variant passes its differing entries as changes of the same id, or Omitted(id) to drop one.
 */
#pragma once
// The extended properties the duct, pipe and cable-carrier components declare;
// the insulation and lining objects and the placeholders declare them too,
// with their own changes.
#include "shared/ExtendedProperties.h"

namespace Norvaskel {

// Ids run upward, except that the k81 byte comes before the k57 flag. Changes are matched by id,
// not position, so reordering leaves variants intact but changes the order the host is told them.
inline constexpr ExtendedProperty kComponentExtendedProperties[] = {
    kSetExtendedPropertiesMode,           Byte(RVExtendedProperty::k1, 2),      Flag(RVExtendedProperty::k2, false),
    Byte(RVExtendedProperty::k3, 3),      Flag(RVExtendedProperty::k4, false),  Flag(RVExtendedProperty::k5, false),
    Flag(RVExtendedProperty::k6, false),  Flag(RVExtendedProperty::k7, true),   Flag(RVExtendedProperty::k8, false),
    Flag(RVExtendedProperty::k9, true),   Byte(RVExtendedProperty::k10, 0),     Byte(RVExtendedProperty::k11, 8),
    Flag(RVExtendedProperty::k14, true),  Flag(RVExtendedProperty::k15, false), Flag(RVExtendedProperty::k17, true),
    Flag(RVExtendedProperty::k18, true),  Flag(RVExtendedProperty::k19, true),  Flag(RVExtendedProperty::k20, true),
    Flag(RVExtendedProperty::k21, true),  Flag(RVExtendedProperty::k22, false), Flag(RVExtendedProperty::k23, false),
    Byte(RVExtendedProperty::k24, 3),     Flag(RVExtendedProperty::k25, true),  Flag(RVExtendedProperty::k26, false),
    Flag(RVExtendedProperty::k27, false), Flag(RVExtendedProperty::k28, false), Flag(RVExtendedProperty::k29, false),
    Flag(RVExtendedProperty::k30, false), Flag(RVExtendedProperty::k31, false), Flag(RVExtendedProperty::k35, false),
    Flag(RVExtendedProperty::k36, false), Flag(RVExtendedProperty::k38, false), Flag(RVExtendedProperty::k39, true),
    Flag(RVExtendedProperty::k40, false), Flag(RVExtendedProperty::k41, true),  Flag(RVExtendedProperty::k42, false),
    Flag(RVExtendedProperty::k44, true),  Flag(RVExtendedProperty::k45, false), Flag(RVExtendedProperty::k47, true),
    Byte(RVExtendedProperty::k81, 2),     Flag(RVExtendedProperty::k57, true),
};

}  // namespace Norvaskel
