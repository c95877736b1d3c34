#pragma once
// A value of a JSON file being read, with the place it lies at, so that a
// refusal says in this host's words what is wrong and where ("no \"text\" at
// menus[0].items[2]") instead of passing on the JSON library's exception. The
// place is spelt out only when a refusal names it: reading costs a pointer
// per level.
//
// Every read refuses by throwing std::invalid_argument; a reader catches it
// once and names its file before the message. A place refers to the place
// it was read from, which must outlive it: keep a member or an element in a
// variable only while its parent is one too.
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace StandIn {

class JsonPlace {
public:
    using json = nlohmann::ordered_json;

    // The top of what is read: of a file (no name), or a member of a larger
    // file, named as its refusals show the place ("ifcMappings").
    explicit JsonPlace(const json& value, std::string_view name = {}) : m_value(value), m_key(name) {}

    const json& Value() const { return m_value; }
    // Where the value lies: "menus[0].items[2]", or "the top level".
    std::string Path() const;
    [[noreturn]] void Refuse(const std::string& what) const;

    bool Has(const char* key) const { return m_value.is_object() && m_value.contains(key); }
    // The member; refused when this is no object or has no such member.
    JsonPlace Member(const char* key) const;
    // Each element of a list, in order; refused when this is no list.
    template <class Each>
    void ForEachElement(Each each) const {
        Expect(m_value.is_array(), "a list");
        size_t index = 0;
        for (const json& element : m_value) each(JsonPlace(element, this, {}, index++));
    }
    // Each member of an object with its key; refused when this is no object.
    template <class Each>
    void ForEachMember(Each each) const {
        Expect(m_value.is_object(), "an object");
        for (const auto& [key, value] : m_value.items()) each(key, JsonPlace(value, this, key, 0));
    }

    std::string Text() const;
    bool Flag() const;
    // A whole number that T holds exactly; a fraction, a number out of T's
    // range or anything else is refused.
    template <class T>
    T Integer() const {
        if (m_value.is_number_unsigned()) {
            if (const auto value = m_value.get<uint64_t>(); std::in_range<T>(value)) return static_cast<T>(value);
        } else if (m_value.is_number_integer()) {
            if (const auto value = m_value.get<int64_t>(); std::in_range<T>(value)) return static_cast<T>(value);
        }
        RefuseNumber(std::to_string(std::numeric_limits<T>::min()), std::to_string(std::numeric_limits<T>::max()));
    }
    // A whole number written as text (an object's key), as Integer.
    template <class T>
    static bool ParseInteger(std::string_view text, T& value) {
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        return fault == std::errc() && end == text.data() + text.size();
    }

private:
    JsonPlace(const json& value, const JsonPlace* parent, std::string_view key, size_t index)
        : m_value(value), m_parent(parent), m_key(key), m_index(index) {}
    void Expect(bool condition, const char* kind) const;
    [[noreturn]] void RefuseNumber(const std::string& min, const std::string& max) const;

    const json& m_value;
    const JsonPlace* m_parent = nullptr;
    std::string_view m_key;  // empty for an element of a list
    size_t m_index = 0;
};

}  // namespace StandIn
