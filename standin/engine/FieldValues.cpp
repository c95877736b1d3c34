/*
 * Looks up a field value by id in the sorted array, inserting an empty value where it belongs.
 */
#include "FieldValues.h"

namespace StandIn {

// Calls Write() even when the field already exists, so code that only reads should use find
// instead.
Value& FieldValues::operator[](uint32_t id) {
    Entries& entries = m_entries.Write();
    // Fast path: an id above the last one is appended without searching.
    if (entries.empty() || entries.back().first < id) return entries.emplace_back(id, Value()).second;
    const auto at = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const Entry& entry, uint32_t key) { return entry.first < key; });
    if (at != entries.end() && at->first == id) return at->second;
    // Inserting at the lower bound keeps the ids ascending and unique.
    return entries.emplace(at, id, Value())->second;
}

}  // namespace StandIn
