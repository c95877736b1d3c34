#include "HostRegistrationListing.h"

#include <array>
#include <cstdio>
#include <utility>

#include "ComponentRegistry.h"
#include "IExtension.h"

namespace StandIn {
namespace {

struct KnownGroup {
    RVGUID id;
    const char* name;
    bool extensions;  // members are IExtension objects
};

constexpr std::array<KnownGroup, 10> kGroups{{
    {RVExtensionGroup::kMenus, "menus", true},
    {RVExtensionGroup::kTools, "tools", true},
    {RVExtensionGroup::kObjects, "objects", true},
    {RVExtensionGroup::kScriptLibrary, "script library", true},
    {RVExtensionGroup::kUpdateSupports, "update supports", false},
    {RVExtensionGroup::kSystemTests, "system tests", false},
    {RVGUID::Parse("{AEE5BECB-12C0-4320-9F8A-94A24FAA779D}"), "friction-factor methods", false},
    {RVGUID::Parse("{DB72D9EF-5387-4C7B-954C-9C8544B76157}"), "dimensioning criteria", false},
    {RVGUID::Parse("{89C9D617-E3B5-41E0-8465-C4DDD9D5B9F6}"), "transfer", false},
    {RVGUID::Parse("{1E814703-8167-4810-B92F-6FE191B9F57C}"), "void types", false},
}};

const KnownGroup* FindGroup(const RVGUID& id) {
    for (const KnownGroup& group : kGroups)
        if (group.id == id) return &group;
    return nullptr;
}

}  // namespace

std::string GroupName(const RVGUID& group) {
    const KnownGroup* known = FindGroup(group);
    return known ? known->name : group.ToString();
}

std::vector<RegistrationRow> ListRegistrations(ComponentRegistry& registry) {
    std::vector<RegistrationRow> rows;
    // Copy: creating objects calls back into the module.
    const std::vector<ComponentRegistry::Registration> registrations = registry.Registrations();
    for (const auto& registration : registrations) {
        RegistrationRow row;
        row.position = rows.size() + 1;
        row.id = registration.id;
        row.group = registration.group ? GroupName(*registration.group) : "-";
        const KnownGroup* group = registration.group ? FindGroup(*registration.group) : nullptr;
        row.kind = group && group->extensions ? "extension" : "interface";
        if (group && group->extensions) {
            IRVUnknown* object = nullptr;
            if (registry.QueryInterface(registration.id, &object) == 0 && object) {
                auto* extension = static_cast<IExtension*>(object);
                row.universalName = extension->GetUniversalName().str();
                row.version = extension->GetVersion();
                registry.ReleaseInterface(object);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string FormatRegistrationRow(const RegistrationRow& row) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%3zu", row.position);
    std::string line = std::string(prefix) + "  " + row.kind + "  " + row.group + "  " + row.id.ToString();
    if (row.kind == "extension") line += "  \"" + row.universalName + "\"  " + std::to_string(row.version);
    return line;
}

}  // namespace StandIn
