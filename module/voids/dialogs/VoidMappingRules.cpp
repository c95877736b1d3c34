/*
 * Implements the mapping rules. Every name and identifier comparison ignores letter case, through
 * three local helpers for lookup and removal.
 */
#include "voids/dialogs/VoidMappingRules.h"

#include <algorithm>

namespace Norvaskel {
namespace {

bool HasDefinitionNamed(const std::vector<VoidDefinitionRecord>& definitions, const TXString& name) {
    return std::any_of(definitions.begin(), definitions.end(),
                       [&](const VoidDefinitionRecord& d) { return d.name.EqualNoCase(name); });
}

void RemoveIdentifier(std::vector<TXString>& identifiers, const TXString& identifier) {
    std::erase_if(identifiers, [&](const TXString& id) { return id.EqualNoCase(identifier); });
}

bool Contains(const std::vector<TXString>& identifiers, const TXString& identifier) {
    return std::any_of(identifiers.begin(), identifiers.end(),
                       [&](const TXString& id) { return id.EqualNoCase(identifier); });
}

}  // namespace

TXString DuplicateDefinitionName(const TXString& name, const std::vector<VoidDefinitionRecord>& definitions) {
    if (!HasDefinitionNamed(definitions, name)) return name;
    // One more candidate than there are definitions is always free.
    for (size_t n = 1;; ++n) {
        // Example: with "Duct" and "duct-1" present, "Duct" and "Duct-1" are both taken, so
        // "Duct-2" is returned.
        TXString candidate = name + "-" + TXString::FromInteger(static_cast<int64_t>(n));
        if (!HasDefinitionNamed(definitions, candidate)) return candidate;
    }
}

bool IsDuplicateDefinitionName(const TXString& presentName, const TXString& newName,
                               const std::vector<VoidDefinitionRecord>& definitions) {
    // Example: renaming "Duct" to "DUCT" is not a duplicate although "Duct" itself is in the list;
    // renaming it to "Pipe" when "pipe" exists is.
    return !newName.EqualNoCase(presentName) && HasDefinitionNamed(definitions, newName);
}

void SetVoidRole(VoidMappingRecord& mapping, const TXString& identifier, VoidRole role) {
    // Removing from both lists first means role None only removes it, and setting the same role
    // twice leaves one entry.
    RemoveIdentifier(mapping.hostDefinitions, identifier);
    RemoveIdentifier(mapping.colliderDefinitions, identifier);
    if (role == VoidRole::Host) mapping.hostDefinitions.push_back(identifier);
    if (role == VoidRole::Collider) mapping.colliderDefinitions.push_back(identifier);
}

VoidRole GetVoidRole(const std::vector<VoidMappingRecord>& mappings, const TXString& mappingName,
                     const TXString& identifier) {
    bool collider = false;
    // Every mapping with a matching name is checked. A host entry in any of them returns Host at
    // once, while a collider entry is only remembered. Example: two mappings "A", the first
    // listing the id as collider and the second as host, give Host.
    for (const VoidMappingRecord& mapping : mappings) {
        if (!mapping.name.EqualNoCase(mappingName)) continue;
        if (Contains(mapping.hostDefinitions, identifier)) return VoidRole::Host;
        collider = collider || Contains(mapping.colliderDefinitions, identifier);
    }
    return collider ? VoidRole::Collider : VoidRole::None;
}

void SortDefinitionsByName(std::vector<VoidDefinitionRecord>& definitions) {
    // Stable, so names equal apart from letter case keep their previous relative order.
    std::stable_sort(
        definitions.begin(), definitions.end(),
        [](const VoidDefinitionRecord& a, const VoidDefinitionRecord& b) { return a.name.LessNoCase(b.name); });
}

void SortMappingsByName(std::vector<VoidMappingRecord>& mappings) {
    std::stable_sort(mappings.begin(), mappings.end(),
                     [](const VoidMappingRecord& a, const VoidMappingRecord& b) { return a.name.LessNoCase(b.name); });
}

bool HasMappingNamed(const std::vector<VoidMappingRecord>& mappings, const TXString& name) {
    return std::any_of(mappings.begin(), mappings.end(),
                       [&](const VoidMappingRecord& m) { return m.name.EqualNoCase(name); });
}

}  // namespace Norvaskel
