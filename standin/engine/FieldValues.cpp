#include "FieldValues.h"

namespace StandIn {

const FieldValues::Entries& FieldValues::Read() const {
    static const Entries kNone;
    return m_entries ? *m_entries : kNone;
}

FieldValues::Entries& FieldValues::Write() {
    if (!m_entries)
        m_entries = std::make_shared<Entries>();
    else if (m_entries.use_count() > 1)
        m_entries = std::make_shared<Entries>(*m_entries);
    return *m_entries;
}

Value& FieldValues::operator[](uint32_t id) {
    Entries& entries = Write();
    if (entries.empty() || entries.back().first < id) return entries.emplace_back(id, Value()).second;
    const auto at = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const Entry& entry, uint32_t key) { return entry.first < key; });
    if (at != entries.end() && at->first == id) return at->second;
    return entries.emplace(at, id, Value())->second;
}

}  // namespace StandIn
