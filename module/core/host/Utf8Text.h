#pragma once
// UTF-8 as the module checks it in outside input: text read from a file
// reaches a record only when it is well formed.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Norvaskel {

// The length of the well-formed UTF-8 sequence at `at` and its code point;
// 0 when there is none (a stray or missing continuation byte, an overlong
// form, a surrogate, or a code past U+10FFFF).
size_t Utf8SequenceAt(std::string_view text, size_t at, int32_t& code);

// True when the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

}  // namespace Norvaskel
