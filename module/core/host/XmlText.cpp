/*
 * Rebuilds the text sequence by sequence, copying each well-formed character XML allows and
 * appending U+FFFD for anything else.
 */
#include "core/host/XmlText.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/host/Utf8Text.h"

namespace Norvaskel {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsXmlCharacter(int32_t c) {
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           c >= 0x10000;
}

}  // namespace

TXString XmlWritableText(const TXString& text) {
    const std::string_view in = text.str();
    std::string out;
    out.reserve(in.size());
    for (size_t at = 0; at < in.size();) {
        int32_t code = 0;
        const size_t length = Utf8SequenceAt(in, at, code);
        if (length && IsXmlCharacter(code)) {
            out.append(in.substr(at, length));
            at += length;
        } else {
            out.append(kReplacement);
            // A byte that starts no sequence moves on by one, so the next byte gets its own try: a
            // stray 0x80 then 'a' gives U+FFFD, 'a'. A forbidden but well-formed character such as
            // 0x01 is skipped whole.
            at += length ? length : 1;
        }
    }
    return TXString(std::move(out));
}

}  // namespace Norvaskel
