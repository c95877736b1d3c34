#pragma once
// How the object types' event sinks declare their extended properties to the
// host: each sink lists them as a table, in the order the host is told them,
// and one function walks the table.
#include <cstdint>
#include <span>

#include "HostExtensionServices.h"

namespace Norvaskel {

// One step of a declaration: a flag or a one-byte value of an extended
// property (an RVExtendedProperty id), the setting of the host's declaration
// mode where it stands, or, among the changes to a table, a property left out.
struct ExtendedProperty {
    enum class Kind : uint8_t { kFlag, kByte, kMode, kOmitted };
    Kind kind = Kind::kOmitted;
    int32_t id = 0;
    uint8_t value = 0;
};

constexpr ExtendedProperty Flag(int32_t id, bool value) {
    return {ExtendedProperty::Kind::kFlag, id, static_cast<uint8_t>(value ? 1 : 0)};
}
constexpr ExtendedProperty Byte(int32_t id, uint8_t value) { return {ExtendedProperty::Kind::kByte, id, value}; }
constexpr ExtendedProperty Omitted(int32_t id) { return {ExtendedProperty::Kind::kOmitted, id, 0}; }
// Sets RVHostSetting::kExtendedProperties to the declaring mode; a host without
// the extended-properties interface gets the mode all the same.
inline constexpr ExtendedProperty kSetExtendedPropertiesMode{ExtendedProperty::Kind::kMode, 0, 0};

// Declares the table for the object code the host handed the sink. An entry of
// `changes` takes the place of the table's entry of the same id, so a variant
// of a shared table is written as its differences.
void DeclareExtendedProperties(int32_t objectCode, std::span<const ExtendedProperty> table,
                               std::span<const ExtendedProperty> changes = {});

}  // namespace Norvaskel
