#pragma once
// UTF-8 as the host stores and writes text: every text the document holds is
// well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF),
// so that every file written from it is too.
#include <cstdint>
#include <string_view>

namespace StandIn {

// The code point that starts at `at`, and `at` moved past it; -1 (and `at`
// moved by one byte) where the bytes there are no well-formed UTF-8.
int32_t NextCodePoint(std::string_view text, size_t& at);

bool IsValidUtf8(std::string_view text);

// A character XML 1.0 allows in a document: tab, line feed, carriage return,
// U+0020 to U+D7FF, U+E000 to U+FFFD and U+10000 to U+10FFFF.
bool IsXmlCharacter(int32_t codePoint);

}  // namespace StandIn
