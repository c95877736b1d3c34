#include "BoundedJson.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace StandIn {

namespace {

using json = nlohmann::ordered_json;

// Builds the tree from the parser's events as the library's own parser does,
// knowing at each container how many are open around it: one past the bound
// stops the parse before anything of it is built. (The library's callback
// parser bounds the depth as well, but looks back over the whole parent each
// time a member ends, which makes reading a long array quadratic.)
class BoundedTreeBuilder {
public:
    // The tree is built in `root`, which the caller keeps. The elements of
    // the array the outermost object holds under `streamed` go to `take`.
    explicit BoundedTreeBuilder(json& root, std::string_view streamed = {}, const JsonElementTaker* take = nullptr)
        : m_root(root), m_streamedName(streamed), m_take(take) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(json::number_integer_t value) { return Put(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Put(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return Put(value); }
    bool string(json::string_t& value) { return Put(value); }
    bool binary(json::binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t /*size*/) { return Open(json::value_t::object); }
    bool start_array(std::size_t /*size*/) { return Open(json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t& name);
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const json::exception& /*why*/) {
        return false;
    }

    // Why the reading that answered `read` failed; empty when it did not.
    std::string Why(bool read) const {
        if (m_tooDeep) return "nested deeper than " + std::to_string(kMaxJsonLevels) + " levels";
        if (!m_refusal.empty()) return m_refusal;
        return read ? std::string() : "not readable as JSON";
    }

private:
    // An object's members are kept in the order read; a key given again
    // names the member it named first, whose value the later one replaces.
    // Finding it scans the members, as the library does, while they are few;
    // an object with more keeps an index, so that many keys in one object
    // cost no more each than a few.
    static constexpr size_t kScannedMembers = 32;
    struct Level {
        json* value = nullptr;
        std::unique_ptr<std::unordered_map<std::string, size_t>> keys;
    };

    template <class Value>
    bool Put(Value&& value) {
        Place(json(std::forward<Value>(value)));
        return HandOver();
    }
    json* Place(json&& value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        json& parent = *m_open.back().value;
        if (parent.is_array()) return &parent.get_ref<json::array_t&>().emplace_back(std::move(value));
        *m_member = std::move(value);
        return m_member;
    }
    bool Open(json::value_t type) {
        if (m_open.size() >= static_cast<size_t>(kMaxJsonLevels)) {
            m_tooDeep = true;
            return false;
        }
        json* opened = Place(json(type));
        if (m_open.size() == 1 && m_streamedMember && type == json::value_t::array) {
            m_streamed = opened;
            m_streamedSeen = true;
        }
        m_open.push_back({opened, nullptr});
        return true;
    }
    bool Close() {
        // Once closed, the array may move as the outermost object grows.
        if (m_open.back().value == m_streamed) m_streamed = nullptr;
        m_open.pop_back();
        return HandOver();
    }
    // An element of the streamed array just read goes to the taker.
    bool HandOver() {
        if (!m_streamed || m_open.empty() || m_open.back().value != m_streamed) return true;
        auto& elements = m_streamed->get_ref<json::array_t&>();
        json element = std::move(elements.back());
        elements.pop_back();
        std::string why;
        if ((*m_take)(std::move(element), why)) return true;
        m_refusal = why.empty() ? "an element of \"" + std::string(m_streamedName) + "\" refused" : std::move(why);
        return false;
    }

    json& m_root;
    std::vector<Level> m_open;  // the containers open, outermost first
    json* m_member = nullptr;   // where the value after a key goes
    bool m_tooDeep = false;
    std::string_view m_streamedName;
    const JsonElementTaker* m_take = nullptr;
    bool m_streamedMember = false;  // the last key of the outermost object names the streamed array
    json* m_streamed = nullptr;     // that array, while open
    bool m_streamedSeen = false;
    std::string m_refusal;
};

bool BoundedTreeBuilder::key(json::string_t& name) {
    Level& level = m_open.back();
    if (m_take && m_open.size() == 1) {
        m_streamedMember = name == m_streamedName;
        // Its elements are gone: a second one could not replace them.
        if (m_streamedMember && m_streamedSeen) {
            m_refusal = "\"" + name + "\" given twice";
            return false;
        }
    }
    auto& members = level.value->get_ref<json::object_t&>();
    if (!level.keys && members.size() < kScannedMembers) {
        m_member = &members[name];
        return true;
    }
    if (!level.keys) {
        level.keys = std::make_unique<std::unordered_map<std::string, size_t>>();
        size_t index = 0;
        for (const auto& member : members) level.keys->emplace(member.first, index++);
    }
    const auto [at, fresh] = level.keys->try_emplace(name, members.size());
    if (fresh) members.emplace_back(name, nullptr);
    // (The map's operator[] takes keys; its place in the list is reached as
    // the list's.)
    m_member = &members.begin()[static_cast<std::ptrdiff_t>(at->second)].second;
    return true;
}

}  // namespace

nlohmann::ordered_json ParseBoundedJson(const std::string& text, std::string& error) {
    json tree;
    BoundedTreeBuilder builder(tree);
    error = builder.Why(json::sax_parse(text, &builder));
    return error.empty() ? tree : json(json::value_t::discarded);
}

bool ParseBoundedJson(std::istream& in, json& tree, std::string& error, std::string_view member,
                      const JsonElementTaker& take) {
    tree = json();
    BoundedTreeBuilder builder(tree, member, &take);
    error = builder.Why(json::sax_parse(in, &builder));
    if (error.empty()) return true;
    tree = json();
    return false;
}

}  // namespace StandIn
