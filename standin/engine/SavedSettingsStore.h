#pragma once
// The host's saved settings: texts by (category, key), kept for the user by
// the host across documents.
#include <map>
#include <string>
#include <utility>

#include "TXString.h"

namespace StandIn {

// The bytes one setting takes in the saved settings file; defined with the
// file's format (SavedSettingsFile.cpp).
size_t SavedSettingBytes(const std::string& category, const std::string& key, const std::string& value);

class SavedSettingsStore {
public:
    // Values by (category, key).
    using Values = std::map<std::pair<std::string, std::string>, TXString>;

    bool Read(const TXString& category, const TXString& key, TXString& value) const {
        const auto it = m_values.find({category.str(), key.str()});
        if (it == m_values.end()) {
            value.Clear();
            return false;
        }
        value = it->second;
        return true;
    }
    // Unchecked: what the host's file would refuse is refused before it
    // comes here (StoreSavedSetting in SavedSettingsFile.h).
    void Write(const TXString& category, const TXString& key, const TXString& value) {
        const auto [it, added] = m_values.try_emplace({category.str(), key.str()});
        if (!added) m_bytes -= SavedSettingBytes(it->first.first, it->first.second, it->second.str());
        it->second = value;
        m_bytes += SavedSettingBytes(it->first.first, it->first.second, value.str());
    }
    bool Contains(const TXString& category, const TXString& key) const {
        return m_values.count({category.str(), key.str()}) != 0;
    }
    size_t Size() const { return m_values.size(); }
    void Clear() {
        m_values.clear();
        m_bytes = 0;
    }
    const Values& All() const { return m_values; }
    void Replace(Values values) {
        m_values = std::move(values);
        m_bytes = 0;
        for (const auto& [where, value] : m_values)
            m_bytes += SavedSettingBytes(where.first, where.second, value.str());
    }
    // What the settings take in the file, kept as they change, so that a
    // write is checked against the file's bound without writing the file.
    size_t Bytes() const { return m_bytes; }

private:
    Values m_values;
    size_t m_bytes = 0;
};

}  // namespace StandIn
