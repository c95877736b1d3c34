#pragma once
// What the host learned from a module's registrations, as rvhost lists it.
#include <string>
#include <vector>

#include "RVGUID.h"

namespace StandIn {

class ComponentRegistry;

struct RegistrationRow {
    size_t position = 0;  // from 1, in registration order
    std::string kind;     // "extension" or "interface"
    std::string group;    // the group's name, "-" for plain interfaces
    RVGUID id;
    std::string universalName;  // extensions only
    int32_t version = 0;        // extensions only
};

// Extensions are created once to ask their universal name and version.
std::vector<RegistrationRow> ListRegistrations(ComponentRegistry& registry);
std::string FormatRegistrationRow(const RegistrationRow& row);
// Name of a known host group, or its identifier.
std::string GroupName(const RVGUID& group);

}  // namespace StandIn
