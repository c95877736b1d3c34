#pragma once
// A record's values by field id, in one array ascending by id. Every undo
// snapshot of an object copies its records, and most records a step records
// are never written in it (a parametric object's parameters, when only a
// record beside them changes): copies share the array, and the first write
// to a shared one copies it. The document is worked on by one thread.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "FieldValue.h"

namespace StandIn {

class FieldValues {
public:
    using Entry = std::pair<uint32_t, Value>;
    using Entries = std::vector<Entry>;
    using const_iterator = Entries::const_iterator;

    const_iterator begin() const { return Read().begin(); }
    const_iterator end() const { return Read().end(); }
    size_t size() const { return Read().size(); }
    void clear() { m_entries.reset(); }
    void reserve(size_t count) { Write().reserve(count); }

    const_iterator find(uint32_t id) const {
        const Entries& entries = Read();
        const auto at = std::lower_bound(entries.begin(), entries.end(), id,
                                         [](const Entry& entry, uint32_t key) { return entry.first < key; });
        return at != entries.end() && at->first == id ? at : entries.end();
    }
    // The value of the field, made empty when the record has none. Fields
    // are mostly written in id order, which appends.
    Value& operator[](uint32_t id);

    friend bool operator==(const FieldValues& a, const FieldValues& b) {
        return a.m_entries == b.m_entries || a.Read() == b.Read();
    }

private:
    const Entries& Read() const;
    // The array, this object's own.
    Entries& Write();

    std::shared_ptr<Entries> m_entries;  // null: no values
};

}  // namespace StandIn
