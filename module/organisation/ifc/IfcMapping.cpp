/*
 * Quotes texts that must reach an IFC formula as literal text. A text made only of the allowed
 * characters is returned as it is. Any other text is wrapped in single quotes, with each quote
 * inside it doubled.
 */
#include "organisation/ifc/IfcMapping.h"

#include <algorithm>
#include <string>

namespace Norvaskel {

TXString IfcFixedText(const TXString& text) {
    const std::string& s = text.str();
    const bool plain = std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == ' ' ||
               c == '_' || c == '-' || c == '/' || c == '.';
    });
    // An empty text counts as plain, because all_of holds over no characters.
    if (plain) return text;
    std::string quoted = "'";
    for (const char c : s) {
        quoted += c;
        // For example, it's becomes 'it''s': the quote inside is doubled and the whole text is
        // wrapped.
        if (c == '\'') quoted += '\'';
    }
    quoted += '\'';
    return TXString(quoted);
}

}  // namespace Norvaskel
