#pragma once
// Names of the document written into worksheet formulas. A name goes between
// single quotes with every quote inside it written twice, so a name taken
// from a document (a record, field, object type or symbol name holding a
// quote) stays one name: it can neither end the quotes early nor add to the
// criteria or call a script.
#include "TXString.h"

namespace Norvaskel {

// "'" + name + "'", each quote of the name doubled.
TXString QuoteName(const TXString& name);
// "=" + QuoteName(record) + "." + QuoteName(field): a field of the record, or
// a parameter of the plug-in object whose universal name `record` is.
TXString MakeFieldFormula(const TXString& record, const TXString& field);
// "=" + QuoteName(title): a title cell.
TXString MakeHeaderFormula(const TXString& title);
// A title cell showing `title` as text: as it stands, unless a worksheet
// would read it as a formula or a number (it begins with "=", "+", "-" or
// "@"); then as MakeHeaderFormula.
TXString MakeTitleCell(const TXString& title);

}  // namespace Norvaskel
