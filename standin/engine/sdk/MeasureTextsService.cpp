/*
 * Turns lengths, angles, areas and volumes into text. Write rounds to a given number of decimals,
 * optionally trims trailing zeros, swaps the point for the document's decimal separator, and adds
 * a unit mark while the kShowUnitMarks setting is non-zero. Lengths use the document's length
 * decimals, trimmed. Angles use two decimals, trimmed. Areas are divided by 1e6 and shown to two
 * decimals, volumes by 1e9 to three, both untrimmed.
 */
#include <cmath>

#include "CurrentDocument.h"
#include "HostSettings.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

TXString MeasureTextsService::Write(double value, int decimals, bool trimZeros, const char* mark) {
    const double scale = std::pow(10.0, decimals);
    // Example: 1.25 at one decimal is 12.5, which rounds away from zero to 13, giving 1.3. A value
    // such as -0.004 at two decimals rounds to -0.
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0) rounded = 0;  // no "-0"
    std::string text = TXString::FromReal(rounded, decimals).str();
    if (trimZeros && text.find('.') != std::string::npos) {
        // Example: "12.50" becomes "12.5", and "3.00" becomes "3." and then "3". Text without a
        // point, such as "100", keeps its zeros.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    const char separator = m_current.Get().DecimalSeparator();
    for (char& c : text)
        if (c == '.') c = separator;
    // Marks are on unless the host is told otherwise.
    uint8_t marks = 1;
    // The result is ignored: marks starts at 1, so units are shown unless Get writes a zero.
    m_settings.Get(kShowUnitMarks, &marks, sizeof marks);
    if (marks) text += mark;
    return TXString(std::move(text));
}

TXString MeasureTextsService::LengthToText(double millimetres) {
    return Write(millimetres, m_current.Get().LengthDecimals(), true, " mm");
}

bool MeasureTextsService::GetDocumentUnits(RVDocumentUnits& units) {
    units.lengthDecimals = m_current.Get().LengthDecimals();
    return true;
}
TXString MeasureTextsService::AngleToText(double degrees) { return Write(degrees, 2, true, "°"); }
// Example: 2500000 becomes 2.5 and, untrimmed, "2.50 m²" where the separator is a point.
TXString MeasureTextsService::AreaToText(double area) { return Write(area / 1e6, 2, false, " m²"); }
TXString MeasureTextsService::VolumeToText(double volume) { return Write(volume / 1e9, 3, false, " m³"); }

}  // namespace StandIn
