#pragma once
// A record's values by field id, in one array ascending by id. Every undo
// snapshot of an object copies its records, and most records a step records
// are never written in it (a parametric object's parameters, when only a
// record beside them changes): copies share the array until one is written.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "CopyOnWrite.h"
#include "FieldValue.h"

namespace StandIn {

class FieldValues {
public:
    using Entry = std::pair<uint32_t, Value>;
    using Entries = std::vector<Entry>;
    using const_iterator = Entries::const_iterator;

    const_iterator begin() const { return m_entries.Read().begin(); }
    const_iterator end() const { return m_entries.Read().end(); }
    size_t size() const { return m_entries.Read().size(); }
    void clear() { m_entries.Reset(); }
    void reserve(size_t count) { m_entries.Write().reserve(count); }

    const_iterator find(uint32_t id) const {
        const Entries& entries = m_entries.Read();
        const auto at = std::lower_bound(entries.begin(), entries.end(), id,
                                         [](const Entry& entry, uint32_t key) { return entry.first < key; });
        return at != entries.end() && at->first == id ? at : entries.end();
    }
    // The value of the field, made empty when the record has none. Fields
    // are mostly written in id order, which appends.
    Value& operator[](uint32_t id);

    friend bool operator==(const FieldValues&, const FieldValues&) = default;

private:
    CopyOnWrite<Entries> m_entries;
};

}  // namespace StandIn
