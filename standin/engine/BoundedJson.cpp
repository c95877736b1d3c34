#include "BoundedJson.h"

namespace StandIn {

nlohmann::ordered_json ParseBoundedJson(const std::string& text, std::string& error) {
    using json = nlohmann::ordered_json;
    bool tooDeep = false;
    // The callback sees each container as it opens, with the number of
    // containers around it; once one is too deep, nothing more is kept and
    // the parser only scans on (it keeps its own nesting on the heap).
    const json::parser_callback_t bound = [&tooDeep](int depth, json::parse_event_t event, json& /*parsed*/) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonLevels) tooDeep = true;
        return !tooDeep;
    };
    json parsed = json::parse(text, bound, false);
    if (tooDeep)
        error = "nested deeper than " + std::to_string(kMaxJsonLevels) + " levels";
    else if (parsed.is_discarded())
        error = "not readable as JSON";
    else
        return parsed;
    return json(json::value_t::discarded);
}

}  // namespace StandIn
