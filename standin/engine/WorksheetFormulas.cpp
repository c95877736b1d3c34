/*
 * Turns worksheet text into plain values and never evaluates it. A small lexer splits text into
 * words, quoted names, numbers and symbols. A recursive-descent parser builds a CriteriaNode tree
 * from a "=DATABASE(...)" header cell, where "|" binds looser than "&", and NOT and parentheses
 * bind tightest. ParseCellFormula sorts a cell into one of these: a number, text, one of three
 * bare functions, a format-and-field reference, the one recognised script call, or Unknown. Text
 * that does not read exactly as one of these shapes gives nullopt or Unknown, never a partial
 * result.
 */
#include "WorksheetFormulas.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace StandIn {
namespace {

// Compares byte by byte without regard to ASCII case. The casts to unsigned char keep bytes above
// 127 from reaching tolower as negative values.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The only script whose answer the stand-in knows; any other is never run.
constexpr std::string_view kInternalIndexScript = "Norvaskel/NK_GetInternalIndex.vs";
// Criteria nest no deeper than this: deeper text selects nothing rather than
// exhausting the stack.
constexpr int kDeepestParentheses = 64;

// A default Token is End, and Next returns it once the input runs out. Callers detect trailing
// text by checking for End.
struct Token {
    enum class Kind { End, Word, Quoted, Number, Symbol, Bad };
    Kind kind = Kind::End;
    std::string text;  // Word, Quoted (quotes undone), Number, Symbol ("(", "<>", ...)
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : m_text(text) {}

    // Skips blanks, then picks the kind from the first character: quote, letter or underscore,
    // digit or minus or full stop, two-character operator, then single symbol. Anything else is a
    // one-character Bad token, which no parser rule accepts.
    Token Next() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
        if (m_at >= m_text.size()) return {};
        const char c = m_text[m_at];
        if (c == '\'') return Quoted();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = m_at;
            while (m_at < m_text.size() &&
                   (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_'))
                ++m_at;
            return {Token::Kind::Word, std::string(m_text.substr(start, m_at - start))};
        }
        // A number runs over digits, full stops and exponent letters, and takes a sign only right
        // after e or E. So "-1.5e-3" is one token, while "3-4" gives "3" then "-4". The run is not
        // validated, so "1..2" still comes back as a Number.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
            const size_t start = m_at++;
            while (m_at < m_text.size() && (std::isdigit(static_cast<unsigned char>(m_text[m_at])) ||
                                            m_text[m_at] == '.' || m_text[m_at] == 'e' || m_text[m_at] == 'E' ||
                                            ((m_text[m_at] == '-' || m_text[m_at] == '+') &&
                                             (m_text[m_at - 1] == 'e' || m_text[m_at - 1] == 'E'))))
                ++m_at;
            std::string number(m_text.substr(start, m_at - start));
            // A lone full stop joins a format and a field.
            if (number == ".") return {Token::Kind::Symbol, number};
            return {Token::Kind::Number, number};
        }
        // Two-character operators are tried before the single-character list, so "<>" is not read
        // as "<" followed by ">".
        for (const std::string_view two : {"<>", "<=", ">="})
            if (m_text.substr(m_at, 2) == two) {
                m_at += 2;
                return {Token::Kind::Symbol, std::string(two)};
            }
        if (std::string_view("()[],&|=<>;").find(c) != std::string_view::npos) {
            ++m_at;
            return {Token::Kind::Symbol, std::string(1, c)};
        }
        return {Token::Kind::Bad, std::string(1, c)};
    }

private:
    // A quoted name: a doubled quote inside it is one quote of the name.
    Token Quoted() {
        std::string out;
        // Steps past the opening quote. In 'O''Brien' the first inner quote is followed by
        // another, so one quote is kept, both are consumed, and the name reads O'Brien.
        ++m_at;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c != '\'') {
                out.push_back(c);
                continue;
            }
            if (m_at < m_text.size() && m_text[m_at] == '\'') {
                out.push_back('\'');
                ++m_at;
                continue;
            }
            return {Token::Kind::Quoted, out};
        }
        return {Token::Kind::Bad, out};  // no closing quote
    }

    std::string_view m_text;
    size_t m_at = 0;
};

// Holds one token of lookahead in m_token. Each rule starts with m_token on its first token and
// leaves it on the first token it did not consume.
class CriteriaParser {
public:
    // Primes the lookahead so that Parse sees the first token.
    explicit CriteriaParser(std::string_view text) : m_lexer(text) { Advance(); }

    std::optional<DatabaseCriteria> Parse() {
        DatabaseCriteria criteria;
        // The whole cell must be "= DATABASE ( expr )" with nothing after it. A failure at any
        // depth gives nullopt, and the row then lists nothing.
        if (!Expect("=") || !ExpectWord("DATABASE") || !Expect("(")) return std::nullopt;
        auto root = Or(0);
        if (!root || !Expect(")") || m_token.kind != Token::Kind::End) return std::nullopt;
        criteria.root = std::move(*root);
        // Set if INOBJECT appeared anywhere, even under NOT or on one side of "|", and it then
        // applies to the whole row.
        criteria.insideGroups = m_insideGroups;
        return criteria;
    }

private:
    void Advance() { m_token = m_lexer.Next(); }
    bool IsSymbol(std::string_view s) const { return m_token.kind == Token::Kind::Symbol && m_token.text == s; }
    bool IsWord(std::string_view w) const { return m_token.kind == Token::Kind::Word && SameWord(m_token.text, w); }
    bool Expect(std::string_view s) {
        if (!IsSymbol(s)) return false;
        Advance();
        return true;
    }
    bool ExpectWord(std::string_view w) {
        if (!IsWord(w)) return false;
        Advance();
        return true;
    }
    std::optional<std::string> ExpectQuoted() {
        if (m_token.kind != Token::Kind::Quoted) return std::nullopt;
        std::string name = m_token.text;
        Advance();
        return name;
    }

    // A chain of one operator; a chain of one is its only member.
    std::optional<CriteriaNode> Chain(int depth, std::string_view op, CriteriaNode::Kind kind,
                                      std::optional<CriteriaNode> (CriteriaParser::*next)(int)) {
        // For A & B & C this reads A, sees "&", then loops B and C into one And node with three
        // children. Without the operator A comes back unwrapped, so no one-child And or Or is
        // built.
        auto first = (this->*next)(depth);
        if (!first || !IsSymbol(op)) return first;
        CriteriaNode chain;
        chain.kind = kind;
        chain.children.push_back(std::move(*first));
        while (Expect(op)) {
            auto more = (this->*next)(depth);
            // An operator with nothing valid after it, as in "A &", fails the whole parse.
            if (!more) return std::nullopt;
            chain.children.push_back(std::move(*more));
        }
        return chain;
    }
    std::optional<CriteriaNode> Or(int depth) {
        return Chain(depth, "|", CriteriaNode::Kind::Or, &CriteriaParser::And);
    }
    std::optional<CriteriaNode> And(int depth) {
        return Chain(depth, "&", CriteriaNode::Kind::And, &CriteriaParser::Unary);
    }

    std::optional<CriteriaNode> Unary(int depth) {
        // Only NOT and parentheses raise depth, since Or and And pass it on unchanged. Nesting
        // past the limit fails the parse rather than recursing further.
        if (depth > kDeepestParentheses) return std::nullopt;
        if (IsWord("NOT")) {
            Advance();
            auto inner = Unary(depth + 1);
            if (!inner) return std::nullopt;
            CriteriaNode node;
            node.kind = CriteriaNode::Kind::Not;
            node.children.push_back(std::move(*inner));
            return node;
        }
        if (Expect("(")) {
            auto inner = Or(depth + 1);
            if (!inner || !Expect(")")) return std::nullopt;
            return inner;
        }
        if (IsWord("INOBJECT") || IsWord("NOTINREFDLVP")) {
            // Every object is the document's own: none stands in a
            // viewport referenced from another file.
            if (IsWord("INOBJECT")) m_insideGroups = true;
            Advance();
            // A default node is Kind::Everything, which matches every object.
            return CriteriaNode{};
        }
        // R and S are keywords only as bare words; a quoted 'R' is a Quoted token and goes to
        // FieldCompare instead.
        if (IsWord("R")) return RecordIn();
        if (IsWord("S")) return SymbolIs();
        if (m_token.kind == Token::Kind::Quoted) return FieldCompare();
        return std::nullopt;
    }

    std::optional<CriteriaNode> RecordIn() {
        Advance();
        // Accepts R IN ['A', 'B']: one or more quoted names separated by commas. An empty list or
        // a trailing comma fails.
        if (!ExpectWord("IN") || !Expect("[")) return std::nullopt;
        CriteriaNode node;
        node.kind = CriteriaNode::Kind::RecordIn;
        do {
            auto name = ExpectQuoted();
            if (!name) return std::nullopt;
            node.names.emplace_back(*name);
        } while (Expect(","));
        if (!Expect("]")) return std::nullopt;
        return node;
    }

    std::optional<CriteriaNode> SymbolIs() {
        Advance();
        if (!Expect("=")) return std::nullopt;
        auto name = ExpectQuoted();
        if (!name) return std::nullopt;
        CriteriaNode node;
        node.kind = CriteriaNode::Kind::SymbolIs;
        node.names.emplace_back(*name);
        return node;
    }

    std::optional<CriteriaNode> FieldCompare() {
        CriteriaNode node;
        node.kind = CriteriaNode::Kind::FieldCompare;
        auto format = ExpectQuoted();
        // The full stop must come from the lexer as a lone "." Symbol, which happens when no digit
        // follows it, as in 'Wall'.'Height'.
        if (!format || !Expect(".")) return std::nullopt;
        auto field = ExpectQuoted();
        if (!field) return std::nullopt;
        node.names = {TXString(*format), TXString(*field)};
        static constexpr std::pair<std::string_view, CriteriaNode::Compare> kOperators[] = {
            {"=", CriteriaNode::Compare::Equal},      {"<>", CriteriaNode::Compare::NotEqual},
            {"<", CriteriaNode::Compare::Less},       {">", CriteriaNode::Compare::Greater},
            {"<=", CriteriaNode::Compare::LessEqual}, {">=", CriteriaNode::Compare::GreaterEqual}};
        bool found = false;
        // Each operator text is matched whole, so at most one entry hits.
        for (const auto& [text, compare] : kOperators)
            if (IsSymbol(text)) {
                node.compare = compare;
                found = true;
            }
        if (!found) return std::nullopt;
        Advance();
        // A quoted text or a number token is kept as text; whether it reads as a number is decided
        // when the criteria are bound.
        if (m_token.kind != Token::Kind::Quoted && m_token.kind != Token::Kind::Number) return std::nullopt;
        node.literal = TXString(m_token.text);
        Advance();
        return node;
    }

    Lexer m_lexer;
    Token m_token;
    bool m_insideGroups = false;
};

// "=RUNSCRIPT(number; 'script')" naming the internal-index script.
bool IsInternalIndexScript(std::string_view formula) {
    // Needs exactly = RUNSCRIPT ( number ; 'script' ) and then End. The number's value is ignored,
    // and the script name is compared without regard to case.
    Lexer lexer(formula);
    Token t = lexer.Next();
    if (t.kind != Token::Kind::Symbol || t.text != "=") return false;
    t = lexer.Next();
    if (t.kind != Token::Kind::Word || !SameWord(t.text, "RUNSCRIPT")) return false;
    if (lexer.Next().text != "(") return false;
    if (lexer.Next().kind != Token::Kind::Number) return false;
    if (lexer.Next().text != ";") return false;
    t = lexer.Next();
    if (t.kind != Token::Kind::Quoted || !SameWord(t.text, kInternalIndexScript)) return false;
    return lexer.Next().text == ")" && lexer.Next().kind == Token::Kind::End;
}

}  // namespace

std::optional<double> ReadNumber(const TXString& text) {
    // Trims blanks at both ends and one leading plus, which from_chars refuses, then requires
    // from_chars to consume everything left. " +2.5 " gives 2.5, while "2.5m", "" and "++2" give
    // none. Spelt-out infinity or NaN, and out-of-range values, are refused too.
    std::string_view s = text.str();
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool IsDatabaseCriteria(const TXString& headerCell) {
    // Only the first three tokens are read, so "=DATABASE(" followed by anything marks a database
    // row even when ParseDatabaseCriteria then rejects it.
    Lexer lexer(headerCell.str());
    Token t = lexer.Next();
    if (t.kind != Token::Kind::Symbol || t.text != "=") return false;
    t = lexer.Next();
    return t.kind == Token::Kind::Word && SameWord(t.text, "DATABASE") && lexer.Next().text == "(";
}

std::optional<DatabaseCriteria> ParseDatabaseCriteria(const TXString& headerCell) {
    return CriteriaParser(headerCell.str()).Parse();
}

CellFormula ParseCellFormula(const TXString& cell) {
    CellFormula formula;
    const std::string& s = cell.str();
    // An empty cell stays Kind::Empty.
    if (s.empty()) return formula;
    // Without a leading "=", the cell is a number if ReadNumber accepts all of it, and otherwise
    // its text as written.
    if (s.front() != '=') {
        if (const auto number = ReadNumber(cell)) {
            formula.kind = CellFormula::Kind::Number;
            formula.number = *number;
        } else {
            formula.kind = CellFormula::Kind::Text;
            formula.text = cell;
        }
        return formula;
    }
    formula.kind = CellFormula::Kind::Unknown;
    // "=12" and "= 12" both become the number 12 before any tokens are read.
    if (const auto number = ReadNumber(TXString(s.substr(1)))) {
        formula.kind = CellFormula::Kind::Number;
        formula.number = *number;
        return formula;
    }
    // Receives the whole text including "=", since that check lexes the "=" itself.
    if (IsInternalIndexScript(s)) {
        formula.kind = CellFormula::Kind::InternalIndex;
        return formula;
    }
    // Lexing restarts after the "=". Every early return below leaves the kind as Unknown.
    Lexer lexer(std::string_view(s).substr(1));
    const Token first = lexer.Next();
    if (first.kind == Token::Kind::Word) {
        static constexpr std::pair<std::string_view, CellFormula::Kind> kFunctions[] = {
            {"Count", CellFormula::Kind::Count},
            {"Layer", CellFormula::Kind::Layer},
            {"Class", CellFormula::Kind::Class}};
        Token next = lexer.Next();
        // "=Count" and "=Count()" alike.
        if (next.kind == Token::Kind::Symbol && next.text == "(") {
            // Parentheses must close at once, so "=Count(1)" is Unknown.
            if (lexer.Next().text != ")") return formula;
            next = lexer.Next();
        }
        if (next.kind != Token::Kind::End) return formula;
        // A word that names none of the three functions stays Unknown.
        for (const auto& [name, kind] : kFunctions)
            if (SameWord(first.text, name)) formula.kind = kind;
        return formula;
    }
    if (first.kind != Token::Kind::Quoted) return formula;
    const Token second = lexer.Next();
    // "='Quoted'" alone is literal text, with doubled quotes already undone.
    if (second.kind == Token::Kind::End) {
        formula.kind = CellFormula::Kind::Text;
        formula.text = TXString(first.text);
        return formula;
    }
    if (second.kind != Token::Kind::Symbol || second.text != ".") return formula;
    const Token field = lexer.Next();
    if (field.kind != Token::Kind::Quoted || lexer.Next().kind != Token::Kind::End) return formula;
    formula.kind = CellFormula::Kind::Field;
    formula.text = TXString(first.text);
    formula.field = TXString(field.text);
    return formula;
}

}  // namespace StandIn
