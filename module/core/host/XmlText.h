#pragma once
// Text as an XML file can carry it. The host refuses to write text XML 1.0
// cannot hold; what the module exports from a document (names, comments
// typed or pasted by users) may hold control characters or stray bytes, so
// each such character is written as U+FFFD and the rest of the text stays.
#include "TXString.h"

namespace Norvaskel {

// The text with every byte sequence that is no UTF-8, and every character
// XML 1.0 forbids (controls other than tab, line feed and carriage return,
// U+FFFE, U+FFFF), replaced by U+FFFD.
TXString XmlWritableText(const TXString& text);

}  // namespace Norvaskel
