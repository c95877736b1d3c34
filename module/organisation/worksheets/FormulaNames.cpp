/*
 * Builds worksheet formula text from document names: QuoteName wraps a name in single quotes with
 * each inner quote doubled, and the formula and title makers put "=" before quoted names.
 */
#include "organisation/worksheets/FormulaNames.h"

#include <string>
#include <string_view>

namespace Norvaskel {

TXString QuoteName(const TXString& name) {
    std::string out = "'";
    for (const char c : name.str()) {
        out.push_back(c);
        // The doubling keeps an inner quote from closing the name, so it's becomes 'it''s'.
        if (c == '\'') out.push_back('\'');
    }
    out.push_back('\'');
    return TXString(out);
}

TXString MakeFieldFormula(const TXString& record, const TXString& field) {
    return TXString("=") + QuoteName(record) + TXString(".") + QuoteName(field);
}

TXString MakeHeaderFormula(const TXString& title) { return TXString("=") + QuoteName(title); }

TXString MakeTitleCell(const TXString& title) {
    const std::string& text = title.str();
    // Text beginning with =, +, - or @ becomes a formula, so -total becomes ='-total'; empty text
    // stays as it is.
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos
               ? MakeHeaderFormula(title)
               : title;
}

}  // namespace Norvaskel
