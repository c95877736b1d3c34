#include "JsonPlace.h"

#include <stdexcept>
#include <vector>

namespace StandIn {
namespace {

// A value's kind as a refusal names it.
const char* Kind(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::null:
            return "null";
        case nlohmann::ordered_json::value_t::object:
            return "an object";
        case nlohmann::ordered_json::value_t::array:
            return "a list";
        case nlohmann::ordered_json::value_t::string:
            return "a text";
        case nlohmann::ordered_json::value_t::boolean:
            return "true or false";
        case nlohmann::ordered_json::value_t::number_float:
            return "a fraction";
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned:
            return "a whole number";
        default:
            return "no value";
    }
}

}  // namespace

std::string JsonPlace::Path() const {
    std::vector<const JsonPlace*> steps;
    for (const JsonPlace* step = this; step; step = step->m_parent) steps.push_back(step);
    std::string path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const JsonPlace& step = **it;
        if (step.m_parent && step.m_key.empty())
            path += "[" + std::to_string(step.m_index) + "]";
        else if (!step.m_key.empty())
            path += (path.empty() ? "" : ".") + std::string(step.m_key);
    }
    return path.empty() ? "the top level" : path;
}

void JsonPlace::Refuse(const std::string& what) const { throw std::invalid_argument(what + " at " + Path()); }

void JsonPlace::Expect(bool condition, const char* kind) const {
    if (!condition) Refuse(std::string(Kind(m_value)) + " where " + kind + " belongs");
}

JsonPlace JsonPlace::Member(const char* key) const {
    Expect(m_value.is_object(), "an object");
    const auto found = m_value.find(key);
    if (found == m_value.end()) Refuse(std::string("no \"") + key + "\"");
    return JsonPlace(*found, this, key, 0);
}

std::string JsonPlace::Text() const {
    Expect(m_value.is_string(), "a text");
    return m_value.get_ref<const std::string&>();
}

bool JsonPlace::Flag() const {
    Expect(m_value.is_boolean(), "true or false");
    return m_value.get<bool>();
}

void JsonPlace::RefuseNumber(const std::string& min, const std::string& max) const {
    Refuse(std::string(Kind(m_value)) + " where a whole number from " + min + " to " + max + " belongs");
}

}  // namespace StandIn
