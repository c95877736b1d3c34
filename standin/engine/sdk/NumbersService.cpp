#include <charconv>
#include <cmath>

#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"
#include "sdk/SDKNumbers.h"

namespace StandIn {
namespace {}

bool NumbersService::NumberToText(int16_t format, uint8_t, uint8_t, double value, TXString& out) {
    out.Clear();
    if (format != RVNumberFormat::kPlain) return false;
    if (value == 0) value = 0;  // no "-0"
    // Fixed notation of the largest double needs 309 digits before the point
    // and the smallest some 330 characters in all.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return false;
    std::string text(buffer, result.ptr);
    const char separator = m_current.Get().DecimalSeparator();
    for (char& c : text)
        if (c == '.') c = separator;
    out = TXString(std::move(text));
    return true;
}

bool NumbersService::TextToNumber(int16_t format, const TXString& text, double& out) {
    out = 0;
    if (format != RVNumberFormat::kPlain) return false;
    TXString trimmed = text;
    std::string s = trimmed.Trim().str();
    const char separator = m_current.Get().DecimalSeparator();
    if (separator != '.') {
        // Only the document's separator marks decimals.
        if (s.find('.') != std::string::npos) return false;
        for (char& c : s)
            if (c == separator) c = '.';
    }
    const char* first = s.data();
    const char* last = first + s.size();
    // A plus sign is allowed where a minus sign would stand, not before one.
    if (first != last && *first == '+' && ++first != last && *first == '-') return false;
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace StandIn
