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
    // The tree is built in `root`, which the caller keeps.
    explicit BoundedTreeBuilder(json& root) : m_root(root) {}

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

    bool TooDeep() const { return m_tooDeep; }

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
        return true;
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
        m_open.push_back({opened, nullptr});
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    json& m_root;
    std::vector<Level> m_open;  // the containers open, outermost first
    json* m_member = nullptr;   // where the value after a key goes
    bool m_tooDeep = false;
};

bool BoundedTreeBuilder::key(json::string_t& name) {
    Level& level = m_open.back();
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
    const bool read = json::sax_parse(text, &builder);
    if (builder.TooDeep())
        error = "nested deeper than " + std::to_string(kMaxJsonLevels) + " levels";
    else if (!read)
        error = "not readable as JSON";
    else
        return tree;
    return json(json::value_t::discarded);
}

}  // namespace StandIn
