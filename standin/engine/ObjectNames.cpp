/*
 * Checks a name against the rule its header states: no NUL byte and well-formed UTF-8.
 */
#include "ObjectNames.h"

#include "Utf8.h"

namespace StandIn {

bool IsValidObjectName(std::string_view name) { return name.find('\0') == std::string_view::npos && IsValidUtf8(name); }

}  // namespace StandIn
