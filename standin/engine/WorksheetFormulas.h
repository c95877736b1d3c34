#pragma once
// The part of the host's worksheet formula language the stand-in reads:
// database criteria and the formulas of cells (SDKWorksheets.h lists both).
// Formulas are parsed into plain values here and worked out over the document
// elsewhere (WorksheetRecalculation.h); nothing is ever run as text.
//
// A name stands between single quotes, a quote inside it written twice
// ('O''Brien'), so no name can end the quotes early and add to the formula.
// Keywords and function names are read without regard to case.
#include <cstdint>
#include <optional>
#include <vector>

#include "TXString.h"

namespace StandIn {

// One test of database criteria; And, Or and Not combine their children.
struct CriteriaNode {
    enum class Kind {
        Everything,    // INOBJECT, NOTINREFDLVP: every object in scope
        RecordIn,      // R IN [...]: names are the formats
        SymbolIs,      // S = '...': names[0] is the symbol definition
        FieldCompare,  // 'Format'.'Field' op literal: names are format and field
        And,
        Or,
        Not
    };
    enum class Compare { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

    Kind kind = Kind::Everything;
    std::vector<TXString> names;
    Compare compare = Compare::Equal;
    TXString literal;
    std::vector<CriteriaNode> children;

    friend bool operator==(const CriteriaNode&, const CriteriaNode&) = default;
};

struct DatabaseCriteria {
    // INOBJECT asks for the objects inside groups too.
    bool insideGroups = false;
    CriteriaNode root;
};

// Whether a header cell makes its row a database row: "=DATABASE(" begins it.
bool IsDatabaseCriteria(const TXString& headerCell);
// The criteria of a database row's header cell; none when the text does not
// read as criteria (it then selects nothing).
std::optional<DatabaseCriteria> ParseDatabaseCriteria(const TXString& headerCell);

// What one cell's formula asks for.
struct CellFormula {
    enum class Kind {
        Empty,
        Number,         // a number written as it is, or after "="
        Text,           // a text not beginning with "=", or "='quoted'"
        Count,          // "=Count"
        Layer,          // "=Layer"
        Class,          // "=Class"
        Field,          // "='Format'.'Field'"
        InternalIndex,  // "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')"
        Unknown         // any other formula: shows nothing
    };
    Kind kind = Kind::Empty;
    double number = 0;
    TXString text;   // Text: the text; Field: the format
    TXString field;  // Field: the field
};

CellFormula ParseCellFormula(const TXString& cell);

// A number written in full, as the host reads one in a cell or a criteria
// literal (blanks around it allowed); none for anything else.
std::optional<double> ReadNumber(const TXString& text);

}  // namespace StandIn
