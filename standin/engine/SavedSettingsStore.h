#pragma once
// The host's saved settings: texts by (category, key), kept for the user by
// the host across documents.
#include <map>
#include <string>
#include <utility>

#include "TXString.h"

namespace StandIn {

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
    void Write(const TXString& category, const TXString& key, const TXString& value) {
        m_values[{category.str(), key.str()}] = value;
    }
    bool Contains(const TXString& category, const TXString& key) const {
        return m_values.count({category.str(), key.str()}) != 0;
    }
    size_t Size() const { return m_values.size(); }
    void Clear() { m_values.clear(); }
    const Values& All() const { return m_values; }
    void Replace(Values values) { m_values = std::move(values); }

private:
    Values m_values;
};

}  // namespace StandIn
