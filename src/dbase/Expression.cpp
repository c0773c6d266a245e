/*
 * Compiles the text of a dBASE-style expression into a flat list of nodes and evaluates that list
 * against records. Lex turns the text into tokens, Parser descends through them by operator
 * precedence, checks types against the schema as it goes and appends nodes to a Program; Evaluator
 * later walks them from the root for a given record. A syntax-only parse takes the same road
 * without a schema, and its result is not evaluated. After a parse with a schema, searches in
 * stored character fields are marked, so that the evaluation can scan the record's bytes directly;
 * where a record does not allow that, it falls back to the general walk.
 */
#include "dbase/Expression.h"

#include "dbase/CaseMap.h"
#include "dbase/DateCalc.h"
#include "dbase/ValueText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dbase {
namespace {

// Nesting of brackets, unary operators and function calls; and the depth of the whole tree,
// which bounds the recursion of the evaluation however long a chain of operators grows.
constexpr int kMaxNesting = 100;
constexpr int kMaxTreeDepth = 1000;

// Spellings that mean the same share a kind: # and <> are Ne, ^ and ** are Power, .T. and .Y. are
// True. The parser therefore never sees which one was written.
enum class Tok
{
    End,
    Number,
    String,
    Name,
    LParen,
    RParen,
    Comma,
    Arrow,
    Plus,
    Minus,
    Star,
    Slash,
    Power,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    Contains,
    And,
    Or,
    Not,
    True,
    False,
};

// text is filled for strings (without their quotes) and for names (in upper case), number only for
// numbers. pos is the byte offset in the source text, which error reports carry on.
struct Token
{
    Tok kind = Tok::End;
    std::size_t pos = 0;
    std::string text;
    double number = 0;
};

// Only ASCII letters and the underscore count. An umlaut can neither begin nor continue a name;
// outside quotes Lex refuses it as an unknown character.
bool IsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Splits the text in one pass and closes the list with an End token, which the parser needs in
// order to look at the current token without a bounds check. After an error out is only partly
// filled, and the callers drop it.
std::optional<ExpressionError> Lex(std::string_view text, std::vector<Token>& out)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        Token token;
        token.pos = i;
        // There is no escape inside a text: it ends at the next quote of the kind that opened it,
        // so the other kind may stand inside, as in "it's".
        if (c == '\'' || c == '"') {
            const std::size_t close = text.find(c, i + 1);
            if (close == std::string_view::npos)
                return ExpressionError{ExpressionFault::UnterminatedString, i, "quote not closed"};
            token.kind = Tok::String;
            token.text = std::string(text.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(text[i + 1]))) {
            // A sign is never part of a number; it is a token of its own that ParseUnary applies.
            // 12.5 and .5 both become one token, the second because a point followed by a digit is
            // taken here and not as the start of a dot word.
            std::size_t end = i;
            while (end < n && IsDigit(text[end]))
                ++end;
            if (end < n && text[end] == '.') {
                ++end;
                while (end < n && IsDigit(text[end]))
                    ++end;
            }
            token.kind = Tok::Number;
            token.number = ParseNumber(text.substr(i, end - i));
            i = end;
        } else if (c == '.') {
            // Without a second point word stays empty, matches none of the words below and ends in
            // the error. The line that moves i behind close is thus reached only when close was
            // found.
            const std::size_t close = text.find('.', i + 1);
            std::string word;
            if (close != std::string_view::npos)
                word = MakeUpperGerman(text.substr(i + 1, close - i - 1));
            if (word == "AND")
                token.kind = Tok::And;
            else if (word == "OR")
                token.kind = Tok::Or;
            else if (word == "NOT")
                token.kind = Tok::Not;
            else if (word == "T" || word == "Y")
                token.kind = Tok::True;
            else if (word == "F" || word == "N")
                token.kind = Tok::False;
            else
                return ExpressionError{ExpressionFault::UnexpectedToken, i, "unknown dot word"};
            i = close + 1;
        } else if (IsNameStart(c)) {
            std::size_t end = i;
            while (end < n && IsNameChar(text[end]))
                ++end;
            token.kind = Tok::Name;
            // FieldNode and ParseCall compare names exactly, so the field names and aliases of a
            // schema have to be in upper case to be found.
            token.text = MakeUpperGerman(text.substr(i, end - i));
            i = end;
        } else {
            // At the end of the text next is a zero character, which completes no two-character
            // operator, so a final < or * is still taken alone with a width of 1.
            const char next = i + 1 < n ? text[i + 1] : '\0';
            std::size_t width = 1;
            switch (c) {
            case '(':
                token.kind = Tok::LParen;
                break;
            case ')':
                token.kind = Tok::RParen;
                break;
            case ',':
                token.kind = Tok::Comma;
                break;
            case '+':
                token.kind = Tok::Plus;
                break;
            case '-':
                token.kind = next == '>' ? Tok::Arrow : Tok::Minus;
                width = next == '>' ? 2 : 1;
                break;
            case '*':
                token.kind = next == '*' ? Tok::Power : Tok::Star;
                width = next == '*' ? 2 : 1;
                break;
            case '/':
                token.kind = Tok::Slash;
                break;
            case '^':
                token.kind = Tok::Power;
                break;
            case '=':
                token.kind = Tok::Eq;
                break;
            case '#':
                token.kind = Tok::Ne;
                break;
            case '$':
                token.kind = Tok::Contains;
                break;
            case '<':
                if (next == '>') {
                    token.kind = Tok::Ne;
                    width = 2;
                } else if (next == '=') {
                    token.kind = Tok::Le;
                    width = 2;
                } else {
                    token.kind = Tok::Lt;
                }
                break;
            case '>':
                token.kind = next == '=' ? Tok::Ge : Tok::Gt;
                width = next == '=' ? 2 : 1;
                break;
            default:
                return ExpressionError{ExpressionFault::UnexpectedToken, i, "unknown character"};
            }
            i += width;
        }
        out.push_back(std::move(token));
    }
    // Its position n lies just behind the last character, so errors about a text that stops too
    // early point there.
    Token end;
    end.kind = Tok::End;
    end.pos = n;
    out.push_back(end);
    return std::nullopt;
}

// The parser chooses the operation by the types of the operands, so one sign leads to several: +
// becomes Concat, Add or DateAdd, and - becomes ConcatTrim, Sub, DateSub or DateDiff. The
// evaluation relies on that choice and does not test the types again.
enum class Op
{
    Literal,
    Field,
    Concat,
    ConcatTrim,
    Add,
    Sub,
    Mul,
    Div,
    Pow,
    Neg,
    DateAdd,  // date + number, number + date
    DateSub,  // date - number
    DateDiff, // date - date
    Compare,  // with rel
    Contains,
    And,
    Or,
    Not,
    Upper,
    Substr,
    Left,
    Trim,
    Dtos,
    Str,
    Val,
    Iif,
    Deleted,
    Year,
    Month,
    Day,
};

// One step of the compiled expression. Operands are indices into Program::nodes and not pointers,
// because the vector moves its nodes when it grows.
struct Node
{
    Op op = Op::Literal;
    ValueType type = ValueType::Character;
    bool typed = true; // false in a syntax-only parse, where names have no type
    // Bytes of a text result, as far as the schema and literal arguments tell. A memo counts as 0,
    // since its length is known only once it is read.
    int length = 0;
    // Levels of the tree from this node down, itself included: 1 for a literal, 2 for 1+1. Add
    // sets it and ExtendChain raises it.
    int depth = 1;
    // -1 stands for an operand the operation does not have. The evaluation recognises a SUBSTR or
    // STR with arguments left out by it.
    int a = -1, b = -1, c = -1;
    std::vector<int> more; // further operands of a chain of .AND., .OR. or text +
    // An .OR. chain that searches one literal (kept in literal) in upper-cased character fields
    // of the record itself, or a search in such fields joined by +: those fields.
    std::vector<int> anyField;
    // The other operands of such an .OR. chain, tried one by one when no field holds the text.
    std::vector<int> otherOperands;
    int source = 0; // 0 the record itself, k the related record k - 1
    // Index among the fields of the source; it stays -1 in a syntax-only parse.
    int field = -1;
    Tok rel = Tok::Eq;
    Value literal;
};

} // namespace

// Nodes are appended as they are parsed, but an operand does not always stand before its operator:
// in A .OR. B .OR. C the fields A and B are nodes 0 and 1, the chain is node 2 and C, kept in its
// more list, is node 3. Code that walks the list must not count on smaller indices for operands.
struct Expression::Program
{
    std::string text;
    std::vector<Node> nodes;
    // Set only when a parse has ended without error. Evaluate, Type and Length index with it
    // unchecked, so an Expression may be built only from a Program whose parse succeeded.
    int root = -1;
    bool usesRelated = false;
};

namespace {

// Recursive descent with one method for each level of precedence, from ParseOr, which binds
// weakest, down to ParsePrimary. They return the index of the node they built, or -1 with m_error
// set, and callers test m_error before they use an index. The Program belongs to the caller and
// has to outlive the parser.
class Parser
{
public:
    Parser(std::vector<Token> tokens, const ExpressionSchema* schema, Expression::Program& program)
        : m_tokens(std::move(tokens))
        , m_schema(schema)
        , m_program(program)
    {}

    std::optional<ExpressionError> Run()
    {
        const int root = ParseOr();
        if (m_error)
            return m_error;
        // ParseOr simply stops at a token it cannot use: A=1 B comes back after the 1. Without
        // this test the rest of the text would be dropped silently.
        if (Peek().kind != Tok::End) {
            Fail(ExpressionFault::UnexpectedToken, Peek().pos, "text after the expression");
            return m_error;
        }
        m_program.root = root;
        // Planning waits for the end of the parse because a chain may gain operands until then. It
        // needs the schema, which IsStoredText reads, and it only fills members of existing nodes,
        // so the list does not move under the loop.
        if (m_schema)
            for (Node& node : m_program.nodes) {
                PlanSearchInFields(node);
                PlanSearchInJoinedFields(node);
            }
        return std::nullopt;
    }

private:
    // A character field of the record itself, as it is stored.
    bool IsStoredText(const Node& field) const
    {
        // A memo has the value type Character as well, but its text is not read from the record's
        // bytes. The tests of the length and of the stored type keep it out.
        return field.op == Op::Field && field.typed && field.source == 0 && field.field >= 0 &&
               field.type == ValueType::Character && field.length > 0 &&
               m_schema->fields[std::size_t(field.field)].type == FieldType::Character;
    }

    // 'TEXT'$UPPER(A+B+...): the fields, so that the evaluation gathers their bytes without
    // building the joined text.
    void PlanSearchInJoinedFields(Node& node) const
    {
        if (node.op != Op::Contains || m_program.nodes[node.b].op != Op::Upper)
            return;
        const Node& joined = m_program.nodes[m_program.nodes[node.b].a];
        if (joined.op != Op::Concat)
            return;
        std::vector<int> operands{joined.a, joined.b};
        operands.insert(operands.end(), joined.more.begin(), joined.more.end());
        std::vector<int> fields;
        for (const int operand : operands) {
            // A single operand of another kind, such as the literal blank in FIRST+' '+LAST,
            // leaves the node unplanned, since a search that gathers only field bytes could not
            // supply it.
            if (!IsStoredText(m_program.nodes[operand]))
                return;
            fields.push_back(m_program.nodes[operand].field);
        }
        node.anyField = std::move(fields);
    }

    // 'TEXT'$UPPER(A) .OR. 'TEXT'$UPPER(B) .OR. ...: the fields, so that the evaluation folds and
    // searches the record once instead of once per field. Operands of another kind (a memo, a
    // number as it is shown) stay apart, tried after the fields.
    void PlanSearchInFields(Node& node) const
    {
        if (node.op != Op::Or)
            return;
        std::vector<int> operands{node.a, node.b};
        operands.insert(operands.end(), node.more.begin(), node.more.end());
        const std::string* text = nullptr;
        std::vector<int> fields, others;
        // The first search that qualifies sets the text for the whole chain. In 'AB'$UPPER(F1)
        // .OR. 'CD'$UPPER(F2) .OR. 'AB'$UPPER(F3) the fields become F1 and F3, while the search
        // for CD goes to the others because its text differs.
        for (const int operand : operands) {
            const int field = SearchedField(m_program.nodes[operand]);
            const std::string* literal =
                field >= 0 ? &m_program.nodes[m_program.nodes[operand].a].literal.text : nullptr;
            if (!literal || (text && *text != *literal)) {
                others.push_back(operand);
                continue;
            }
            text = literal;
            fields.push_back(field);
        }
        if (fields.empty())
            return;
        node.literal = Value::Text(*text);
        node.anyField = std::move(fields);
        // Trying these after the fields changes the order in which operands are evaluated but not
        // the outcome, as .OR. is true when any one of them is.
        node.otherOperands = std::move(others);
    }

    // The stored character field that 'TEXT'$UPPER(FIELD) searches; -1 for anything else.
    int SearchedField(const Node& contains) const
    {
        if (contains.op != Op::Contains)
            return -1;
        // An empty text is not planned, so InFields can count on a needle of at least one byte.
        const Node& needle = m_program.nodes[contains.a];
        const Node& upper = m_program.nodes[contains.b];
        if (needle.op != Op::Literal || needle.type != ValueType::Character ||
            needle.literal.text.empty() || upper.op != Op::Upper)
            return -1;
        const Node& field = m_program.nodes[upper.a];
        return IsStoredText(field) ? field.field : -1;
    }

    // Safe to index because Take stops at the End token: however often it is called there, it
    // returns that token again and leaves m_at in place.
    const Token& Peek() const { return m_tokens[m_at]; }
    const Token& Take() { return m_tokens[m_at < m_tokens.size() - 1 ? m_at++ : m_at]; }

    // Only the first error is kept, so that one met while the parse unwinds cannot replace it. The
    // -1 lets a parse method report and return in one statement.
    int Fail(ExpressionFault fault, std::size_t pos, const char* detail)
    {
        if (!m_error)
            m_error = ExpressionError{fault, pos, detail};
        return -1;
    }

    // Tells a text that stops too early from one with a wrong token in it, so that the two can be
    // reported differently.
    int FailHere(const char* detail)
    {
        const Token& t = Peek();
        return Fail(t.kind == Tok::End ? ExpressionFault::UnexpectedEnd
                                       : ExpressionFault::UnexpectedToken,
                    t.pos, detail);
    }

    // Appending may move all nodes, so a reference obtained from N is no longer valid after this
    // call. The callers copy what they need into the new node first.
    int Add(Node node, std::size_t pos)
    {
        int depth = 0;
        for (int child : {node.a, node.b, node.c}) {
            if (child >= 0)
                depth = std::max(depth, m_program.nodes[child].depth);
        }
        node.depth = depth + 1;
        // A chain of + between numbers deepens the tree with each sign: one sign gives depth 2,
        // 999 signs give 1000, and one more is refused here. This is what keeps the recursion of
        // Eval within bounds.
        if (node.depth > kMaxTreeDepth)
            return Fail(ExpressionFault::TooDeep, pos, "expression too deep");
        m_program.nodes.push_back(std::move(node));
        return static_cast<int>(m_program.nodes.size() - 1);
    }

    const Node& N(int i) const { return m_program.nodes[i]; }

    // A chain of one associative operator grows in breadth, not in depth, so that a long
    // query of many terms evaluates without deep recursion.
    bool ExtendChain(int left, Op op, int right)
    {
        // left is the result just built and no other node refers to it yet, so it can be changed
        // in place without making a parent's depth or length wrong. When the operator differs
        // nothing is touched, and the caller adds a node of its own.
        Node& chain = m_program.nodes[left];
        if (chain.op != op)
            return false;
        chain.more.push_back(right);
        // Matters for joined texts: fields of 10, 5 and 8 bytes give 15 when the node is made and
        // 23 after the third is added.
        chain.length += N(right).length;
        chain.depth = std::max(chain.depth, N(right).depth + 1);
        return true;
    }

    // A node of unknown type passes as any type, so a syntax-only parse does not refuse an
    // expression for what a field might turn out to be.
    bool Is(int node, ValueType type) const { return !N(node).typed || N(node).type == type; }

    // Counts one level while the enclosing parse method runs. The destructor takes it back on
    // early returns too, so a guard must be set up before the test that may fail.
    struct NestingGuard
    {
        explicit NestingGuard(int& n)
            : nesting(n)
        {
            ++nesting;
        }
        ~NestingGuard() { --nesting; }
        int& nesting;
    };

    // Also the entry for brackets and function arguments, which is why nesting is counted here.
    // The outermost call takes one level and a pair of brackets one more; a call with arguments
    // takes two, one in ParseCall and one here, so that with a limit of 100 at most 49 such calls
    // fit into each other.
    int ParseOr()
    {
        NestingGuard guard(m_nesting);
        if (m_nesting > kMaxNesting)
            return Fail(ExpressionFault::TooDeep, Peek().pos, "nested too deeply");
        int left = ParseAnd();
        while (!m_error && Peek().kind == Tok::Or) {
            const std::size_t pos = Take().pos;
            const int right = ParseAnd();
            if (m_error)
                return -1;
            left = Logic(Op::Or, left, right, pos);
        }
        return m_error ? -1 : left;
    }

    int ParseAnd()
    {
        int left = ParseNot();
        while (!m_error && Peek().kind == Tok::And) {
            const std::size_t pos = Take().pos;
            const int right = ParseNot();
            if (m_error)
                return -1;
            left = Logic(Op::And, left, right, pos);
        }
        return m_error ? -1 : left;
    }

    int Logic(Op op, int left, int right, std::size_t pos)
    {
        // The types are tested before the chain is extended, because ExtendChain takes its operand
        // unchecked.
        if (!Is(left, ValueType::Logical) || !Is(right, ValueType::Logical))
            return Fail(ExpressionFault::TypeMismatch, pos, "logical operands expected");
        if (ExtendChain(left, op, right))
            return left;
        Node node;
        node.op = op;
        node.type = ValueType::Logical;
        node.a = left;
        node.b = right;
        return Add(node, pos);
    }

    // Binds weaker than a relation, so .NOT. A = B negates the whole comparison. It calls itself
    // for its operand, which allows .NOT. .NOT. A at the cost of a nesting level for each.
    int ParseNot()
    {
        if (Peek().kind != Tok::Not)
            return ParseRelation();
        const std::size_t pos = Take().pos;
        NestingGuard guard(m_nesting);
        if (m_nesting > kMaxNesting)
            return Fail(ExpressionFault::TooDeep, pos, "nested too deeply");
        const int operand = ParseNot();
        if (m_error)
            return -1;
        if (!Is(operand, ValueType::Logical))
            return Fail(ExpressionFault::TypeMismatch, pos, ".NOT. needs a logical operand");
        Node node;
        node.op = Op::Not;
        node.type = ValueType::Logical;
        node.a = operand;
        return Add(node, pos);
    }

    static bool IsRelation(Tok t)
    {
        return t == Tok::Eq || t == Tok::Ne || t == Tok::Lt || t == Tok::Gt || t == Tok::Le ||
               t == Tok::Ge || t == Tok::Contains;
    }

    // Takes at most one relation. In A = B = C the second sign is left over, and the caller
    // reports it as an unexpected token; (A = B) = C is accepted when C is logical.
    int ParseRelation()
    {
        const int left = ParseSum();
        if (m_error || !IsRelation(Peek().kind))
            return left;
        const Token op = Take();
        const int right = ParseSum();
        if (m_error)
            return -1;
        const Node& l = N(left);
        const Node& r = N(right);
        Node node;
        node.type = ValueType::Logical;
        node.a = left;
        node.b = right;
        if (op.kind == Tok::Contains) {
            if (!Is(left, ValueType::Character) || !Is(right, ValueType::Character))
                return Fail(ExpressionFault::TypeMismatch, op.pos, "$ needs two texts");
            node.op = Op::Contains;
        } else {
            // Both sides having the same type is what allows Compare to look at the type of its
            // first value alone.
            if (l.typed && r.typed && l.type != r.type)
                return Fail(ExpressionFault::TypeMismatch, op.pos,
                            "compared values differ in type");
            node.op = Op::Compare;
            node.rel = op.kind;
        }
        return Add(node, op.pos);
    }

    int ParseSum()
    {
        int left = ParseProduct();
        while (!m_error && (Peek().kind == Tok::Plus || Peek().kind == Tok::Minus)) {
            const Token op = Take();
            const int right = ParseProduct();
            if (m_error)
                return -1;
            left = Sum(op, left, right);
        }
        return m_error ? -1 : left;
    }

    int Sum(const Token& op, int left, int right)
    {
        const Node& l = N(left);
        const Node& r = N(right);
        const bool plus = op.kind == Tok::Plus;
        Node node;
        node.a = left;
        node.b = right;
        // With one side unknown, + might join texts, add numbers or shift a date, so the result
        // has no type either. The operation set here is not evaluated, since names are untyped
        // only without a schema.
        if (!l.typed || !r.typed) {
            node.typed = false;
            node.op = plus ? Op::Add : Op::Sub;
        } else if (l.type == ValueType::Character && r.type == ValueType::Character) {
            // Only + is chained. A minus moves the trailing blanks of everything joined so far
            // behind its right side, so it needs the finished text on its left as an operand of
            // its own.
            if (plus && ExtendChain(left, Op::Concat, right))
                return left;
            node.op = plus ? Op::Concat : Op::ConcatTrim;
            node.type = ValueType::Character;
            node.length = l.length + r.length;
        } else if (l.type == ValueType::Number && r.type == ValueType::Number) {
            node.op = plus ? Op::Add : Op::Sub;
            node.type = ValueType::Number;
        } else if (l.type == ValueType::Date && r.type == ValueType::Number) {
            node.op = plus ? Op::DateAdd : Op::DateSub;
            node.type = ValueType::Date;
        } else if (plus && l.type == ValueType::Number && r.type == ValueType::Date) {
            node.op = Op::DateAdd;
            node.type = ValueType::Date;
            // DateAdd expects the date in a and the number in b, as ShiftDate is called with them
            // in that order; 5 + date is therefore stored as date + 5.
            std::swap(node.a, node.b);
        } else if (!plus && l.type == ValueType::Date && r.type == ValueType::Date) {
            node.op = Op::DateDiff;
            node.type = ValueType::Number;
        } else {
            return Fail(ExpressionFault::TypeMismatch, op.pos, "operands do not fit the operator");
        }
        return Add(node, op.pos);
    }

    int ParseProduct()
    {
        int left = ParsePower();
        while (!m_error && (Peek().kind == Tok::Star || Peek().kind == Tok::Slash)) {
            const Token op = Take();
            const int right = ParsePower();
            if (m_error)
                return -1;
            left = Arithmetic(op.kind == Tok::Star ? Op::Mul : Op::Div, left, right, op.pos);
        }
        return m_error ? -1 : left;
    }

    // Works from left to right, so 2^3^2 is (2^3)^2 = 64. A sign binds tighter than the power:
    // -2^2 is (-2)^2 = 4, and 2^-1 needs no brackets.
    int ParsePower()
    {
        int left = ParseUnary();
        while (!m_error && Peek().kind == Tok::Power) {
            const std::size_t pos = Take().pos;
            const int right = ParseUnary();
            if (m_error)
                return -1;
            left = Arithmetic(Op::Pow, left, right, pos);
        }
        return m_error ? -1 : left;
    }

    int Arithmetic(Op op, int left, int right, std::size_t pos)
    {
        if (!Is(left, ValueType::Number) || !Is(right, ValueType::Number))
            return Fail(ExpressionFault::TypeMismatch, pos, "numbers expected");
        Node node;
        node.op = op;
        node.type = ValueType::Number;
        node.a = left;
        node.b = right;
        return Add(node, pos);
    }

    int ParseUnary()
    {
        if (Peek().kind != Tok::Minus && Peek().kind != Tok::Plus)
            return ParsePrimary();
        const Token op = Take();
        NestingGuard guard(m_nesting);
        if (m_nesting > kMaxNesting)
            return Fail(ExpressionFault::TooDeep, op.pos, "nested too deeply");
        const int operand = ParseUnary();
        if (m_error)
            return -1;
        if (!Is(operand, ValueType::Number))
            return Fail(ExpressionFault::TypeMismatch, op.pos, "sign before a non-number");
        // A plus sign adds no node, but its operand still had to be a number.
        if (op.kind == Tok::Plus)
            return operand;
        Node node;
        node.op = Op::Neg;
        node.type = ValueType::Number;
        node.a = operand;
        return Add(node, op.pos);
    }

    int Literal(Value value, std::size_t pos)
    {
        Node node;
        node.op = Op::Literal;
        node.type = value.type;
        // Has to be read before the value is moved into the node.
        node.length = static_cast<int>(value.text.size());
        node.literal = std::move(value);
        return Add(node, pos);
    }

    int ParsePrimary()
    {
        const Token& t = Peek();
        switch (t.kind) {
        case Tok::Number: {
            const Token token = Take();
            return Literal(Value::Number(token.number), token.pos);
        }
        case Tok::String: {
            const Token token = Take();
            return Literal(Value::Text(token.text), token.pos);
        }
        case Tok::True:
        case Tok::False: {
            const Token token = Take();
            return Literal(Value::Logical(token.kind == Tok::True), token.pos);
        }
        case Tok::LParen: {
            Take();
            const int inner = ParseOr();
            if (m_error)
                return -1;
            if (Peek().kind != Tok::RParen)
                return FailHere("closing bracket expected");
            Take();
            // Brackets leave no node behind: (A .OR. B) .OR. C extends the inner chain just as it
            // would without them.
            return inner;
        }
        case Tok::Name:
            return ParseName();
        default:
            return FailHere("value expected");
        }
    }

    int ParseName()
    {
        const Token name = Take();
        // Only a bracket right after the name makes it a function, so a field may be called DAY or
        // LEFT and still be used.
        if (Peek().kind == Tok::LParen)
            return ParseCall(name);
        if (Peek().kind == Tok::Arrow) {
            Take();
            if (Peek().kind != Tok::Name)
                return FailHere("field name expected after ->");
            const Token field = Take();
            return FieldNode(name.text, field, name.pos);
        }
        return FieldNode({}, name, name.pos);
    }

    // An empty alias or the table's own means the record itself. An unknown alias is reported at
    // the alias, an unknown field at the field's name. Without a schema any name is accepted and
    // left untyped.
    int FieldNode(const std::string& alias, const Token& name, std::size_t pos)
    {
        Node node;
        node.op = Op::Field;
        if (!m_schema) {
            node.typed = false;
            return Add(node, pos);
        }
        const std::vector<Field>* fields = nullptr;
        if (alias.empty() || alias == m_schema->alias) {
            fields = &m_schema->fields;
            node.source = 0;
        } else {
            for (std::size_t i = 0; i < m_schema->related.size(); ++i) {
                // The search does not stop at a match: if two related tables had the same alias,
                // the last would count.
                if (m_schema->related[i].alias == alias) {
                    fields = &m_schema->related[i].fields;
                    node.source = static_cast<int>(i) + 1;
                    m_program.usesRelated = true;
                }
            }
            if (!fields)
                return Fail(ExpressionFault::UnknownName, pos, "unknown alias");
        }
        for (std::size_t i = 0; i < fields->size(); ++i) {
            const Field& f = (*fields)[i];
            if (f.name != name.text)
                continue;
            node.field = static_cast<int>(i);
            switch (f.type) {
            case FieldType::Character:
                node.type = ValueType::Character;
                node.length = f.length;
                break;
            case FieldType::Memo:
                node.type = ValueType::Character;
                node.length = 0;
                break;
            case FieldType::Numeric:
            case FieldType::Float:
                node.type = ValueType::Number;
                break;
            case FieldType::Date:
                node.type = ValueType::Date;
                break;
            case FieldType::Logical:
                node.type = ValueType::Logical;
                break;
            }
            return Add(node, pos);
        }
        return Fail(ExpressionFault::UnknownName, name.pos, "unknown field");
    }

    struct FunctionInfo
    {
        const char* name;
        Op op;
        int minArgs, maxArgs;
    };

    int ParseCall(const Token& name)
    {
        // A new function needs a row here, an Op, a case in Call that checks its arguments and
        // sets the type and length of its result, and a case in Eval.
        static const FunctionInfo kFunctions[] = {
            {"UPPER", Op::Upper, 1, 1},     {"SUBSTR", Op::Substr, 2, 3},
            {"LEFT", Op::Left, 2, 2},       {"TRIM", Op::Trim, 1, 1},
            {"DTOS", Op::Dtos, 1, 1},       {"STR", Op::Str, 1, 3},
            {"VAL", Op::Val, 1, 1},         {"IIF", Op::Iif, 3, 3},
            {"DELETED", Op::Deleted, 0, 0}, {"YEAR", Op::Year, 1, 1},
            {"MONTH", Op::Month, 1, 1},     {"DAY", Op::Day, 1, 1},
        };
        const FunctionInfo* info = nullptr;
        for (const auto& f : kFunctions) {
            if (name.text == f.name)
                info = &f;
        }
        if (!info)
            return Fail(ExpressionFault::UnknownName, name.pos, "unknown function");
        Take(); // (
        NestingGuard guard(m_nesting);
        if (m_nesting > kMaxNesting)
            return Fail(ExpressionFault::TooDeep, name.pos, "nested too deeply");
        std::vector<int> args;
        if (Peek().kind != Tok::RParen) {
            for (;;) {
                const int arg = ParseOr();
                if (m_error)
                    return -1;
                args.push_back(arg);
                if (Peek().kind != Tok::Comma)
                    break;
                Take();
            }
        }
        if (Peek().kind != Tok::RParen)
            return FailHere("closing bracket expected");
        Take();
        // Has to come before Call, which reads the required arguments without testing that they
        // are there.
        if (static_cast<int>(args.size()) < info->minArgs ||
            static_cast<int>(args.size()) > info->maxArgs)
            return Fail(ExpressionFault::ArgumentCount, name.pos, "wrong number of arguments");
        return Call(*info, args, name.pos);
    }

    // Checks the arguments and settles the type and length of the result. Results keep their own
    // type in a syntax-only parse too, apart from IIF, whose type depends on its branches.
    int Call(const FunctionInfo& info, const std::vector<int>& args, std::size_t pos)
    {
        Node node;
        node.op = info.op;
        node.a = args.size() > 0 ? args[0] : -1;
        node.b = args.size() > 1 ? args[1] : -1;
        node.c = args.size() > 2 ? args[2] : -1;
        auto need = [&](std::size_t i, ValueType type) { return Is(args[i], type); };
        // Only a plain number counts. -3 is a Neg node over a literal, so it is treated like any
        // computed argument whose value is not known yet.
        auto literalNumber = [&](int i) -> std::optional<int> {
            if (i < 0 || N(i).op != Op::Literal || N(i).type != ValueType::Number)
                return std::nullopt;
            return static_cast<int>(N(i).literal.number);
        };
        bool ok = true;
        switch (info.op) {
        case Op::Upper:
        case Op::Trim:
            ok = need(0, ValueType::Character);
            node.type = ValueType::Character;
            node.length = N(node.a).length;
            break;
        case Op::Substr: {
            ok = need(0, ValueType::Character) && need(1, ValueType::Number) &&
                 (args.size() < 3 || need(2, ValueType::Number));
            node.type = ValueType::Character;
            // For a NAME of 20 bytes, SUBSTR(NAME,5) gives 20 - 5 + 1 = 16, and SUBSTR(NAME,5,30)
            // gives 30, cut to 20 below. A whole of 0 means the length is not known, as for a
            // memo, so it is not used as a limit.
            const int whole = N(node.a).length;
            const auto start = literalNumber(node.b);
            if (const auto count = literalNumber(node.c))
                node.length = std::max(0, *count);
            else if (start && whole > 0)
                node.length = std::max(0, whole - std::max(1, *start) + 1);
            else
                node.length = whole;
            if (whole > 0)
                node.length = std::min(node.length, whole);
            break;
        }
        case Op::Left: {
            ok = need(0, ValueType::Character) && need(1, ValueType::Number);
            node.type = ValueType::Character;
            const auto count = literalNumber(node.b);
            node.length = count ? std::max(0, *count) : N(node.a).length;
            if (N(node.a).length > 0)
                node.length = std::min(node.length, N(node.a).length);
            break;
        }
        case Op::Dtos:
            ok = need(0, ValueType::Date);
            node.type = ValueType::Character;
            node.length = 8;
            break;
        case Op::Str: {
            ok = need(0, ValueType::Number) && (args.size() < 2 || need(1, ValueType::Number)) &&
                 (args.size() < 3 || need(2, ValueType::Number));
            node.type = ValueType::Character;
            const auto width = literalNumber(node.b);
            // The 10 has to agree with the default width in Eval. A width that is computed for
            // each record is counted as 10 as well.
            node.length = args.size() < 2 ? 10 : (width ? std::max(0, *width) : 10);
            break;
        }
        case Op::Val:
            ok = need(0, ValueType::Character);
            node.type = ValueType::Number;
            break;
        case Op::Iif: {
            ok = need(0, ValueType::Logical);
            const Node& x = N(node.b);
            const Node& y = N(node.c);
            if (x.typed && y.typed && x.type != y.type)
                ok = false;
            // One branch of unknown type makes the whole result unknown, even if the other has a
            // type.
            node.typed = x.typed && y.typed;
            node.type = x.type;
            // Which branch is taken differs from record to record, so the longer one counts.
            node.length = std::max(x.length, y.length);
            break;
        }
        case Op::Deleted:
            node.type = ValueType::Logical;
            break;
        case Op::Year:
        case Op::Month:
        case Op::Day:
            ok = need(0, ValueType::Date);
            node.type = ValueType::Number;
            break;
        default:
            break;
        }
        if (!ok)
            return Fail(ExpressionFault::TypeMismatch, pos, "argument of the wrong type");
        return Add(node, pos);
    }

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    // Null in a syntax-only parse.
    const ExpressionSchema* m_schema;
    Expression::Program& m_program;
    std::optional<ExpressionError> m_error;
    int m_nesting = 0;
};

// c is the result of Compare, of which only the sign matters.
bool Relation(Tok rel, int c)
{
    switch (rel) {
    case Tok::Eq:
        return c == 0;
    case Tok::Ne:
        return c != 0;
    case Tok::Lt:
        return c < 0;
    case Tok::Gt:
        return c > 0;
    case Tok::Le:
        return c <= 0;
    case Tok::Ge:
        return c >= 0;
    default:
        return false;
    }
}

Value BlankValue(const Field& field)
{
    switch (field.type) {
    case FieldType::Character:
        return Value::Text(std::string(field.length, ' '));
    case FieldType::Memo:
        return Value::Text({});
    case FieldType::Numeric:
    case FieldType::Float:
        return Value::Number(0);
    case FieldType::Date:
        return Value::Date(0);
    case FieldType::Logical:
        return Value::Logical(false);
    }
    return {};
}

// Room for length bytes while a search folds them: near when it is large enough, otherwise a
// buffer the thread keeps, so that searches allocate only for very long texts.
template <std::size_t N>
char* Scratch(char (&near)[N], std::size_t length)
{
    // Keeps its size between searches. Its bytes may be overwritten or moved by the next long
    // search on the same thread, so a caller must be done with the pointer before then;
    // InJoinedFields asks once and reuses the pointer for all its fields.
    thread_local std::string far;
    if (length <= N)
        return near;
    far.resize(length);
    return far.data();
}

// Made for one evaluation. It holds references only, so the nodes, the record and the related
// records have to outlive it, and it changes none of the nodes.
class Evaluator
{
public:
    Evaluator(const std::vector<Node>& nodes, const RecordAccess& record,
              std::span<const RecordAccess* const> related)
        : m_nodes(nodes)
        , m_record(record)
        , m_related(related)
    {}

    Value Eval(int index) const
    {
        const Node& n = m_nodes[index];
        switch (n.op) {
        case Op::Literal:
            return n.literal;
        case Op::Field:
            return FieldValue(n);
        case Op::Concat: {
            Value a = Eval(n.a);
            a.text += Eval(n.b).text;
            for (const int more : n.more)
                a.text += Eval(more).text;
            return a;
        }
        case Op::ConcatTrim: {
            Value a = Eval(n.a);
            // For 'AB  ' - 'C' two bytes are kept and two blanks counted, which gives 'ABC  ': the
            // length stays the sum of both. In a text of blanks only find_last_not_of returns
            // npos, and adding 1 wraps that to 0, so nothing is kept.
            const std::size_t kept = a.text.find_last_not_of(' ') + 1;
            const std::size_t blanks = a.text.size() - kept;
            a.text.resize(kept);
            a.text += Eval(n.b).text;
            a.text.append(blanks, ' ');
            return a;
        }
        case Op::Add:
            return Value::Number(Eval(n.a).number + Eval(n.b).number);
        case Op::Sub:
            return Value::Number(Eval(n.a).number - Eval(n.b).number);
        case Op::Mul:
            return Value::Number(Eval(n.a).number * Eval(n.b).number);
        case Op::Div: {
            // The divisor is evaluated first; when it is zero the result is 0 and the dividend is
            // not evaluated.
            const double d = Eval(n.b).number;
            return Value::Number(d == 0 ? 0 : Eval(n.a).number / d);
        }
        case Op::Pow:
            return Value::Number(std::pow(Eval(n.a).number, Eval(n.b).number));
        case Op::Neg:
            return Value::Number(-Eval(n.a).number);
        case Op::DateAdd:
            return ShiftDate(Eval(n.a), Eval(n.b).number);
        case Op::DateSub:
            return ShiftDate(Eval(n.a), -Eval(n.b).number);
        case Op::DateDiff:
            return Value::Number(Eval(n.a).number - Eval(n.b).number);
        case Op::Compare:
            return Value::Logical(Relation(n.rel, Compare(Eval(n.a), Eval(n.b))));
        case Op::Contains:
            return Value::Logical(Contains(n));
        case Op::And: {
            bool all = Eval(n.a).logical && Eval(n.b).logical;
            for (std::size_t i = 0; all && i < n.more.size(); ++i)
                all = Eval(n.more[i]).logical;
            return Value::Logical(all);
        }
        case Op::Or: {
            // The plan is a shortcut. When InFields gives no answer, the operands are tried as
            // they were written, starting with a and b.
            if (!n.anyField.empty())
                if (const std::optional<bool> found = InFields(n)) {
                    bool any = *found;
                    for (std::size_t i = 0; !any && i < n.otherOperands.size(); ++i)
                        any = Eval(n.otherOperands[i]).logical;
                    return Value::Logical(any);
                }
            bool any = Eval(n.a).logical || Eval(n.b).logical;
            for (std::size_t i = 0; !any && i < n.more.size(); ++i)
                any = Eval(n.more[i]).logical;
            return Value::Logical(any);
        }
        case Op::Not:
            return Value::Logical(!Eval(n.a).logical);
        case Op::Upper: {
            Value a = Eval(n.a);
            for (char& ch : a.text)
                ch = UpperGermanByte(ch);
            return a;
        }
        case Op::Substr: {
            Value a = Eval(n.a);
            // SUBSTR('ABCDEF',3,2) gives from = 2 and count = 2, hence 'CD'; a start below 1
            // counts as 1. The limit of 1e9 is applied before the conversion, so that a huge
            // number still fits the integer.
            const double start = std::max(1.0, Eval(n.b).number);
            const std::size_t from = static_cast<std::size_t>(std::min(start - 1, 1e9));
            std::size_t count = std::string::npos;
            if (n.c >= 0)
                count = static_cast<std::size_t>(std::clamp(Eval(n.c).number, 0.0, 1e9));
            // The test is needed because substr throws when it starts behind the end; a start
            // beyond the text gives an empty one instead.
            a.text = from >= a.text.size() ? std::string() : a.text.substr(from, count);
            return a;
        }
        case Op::Left: {
            Value a = Eval(n.a);
            const auto count = static_cast<std::size_t>(std::clamp(Eval(n.b).number, 0.0, 1e9));
            if (count < a.text.size())
                a.text.resize(count);
            return a;
        }
        case Op::Trim: {
            Value a = Eval(n.a);
            a.text.resize(a.text.find_last_not_of(' ') + 1);
            return a;
        }
        case Op::Dtos:
            return Value::Text(StoredFromDayNumber(static_cast<long>(Eval(n.a).number)));
        case Op::Str: {
            const double number = Eval(n.a).number;
            const int width = n.b >= 0 ? static_cast<int>(Eval(n.b).number) : 10;
            const int decimals = n.c >= 0 ? static_cast<int>(Eval(n.c).number) : 0;
            return Value::Text(FormatNumber(number, width, decimals));
        }
        case Op::Val:
            return Value::Number(ParseNumber(Eval(n.a).text));
        case Op::Iif:
            // Only the branch chosen is evaluated.
            return Eval(n.a).logical ? Eval(n.b) : Eval(n.c);
        case Op::Deleted:
            // Asks the record itself, whatever aliases the rest of the expression uses; DELETED
            // takes no argument to name another.
            return Value::Logical(m_record.Deleted());
        case Op::Year:
            return Value::Number(DateFromDayNumber(DayOf(n.a)).year);
        case Op::Month:
            return Value::Number(DateFromDayNumber(DayOf(n.a)).month);
        case Op::Day:
            return Value::Number(DateFromDayNumber(DayOf(n.a)).day);
        }
        return {};
    }

private:
    // The most frequent search, a text in the upper-cased field, runs without allocating.
    bool Contains(const Node& n) const
    {
        const Node& needleNode = m_nodes[n.a];
        // A literal needle is used where it lies in the node, so it is not copied for each record.
        // Any other needle is evaluated into needleValue, which has to live as long as the
        // reference below.
        const Value needleValue = needleNode.op == Op::Literal ? Value() : Eval(n.a);
        const std::string& needle =
            needleNode.op == Op::Literal ? needleNode.literal.text : needleValue.text;
        if (!n.anyField.empty())
            if (const std::optional<bool> found = InJoinedFields(n, needle))
                return *found;
        const Node& hay = m_nodes[n.b];
        // A positive length rules out a memo, whose text is not found in the record's bytes. A
        // related record that is missing also skips this way and is searched as blanks by the last
        // line.
        if (hay.op == Op::Upper && m_nodes[hay.a].op == Op::Field && m_nodes[hay.a].length > 0) {
            const Node& field = m_nodes[hay.a];
            const RecordAccess* record = RecordOf(field);
            if (record && field.field >= 0 &&
                field.field < static_cast<int>(record->Fields().size())) {
                const std::string_view bytes = record->Bytes(field.field);
                return FindFolded(bytes.data(), bytes.size(), needle) != std::string_view::npos;
            }
        }
        return Eval(n.b).text.find(needle) != std::string::npos;
    }

    // A text in upper-cased fields joined by +: their bytes gathered one after another and
    // searched as folded, without building the joined text; nothing for a record of other
    // fields. From a record kept in one piece, fields that follow each other in it are taken
    // together, and when all of them do, the record's own bytes are searched.
    std::optional<bool> InJoinedFields(const Node& n, const std::string& needle) const
    {
        const std::vector<Field>& fields = m_record.Fields();
        const std::string_view stored = m_record.Stored();
        std::size_t length = 0;
        bool inStored = !stored.empty();
        for (const int f : n.anyField) {
            // The indices were fixed when the expression was compiled. A record with fewer fields,
            // or another type in that place, gives no answer here, and Contains goes the general
            // way.
            if (std::size_t(f) >= fields.size() || fields[f].type != FieldType::Character)
                return std::nullopt;
            length += std::size_t(fields[f].length);
            inStored = inStored && std::size_t(fields[f].offset) + std::size_t(fields[f].length) <=
                                       stored.size();
        }
        // An empty text is contained in any other, the same answer std::string::find leads to in
        // the general search.
        if (needle.empty())
            return true;
        char near[1024];
        char* joined = nullptr;
        std::size_t at = 0;
        const auto gather = [&](std::string_view bytes) {
            if (!joined)
                joined = Scratch(near, length);
            // Keeps the copy inside the buffer, which was sized from the declared field lengths,
            // even if a record hands out more bytes than that.
            bytes = bytes.substr(0, length - at);
            std::memcpy(joined + at, bytes.data(), bytes.size());
            at += bytes.size();
        };
        if (!inStored) {
            for (const int f : n.anyField)
                gather(m_record.Bytes(f));
            return FindFolded(joined, at, needle) != std::string_view::npos;
        }
        // begin and end mark a run of fields without a gap. With fields at offset 1 (20 bytes), 21
        // (10) and 40 (5) the run grows to 1..31, is copied when 40 does not follow on, and the
        // last 5 bytes are copied after the loop, 35 in all.
        std::size_t begin = std::size_t(fields[n.anyField.front()].offset), end = begin;
        for (const int f : n.anyField) {
            const std::size_t offset = std::size_t(fields[f].offset);
            if (offset != end) {
                gather(stored.substr(begin, end - begin));
                begin = offset;
            }
            end = offset + std::size_t(fields[f].length);
        }
        // Nothing was gathered, so all the fields form one run and the record can be searched in
        // place.
        if (!joined)
            return FindFolded(stored.data() + begin, end - begin, needle) != std::string_view::npos;
        gather(stored.substr(begin, end - begin));
        return FindFolded(joined, at, needle) != std::string_view::npos;
    }

    // A literal in any of the upper-cased fields of an .OR. chain: the part of the record that
    // holds them folded once and searched once; a place found counts when it lies inside one of
    // the fields. Nothing when the record is not kept in one piece.
    std::optional<bool> InFields(const Node& n) const
    {
        const std::string_view stored = m_record.Stored();
        const std::vector<Field>& fields = m_record.Fields();
        std::size_t from = stored.size(), to = 0;
        for (const int f : n.anyField) {
            if (std::size_t(f) >= fields.size() || fields[f].type != FieldType::Character)
                return std::nullopt;
            from = std::min(from, std::size_t(fields[f].offset));
            to = std::max(to, std::size_t(fields[f].offset) + std::size_t(fields[f].length));
        }
        // Refuses an empty range, which fields of no length would give, and a record that is
        // shorter than its fields claim.
        if (from >= to || to > stored.size())
            return std::nullopt;
        const std::string& needle = n.literal.text;
        const std::size_t length = to - from;
        // With fields at 1..11 and 21..31 the range is 1..31, the bytes between them included. A
        // needle of 5 bytes found at 8 would end at 13, behind the first field, so it does not
        // count, and the search goes on from byte 9.
        for (std::size_t at = 0; at + needle.size() <= length;) {
            const std::size_t hit = FindFolded(stored.data() + from + at, length - at, needle);
            if (hit == std::string_view::npos)
                return false;
            const std::size_t start = from + at + hit;
            for (const int f : n.anyField) {
                const std::size_t begin = std::size_t(fields[f].offset);
                if (begin <= start &&
                    start + needle.size() <= begin + std::size_t(fields[f].length))
                    return true;
            }
            // Moves on by one byte and not by the length of the needle, since a valid place may
            // overlap the one just rejected.
            at = start - from + 1;
        }
        return false;
    }

    // Source k lies in slot k - 1. Null means that the caller passed no record there, either a
    // null entry or a shorter list, and has to be handled.
    const RecordAccess* RecordOf(const Node& n) const
    {
        if (n.source == 0)
            return &m_record;
        const std::size_t slot = static_cast<std::size_t>(n.source - 1);
        return slot < m_related.size() ? m_related[slot] : nullptr;
    }

    long DayOf(int node) const { return static_cast<long>(Eval(node).number); }

    // A date of 0 is a blank one and stays blank instead of turning into a day near the start of
    // the count. Fractions round down: day 100 plus 1.5 gives 101, minus 0.5 gives 99.
    static Value ShiftDate(Value date, double days)
    {
        if (date.number > 0)
            date.number = std::floor(date.number + days);
        return date;
    }

    Value FieldValue(const Node& n) const
    {
        const RecordAccess* record = &m_record;
        if (n.source > 0) {
            const std::size_t slot = static_cast<std::size_t>(n.source - 1);
            record = slot < m_related.size() ? m_related[slot] : nullptr;
        }
        // A related record may be missing, for instance when nothing matches. Its fields then
        // count as blank, so that the expression still has a value.
        if (!record || n.field < 0 || n.field >= static_cast<int>(record->Fields().size()))
            return BlankRecordValue(n);
        return StoredValue(*record, n.field);
    }

    // Goes by the type and length fixed at compile time, as there is no record to ask. A text gets
    // its full width in blanks, so that texts joined with it keep their positions.
    Value BlankRecordValue(const Node& n) const
    {
        switch (n.type) {
        case ValueType::Character:
            return Value::Text(std::string(n.length, ' '));
        case ValueType::Number:
            return Value::Number(0);
        case ValueType::Date:
            return Value::Date(0);
        case ValueType::Logical:
            return Value::Logical(false);
        }
        return {};
    }

    const std::vector<Node>& m_nodes;
    const RecordAccess& m_record;
    std::span<const RecordAccess* const> m_related;
};

} // namespace

// field has to be a valid index of the record; FieldValue tests that before it calls. A memo is
// fetched through Memo before the record's own bytes are asked for.
Value StoredValue(const RecordAccess& record, int field)
{
    const Field& f = record.Fields()[field];
    if (f.type == FieldType::Memo)
        return Value::Text(record.Memo(field));
    const std::string_view bytes = record.Bytes(field);
    switch (f.type) {
    case FieldType::Character:
        return Value::Text(std::string(bytes));
    case FieldType::Numeric:
    case FieldType::Float:
        return Value::Number(ParseNumber(bytes));
    case FieldType::Date:
        return Value::Date(DayNumberFromStored(bytes));
    case FieldType::Logical: {
        const char c = bytes.empty() ? ' ' : bytes[0];
        // Anything else, a blank or a question mark included, is false.
        return Value::Logical(c == 'T' || c == 't' || c == 'Y' || c == 'y');
    }
    case FieldType::Memo:
        break;
    }
    return BlankValue(f);
}

// Negative, zero or positive as a comes before, with or after b. Only the type of a is looked at,
// so both values must have the same one, as ParseRelation makes sure for expressions. False comes
// before true, and dates compare by their day numbers.
int Compare(const Value& a, const Value& b)
{
    switch (a.type) {
    case ValueType::Character:
        return CompareBlankPadded(a.text, b.text);
    case ValueType::Logical:
        return static_cast<int>(a.logical) - static_cast<int>(b.logical);
    case ValueType::Number:
    case ValueType::Date:
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    }
    return 0;
}

// A text that fails yields only the error: the partly filled Program is released with its pointer,
// and no Expression is made from it.
std::variant<Expression, ExpressionError> Expression::Compile(std::string_view text,
                                                              const ExpressionSchema& schema)
{
    std::vector<Token> tokens;
    if (auto error = Lex(text, tokens))
        return *error;
    auto program = std::make_unique<Program>();
    program->text = std::string(text);
    Parser parser(std::move(tokens), &schema, *program);
    if (auto error = parser.Run())
        return *error;
    return Expression(std::move(program));
}

// Unknown names pass, but literals and function results have types even here, so UPPER(A)*2 is
// still refused. The Program serves only as a place for the nodes and is dropped at the end.
std::optional<ExpressionError> Expression::CheckSyntax(std::string_view text)
{
    std::vector<Token> tokens;
    if (auto error = Lex(text, tokens))
        return error;
    Program program;
    Parser parser(std::move(tokens), nullptr, program);
    return parser.Run();
}

Expression::Expression(std::unique_ptr<Program> program)
    : m_program(std::move(program))
{}

// These are defined here because the unique_ptr needs the complete Program to destroy it, and
// Program is defined only in this source file. An Expression that has been moved from holds none,
// so it may only be assigned to or destroyed.
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

// related has to follow the order of the related tables in the schema given to Compile: the fields
// of the first are read from its first entry, and so on.
Value Expression::Evaluate(const RecordAccess& record,
                           std::span<const RecordAccess* const> related) const
{
    return Evaluator(m_program->nodes, record, related).Eval(m_program->root);
}

const std::string& Expression::Text() const
{
    return m_program->text;
}

ValueType Expression::Type() const
{
    return m_program->nodes[m_program->root].type;
}

// Taken from the compile-time length of the root, so an expression that is just a memo field
// reports 0.
int Expression::Length() const
{
    return m_program->nodes[m_program->root].length;
}

bool Expression::UsesRelated() const
{
    return m_program->usesRelated;
}

// Recognises a character field of the record itself, bare or under one UPPER and one SUBSTR or
// LEFT in either order. UPPER(SUBSTR(NAME,3,4)) gives the field NAME with upper set, from = 2 and
// count = 4; LEFT(NAME,5) gives from = 0 and count = 5. A second UPPER or a second cut ends the
// walk on a node that is no field, which gives nothing.
std::optional<Expression::FieldSlice> Expression::AsFieldSlice() const
{
    const std::vector<Node>& nodes = m_program->nodes;
    const auto number = [&](int i) -> std::optional<double> {
        if (i < 0 || nodes[i].op != Op::Literal || nodes[i].type != ValueType::Number)
            return std::nullopt;
        return nodes[i].literal.number;
    };
    FieldSlice slice;
    slice.count = std::string::npos;
    bool cut = false;
    int at = m_program->root;
    for (;;) {
        const Node& n = nodes[at];
        if (n.op == Op::Upper && !slice.upper) {
            slice.upper = true;
        } else if (n.op == Op::Substr && !cut) {
            // As the evaluation takes them: the start counts from 1, below 1 it is 1.
            const std::optional<double> start = number(n.b);
            const std::optional<double> count = n.c >= 0 ? number(n.c) : std::nullopt;
            // The slice is the same for all records, so a start or count that has to be computed
            // rules it out. A count left out is fine and leaves the slice open to the end.
            if (!start || (n.c >= 0 && !count))
                return std::nullopt;
            slice.from = static_cast<std::size_t>(std::min(std::max(1.0, *start) - 1, 1e9));
            if (count)
                slice.count = static_cast<std::size_t>(std::clamp(*count, 0.0, 1e9));
            cut = true;
        } else if (n.op == Op::Left && !cut) {
            // The same as a SUBSTR from 1, as other programs write it.
            const std::optional<double> count = number(n.b);
            if (!count)
                return std::nullopt;
            slice.from = 0;
            slice.count = static_cast<std::size_t>(std::clamp(*count, 0.0, 1e9));
            cut = true;
        } else {
            break;
        }
        at = n.a;
    }
    const Node& field = nodes[at];
    // The positive length excludes a memo. from and count are not compared with it, so a slice may
    // reach beyond the field or start behind it, and the user of the slice has to limit it.
    if (field.op != Op::Field || !field.typed || field.source != 0 || field.field < 0 ||
        field.type != ValueType::Character || field.length <= 0)
        return std::nullopt;
    slice.field = field.field;
    return slice;
}

// True for DELETED(), false for .NOT. DELETED(), nothing for any other expression. Only these two
// forms are recognised: .NOT. .NOT. DELETED() means the same as the first but gives nothing.
std::optional<bool> Expression::AsDeletionTest() const
{
    const std::vector<Node>& nodes = m_program->nodes;
    const Node& root = nodes[m_program->root];
    if (root.op == Op::Deleted)
        return true;
    if (root.op == Op::Not && nodes[root.a].op == Op::Deleted)
        return false;
    return std::nullopt;
}

} // namespace dbase
