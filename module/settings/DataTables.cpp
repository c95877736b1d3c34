/*
 * Reads and writes the fields of the ";"-separated resource tables and sends table file reads,
 * writes and backups to a sub-folder of the resource folder. ReadTableReal rebuilds the leading
 * number as a plain string with a "." point before parsing it with std::from_chars, which ignores
 * the locale. WriteTableReal writes the shortest fixed form that reads back to the same value.
 */
#include "settings/DataTables.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Filing.h"
#include "core/host/HostFiles.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

size_t SkipDigits(const std::string& s, size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

TXString ResourceFolder(const TXString& folder) { return TXString(GetResourceFolderName()) + folder; }

}  // namespace

TXStringArray SplitTableLine(const TXString& line) {
    TXStringArray fields = line.Split(';');
    // Only a trailing empty field is dropped: "a;b;" gives "a" and "b", while "a;;b" keeps its
    // empty middle field.
    if (fields.back().IsEmpty()) fields.pop_back();
    return fields;
}

TXString JoinTableFields(const TXStringArray& fields) {
    TXString line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ";";
        line += fields[i];
    }
    return line;
}

int32_t ReadTableInt(const TXString& field) {
    const int64_t value = field.ToInteger();
    // ToInteger yields 64 bits; a value outside the int32_t range reads as 0.
    const bool fits = value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
    return fits ? static_cast<int32_t>(value) : 0;
}

double ReadTableReal(const TXString& field) {
    const std::string& s = field.str();
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::string number;
    // A "+" is dropped because from_chars does not take a leading plus.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number += '-';
        ++i;
    }
    size_t end = SkipDigits(s, i);
    const bool integral = end > i;
    number.append(s, i, end - i);
    bool fraction = false;
    // "." or "," counts as the point and is copied as "."; ".5" becomes "0.5", while "5." has no
    // fraction digits and reads as 5.
    if (end < s.size() && (s[end] == '.' || s[end] == ',')) {
        const size_t digits = SkipDigits(s, end + 1);
        fraction = digits > end + 1;
        if (fraction) {
            if (!integral) number += '0';
            number += '.';
            number.append(s, end + 1, digits - end - 1);
            end = digits;
        }
    }
    // A field with no digits before or after the point, such as "-" or ".", reads as 0.
    if (!integral && !fraction) return 0.0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) ++exponent;
        const size_t digits = SkipDigits(s, exponent);
        // The exponent is kept only with digits, so "2e" reads as 2 and "2e3" as 2000.
        if (digits > exponent) number.append(s, end, digits - end);
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // An out-of-range result, such as "1e999", reads as 0.
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

TXString WriteTableReal(double value) {
    if (!std::isfinite(value)) value = 0.0;
    // -0.0 compares equal to 0, and the assignment stores +0.
    if (value == 0) value = 0;  // no "-0"
    char buffer[400];           // fixed notation of the largest double takes 309 digits
    // Fixed format without a precision gives the shortest digits that read back exactly.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return result.ec == std::errc() ? TXString(std::string(buffer, result.ptr)) : TXString("0");
}

// Any ";", carriage return or line feed makes the text unstorable.
bool IsStorableTableText(const TXString& text) { return text.str().find_first_of(";\r\n") == std::string::npos; }

bool ReadResourceTable(const TXString& folder, const TXString& fileName, TXStringArray& lines) {
    // The folder is appended to the resource folder name, so it must begin with "/".
    return ReadTextFileLines(RVFolderSelector::kResources, 1, ResourceFolder(folder), fileName, lines);
}

bool KeepResourceTable(FilesBackup& backup, const TXString& folder, const TXString& fileName) {
    return backup.Keep(ResourceFolder(folder), fileName);
}

bool WriteResourceTable(const TXString& folder, const TXString& fileName, const TXStringArray& lines) {
    return WriteTextFileLines(RVFolderSelector::kResources, 1, ResourceFolder(folder), fileName, lines);
}

}  // namespace Norvaskel
