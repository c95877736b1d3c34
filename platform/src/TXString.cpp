/*
 * TXString's text helpers over its std::string: ASCII-only case folding for comparison and
 * hashing, trimming, number parsing and formatting, splitting, and a process-wide hook for
 * localized strings. The comparisons, the hash and Trim share Fold and IsBlank, so they agree on
 * letters and blanks.
 */
#include "TXString.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// Set by SetLocalizedSource; while it is null, LoadLocalized answers an empty string.
TXString::LocalizedSource gLocalizedSource = nullptr;

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

TXString TXString::LoadLocalized(const TXString& table, const TXString& key) {
    return gLocalizedSource ? gLocalizedSource(table, key) : TXString();
}

void TXString::SetLocalizedSource(LocalizedSource source) { gLocalizedSource = source; }

bool TXString::EqualNoCase(const TXString& other) const {
    if (m_text.size() != other.m_text.size()) return false;
    for (size_t i = 0; i < m_text.size(); ++i)
        if (Fold(m_text[i]) != Fold(other.m_text[i])) return false;
    return true;
}

// Bytes compare as unsigned after folding. When one text is a prefix of the other, the shorter
// sorts first, so "ab" comes before "AbC".
int TXString::CompareNoCase(const TXString& other) const {
    const size_t n = std::min(m_text.size(), other.m_text.size());
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(Fold(m_text[i]));
        const auto b = static_cast<unsigned char>(Fold(other.m_text[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    if (m_text.size() == other.m_text.size()) return 0;
    return m_text.size() < other.m_text.size() ? -1 : 1;
}

TXString& TXString::Trim() {
    size_t b = 0, e = m_text.size();
    while (b < e && IsBlank(m_text[b])) ++b;
    while (e > b && IsBlank(m_text[e - 1])) --e;
    m_text = m_text.substr(b, e - b);
    return *this;
}

TXString& TXString::MakeUpper() {
    for (char& c : m_text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return *this;
}

TXString& TXString::MakeLower() {
    for (char& c : m_text) c = Fold(c);
    return *this;
}

int64_t TXString::ToInteger() const {
    size_t i = 0;
    while (i < m_text.size() && IsBlank(m_text[i])) ++i;
    // from_chars takes no leading '+', so it is stepped over here. Trailing text is ignored, so
    // "12abc" gives 12, while no digits or an out-of-range value give 0.
    if (i < m_text.size() && m_text[i] == '+') ++i;
    int64_t value = 0;
    const auto res = std::from_chars(m_text.data() + i, m_text.data() + m_text.size(), value);
    return res.ec == std::errc() ? value : 0;
}

double TXString::ToReal() const {
    size_t i = 0;
    while (i < m_text.size() && IsBlank(m_text[i])) ++i;
    if (i < m_text.size() && m_text[i] == '+') ++i;
    double value = 0;
    const auto res = std::from_chars(m_text.data() + i, m_text.data() + m_text.size(), value);
    // from_chars also reads "inf" and "nan"; those, like failures, give 0.
    return res.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

TXString& TXString::AssignInteger(int64_t value) {
    m_text = std::to_string(value);
    return *this;
}

TXString TXString::FromReal(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    // With at most 17 decimals, the 512-byte buffer holds even the largest double written out in
    // full.
    if (decimals > 17) decimals = 17;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return TXString(buf);
}

std::vector<TXString> TXString::Split(char separator) const {
    std::vector<TXString> parts;
    size_t start = 0;
    // Each separator ends one part, so n separators give n + 1 parts: "a,,b" gives "a", "" and
    // "b", and an empty text gives one empty part.
    for (;;) {
        const size_t pos = m_text.find(separator, start);
        if (pos == std::string::npos) {
            parts.emplace_back(m_text.substr(start));
            return parts;
        }
        parts.emplace_back(m_text.substr(start, pos - start));
        start = pos + 1;
    }
}

size_t TXStringNoCaseHash::operator()(const TXString& s) const {
    size_t h = 1469598103934665603ull;
    // Each byte is folded first, so texts that EqualNoCase finds equal hash equally.
    for (char c : s.str()) h = (h ^ static_cast<unsigned char>(Fold(c))) * 1099511628211ull;
    return h;
}
