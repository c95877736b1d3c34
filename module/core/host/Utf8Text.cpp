/*
 * Decodes UTF-8 one sequence at a time from its lead byte, then checks the continuation bytes and
 * the decoded range; IsUtf8 steps through the text by each returned length.
 */
#include "core/host/Utf8Text.h"

namespace Norvaskel {

size_t Utf8SequenceAt(std::string_view text, size_t at, int32_t& code) {
    const auto lead = static_cast<uint8_t>(text[at]);
    size_t length = 0;
    int32_t lowest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    // Checked before any continuation byte is read, so a sequence cut short at the end returns 0.
    if (text.size() - at < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // E.g. 0xC0 0x80 decodes to 0, below lowest 0x80, so this overlong form gives 0.
    return code < lowest || code > 0x10FFFF || surrogate ? 0 : length;
}

bool IsUtf8(std::string_view text) {
    int32_t code = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8SequenceAt(text, at, code);
        if (!length) return false;
        at += length;
    }
    return true;
}

}  // namespace Norvaskel
