#pragma once
// The host's text type: UTF-8 text with the conversions and comparisons the
// module relies on. Case-insensitive operations fold ASCII letters only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TXString {
public:
    TXString() = default;
    TXString(const char* text) : m_text(text ? text : "") {}
    TXString(std::string text) : m_text(std::move(text)) {}
    TXString(std::string_view text) : m_text(text) {}

    // Localised text of (string table, key) from the module's string tables,
    // as the source set below finds it; a missing table or key gives the
    // empty text, and so does every look-up while no source is set.
    static TXString LoadLocalized(const TXString& table, const TXString& key);
    // The module's host connection sets its string-table look-up here when
    // the host calls it; null takes it away.
    using LocalizedSource = TXString (*)(const TXString& table, const TXString& key);
    static void SetLocalizedSource(LocalizedSource source);

    const std::string& str() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    size_t GetLength() const { return m_text.size(); }
    bool IsEmpty() const { return m_text.empty(); }
    void Clear() { m_text.clear(); }

    TXString& operator+=(const TXString& other) {
        m_text += other.m_text;
        return *this;
    }
    friend TXString operator+(TXString a, const TXString& b) {
        a += b;
        return a;
    }
    friend bool operator==(const TXString& a, const TXString& b) { return a.m_text == b.m_text; }
    friend bool operator<(const TXString& a, const TXString& b) { return a.m_text < b.m_text; }

    bool EqualNoCase(const TXString& other) const;
    // Negative, zero or positive, like strcmp, after ASCII case folding.
    int CompareNoCase(const TXString& other) const;
    bool LessNoCase(const TXString& other) const { return CompareNoCase(other) < 0; }

    TXString& Trim();
    TXString& MakeUpper();
    TXString& MakeLower();

    // Leading integer of the text (after blanks); 0 when there is none.
    int64_t ToInteger() const;
    // Leading number of the text with '.' as decimal point; 0 when there is none.
    double ToReal() const;
    TXString& AssignInteger(int64_t value);
    static TXString FromInteger(int64_t value) { return TXString().AssignInteger(value); }
    // Fixed-point text with the given number of decimals ('.' as decimal point).
    static TXString FromReal(double value, int decimals);

    std::vector<TXString> Split(char separator) const;

private:
    std::string m_text;
};

using TXStringArray = std::vector<TXString>;

// Hash and equality that ignore ASCII case, for name indexes.
struct TXStringNoCaseHash {
    size_t operator()(const TXString& s) const;
};
struct TXStringNoCaseEqual {
    bool operator()(const TXString& a, const TXString& b) const { return a.EqualNoCase(b); }
};
struct TXStringHash {
    size_t operator()(const TXString& s) const { return std::hash<std::string>()(s.str()); }
};
