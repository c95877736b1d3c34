/*
 * Writes a GUID as its 38-character braced hexadecimal text and reads such text back, checking the
 * place of every character before handing a copy to Parse.
 */
#include "RVGUID.h"

#include <cctype>
#include <cstdio>

std::string RVGUID::ToString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1, data2, data3, data4[0],
                  data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return buf;
}

bool RVGUID::TryParse(const std::string& text, RVGUID& out) {
    if (text.size() != 38) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Positions 9, 14, 19 and 24 hold the dashes, as ToString writes them.
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        if (i == 0 ? c != '{' : i == 37 ? c != '}' : dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    char buf[39];
    text.copy(buf, 38);
    buf[38] = 0;
    out = Parse(buf);
    return true;
}
