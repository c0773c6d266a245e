/*
 * Checks tag and search expressions by compiling them against a field list, running them on
 * records held in memory and comparing the result with a hand-written or separately computed one.
 * Most tests share one address table and one filled record, and go through a helper that turns
 * either a value or a compile error into text, so that both fit in one table of cases. The later
 * tests set a fast way beside a plain one: folding and searching blocks of bytes against byte by
 * byte, a record in one piece against field by field, index keys against the tag's own expression.
 * Text is in single bytes, so umlauts and sharp s are written as hex escapes.
 */
#include "dbase/Expression.h"

#include "MemoryTable.h"
#include "dbase/CaseMap.h"
#include "dbase/ExpressionLiteral.h"
#include "dbase/IndexTag.h"
#include "dbase/RecordBuffer.h"
#include "dbase/ValueText.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <random>

using namespace dbase;
using dbase::test::MemoryRecord;
using dbase::test::MemoryTable;

namespace {

// The order of the fields matters: MEMO1 is field 5, and Meier fills its memo by that number. The
// widths show up in expected results too, as in the blanks that pad NAME to 20 and ORT to 15.
MemoryTable AddressTable()
{
    return MemoryTable({{"NAME", FieldType::Character, 20},
                        {"ORT", FieldType::Character, 15},
                        {"BETRAG", FieldType::Numeric, 10, 2},
                        {"SE_DATE", FieldType::Date, 8},
                        {"AKTIV", FieldType::Logical, 1},
                        {"MEMO1", FieldType::Memo, 10}});
}

// The filled record that the expected values are worked out from; changing a field here changes
// the results in several tests.
MemoryRecord Meier(const MemoryTable& table)
{
    MemoryRecord r = table.Blank();
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and the "e" would be one.
    r.Set("NAME", "M\xfcller-Stra\xdf"
                  "e");
    r.Set("ORT", "Berlin");
    r.Set("BETRAG", "   1234.50");
    r.Set("SE_DATE", "20240229");
    r.Set("AKTIV", "Y");
    // The searched word stands behind 70000 other bytes, so a memo cut off at 65536 would not
    // contain it.
    std::string memo(70000, 'x');
    memo += "Geheimnis";
    r.memos[5] = std::move(memo);
    return r;
}

// The letter in front keeps the types apart: the text "1" and the number 1 would otherwise look
// alike. Numbers are rounded to two decimals, so a smaller difference goes unnoticed.
std::string Show(const Value& v)
{
    switch (v.type) {
    case ValueType::Character:
        return "C:" + v.text;
    case ValueType::Number: {
        char text[64];
        std::snprintf(text, sizeof text, "N:%.2f", v.number);
        return text;
    }
    case ValueType::Date:
        return "D:" + std::to_string(static_cast<long>(v.number));
    case ValueType::Logical:
        return v.logical ? "L:T" : "L:F";
    }
    return {};
}

// The position in "error@" counts from 0 and may be the length of the text when the end came too
// soon: "UPPER(NAME" gives 10, while "NAME+1" gives 4, the place of the plus sign.
std::string Eval(const MemoryTable& table, const RecordAccess& record, const std::string& text)
{
    ExpressionSchema schema;
    schema.fields = table.Fields();
    auto compiled = Expression::Compile(text, schema);
    if (auto* error = std::get_if<ExpressionError>(&compiled))
        return "error@" + std::to_string(error->position);
    return Show(std::get<Expression>(compiled).Evaluate(record));
}

} // namespace

TEST(Expression, EvaluatesTheOperatorsAndFunctionsOfTagsAndSearches)
{
    const MemoryTable table = AddressTable();
    const MemoryRecord r = Meier(table);
    // Some results are easy to get wrong. A SUBSTR start of 0 counts as 1. ORT-'|' moves the nine
    // trailing blanks of ORT behind the bar, so the length stays 16. STR rounds a half upwards
    // (2.5 gives 3, 1234.50 gives 1235), where printf would give the even neighbour, and fills the
    // width with stars when the number does not fit. Comparisons ignore trailing blanks but need
    // the whole text, so ORT='Ber' is false.
    const struct
    {
        const char* text;
        std::string expected;
    } cases[] = {
        {"UPPER(NAME)", "C:M\xdcLLER-STRA\xdf"
                        "E       "},
        {"UPPER(SUBSTR(NAME,0,3))", "C:M\xdcL"},
        {"SUBSTR(NAME,2,3)", "C:\xfcll"},
        {"SUBSTR(NAME,30)", "C:"},
        {"LEFT(ORT,3)+'|'", "C:Ber|"},
        {"TRIM(ORT)+'|'", "C:Berlin|"},
        {"ORT-'|'", "C:Berlin|         "},
        {"DTOS(SE_DATE)", "C:20240229"},
        {"STR(BETRAG,10,2)", "C:   1234.50"},
        {"STR(BETRAG)", "C:      1235"},
        {"STR(2.5,3)", "C:  3"},
        {"STR(123456,3)", "C:***"},
        {"VAL('  -12.5xyz')*2", "N:-25.00"},
        {"BETRAG*2+1", "N:2470.00"},
        {"2**3+7/2", "N:11.50"},
        {"-BETRAG<0", "L:T"},
        {"YEAR(SE_DATE)*10000+MONTH(SE_DATE)*100+DAY(SE_DATE)", "N:20240229.00"},
        {"DTOS(SE_DATE+1)", "C:20240301"},
        {"SE_DATE-(SE_DATE-10)", "N:10.00"},
        {"IIF(AKTIV,'A','B')", "C:A"},
        {"IIF(.NOT.AKTIV,'A','B')", "C:B"},
        {"ORT='Berlin'", "L:T"},
        {"ORT=\"Berlin   \"", "L:T"},
        {"'Berlin'=ORT", "L:T"},
        {"ORT='Ber'", "L:F"},
        {"ORT#'Berlin'", "L:F"},
        {"ORT<>'Bonn'", "L:T"},
        {"ORT<'Bonn'.AND.ORT>='Berlin'", "L:T"},
        {"'lin'$ORT.OR..F.", "L:T"},
        {".F..OR..F..OR.'lin'$ORT", "L:T"},
        {".T..AND..T..AND.'xyz'$ORT", "L:F"},
        {"'a'+'b'+'c'+ORT", "C:abcBerlin         "},
        {"'GEHEIMNIS'$UPPER(MEMO1)", "L:T"},
        {".NOT.DELETED()", "L:T"},
        {"1234.5=BETRAG", "L:T"},
        {"'20240229'=DTOS(SE_DATE)", "L:T"},
        {"0=VAL(DTOS(SE_DATE))", "L:F"},
        {"UPPER(NAME", "error@10"},
        {"NAME+", "error@5"},
        {"NAME+1", "error@4"},
        {"NOFIELD", "error@0"},
        {"'open", "error@0"},
        {"FOO(NAME)", "error@0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(table, r, c.text), c.expected) << c.text;
}

// Blank fields still give a value of their type: a date becomes eight blanks in DTOS and year 0, a
// logical counts as false, a number as 0. DELETED() depends on the record's mark, not on its
// fields.
TEST(Expression, BlankFieldsAndDeletedRecords)
{
    const MemoryTable table = AddressTable();
    MemoryRecord r = table.Blank();
    r.SetDeleted(true);
    EXPECT_EQ(Eval(table, r, "DTOS(SE_DATE)+'|'"), "C:        |");
    EXPECT_EQ(Eval(table, r, "IIF(AKTIV,'A','B')"), "C:B");
    EXPECT_EQ(Eval(table, r, "STR(BETRAG,5,1)"), "C:  0.0");
    EXPECT_EQ(Eval(table, r, "DELETED()"), "L:T");
    EXPECT_EQ(Eval(table, r, "YEAR(SE_DATE)"), "N:0.00");
}

// Both tables have a field ORT with different contents, so the filter is true only if NEBEN->ORT
// reads the related record and plain ORT the main one.
TEST(Expression, RelatedRecordsByAlias)
{
    const MemoryTable table = AddressTable();
    MemoryTable secondary(
        {{"A_NUMER", FieldType::Character, 8}, {"ORT", FieldType::Character, 10}});
    MemoryRecord other = secondary.Blank();
    other.Set("ORT", "Hamburg");
    ExpressionSchema schema;
    schema.fields = table.Fields();
    schema.related.push_back({"NEBEN", secondary.Fields()});
    auto compiled = Expression::Compile("'HAMBURG'=UPPER(NEBEN->ORT).AND.ORT='Berlin'", schema);
    ASSERT_TRUE(std::holds_alternative<Expression>(compiled));
    const Expression& e = std::get<Expression>(compiled);
    EXPECT_TRUE(e.UsesRelated());
    const RecordAccess* related[] = {&other};
    EXPECT_TRUE(e.Evaluate(Meier(table), related).logical);
    // A null entry stands for an alias with no related record at the moment; the filter must then
    // come out false, although the condition on the main record holds.
    const RecordAccess* none[] = {nullptr};
    EXPECT_FALSE(e.Evaluate(Meier(table), none).logical);
    EXPECT_TRUE(std::holds_alternative<ExpressionError>(Expression::Compile("X->ORT", schema)));
}

TEST(Expression, SyntaxCheckAndHostileInput)
{
    // CheckSyntax is given no schema, so unknown names such as ANY and X pass; Compile, which has
    // one, refuses an unknown alias. An empty result means no error.
    EXPECT_FALSE(Expression::CheckSyntax("UPPER(ANY)+X->Y"));
    const auto unclosed = Expression::CheckSyntax("(A+B");
    ASSERT_TRUE(unclosed);
    EXPECT_EQ(unclosed->fault, ExpressionFault::UnexpectedEnd);
    EXPECT_EQ(unclosed->position, 4u);

    // Deep nesting is refused, not a stack overflow.
    std::string deep(100000, '(');
    deep += 'A';
    deep.append(100000, ')');
    const auto tooDeep = Expression::CheckSyntax(deep);
    ASSERT_TRUE(tooDeep);
    EXPECT_EQ(tooDeep->fault, ExpressionFault::TooDeep);
    // Signs nest without any parenthesis, so they need the depth limit as well.
    std::string signs(100000, '-');
    signs += '1';
    EXPECT_EQ(Expression::CheckSyntax(signs)->fault, ExpressionFault::TooDeep);

    // A long flat query is no problem.
    const MemoryTable table = AddressTable();
    // Each added condition is true for "Berlin", so no false operand lets the evaluation stop
    // early and all 2001 count towards the result.
    std::string query = ".NOT.DELETED()";
    for (int i = 0; i < 2000; ++i)
        query += ".AND.'x" + std::to_string(i) + "'#ORT";
    EXPECT_EQ(Eval(table, Meier(table), query), "L:T");
    EXPECT_FALSE(Expression::CheckSyntax(query));
    // The joined text is 20 + 3000 * 15 = 45020 bytes long, of which LEFT keeps three.
    std::string names = "NAME";
    for (int i = 0; i < 3000; ++i)
        names += "+ORT";
    EXPECT_EQ(Eval(table, Meier(table), "LEFT(" + names + ",3)"), "C:M\xfcl");
}

// Capitals are not all 0x20 below their small letters: \xff goes to \x9f and \x9a to \x8a. The
// reverse trap is \xf7 and \xd7, the division and multiplication signs, which lie 0x20 apart but
// are no letter pair.
TEST(CaseMap, UpperGermanKeepsSharpS)
{
    EXPECT_EQ(MakeUpperGerman("stra\xdf"
                              "e \xe4\xf6\xfc \xe9\xe0 \xff\x9a"),
              "STRA\xdf"
              "E \xc4\xd6\xdc \xc9\xc0 \x9f\x8a");
    EXPECT_EQ(MakeUpperGerman("\xf7\xd7"), "\xf7\xd7");
}

TEST(CaseMap, BlockFoldAgreesWithTheByteMap)
{
    std::string all;
    // The counter is an int because a char could never reach 256 and the loop would not end. The
    // text begins with a zero byte, so its length has to be passed along.
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    std::string folded(all.size(), '\0');
    FoldUpperGerman(all.data(), folded.data(), all.size());
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(folded[std::size_t(c)], UpperGermanByte(static_cast<char>(c))) << c;
}

// A search over bytes as folded finds the first place that folding and then searching finds,
// at every length around the sixteen places it looks at together; a needle with a small letter
// is found nowhere.
TEST(CaseMap, FindFoldedFindsWhereFoldingThenSearchingFinds)
{
    const std::string letters = "aAbBsSyY\xdf\xe4\xc4\xf6\xd6\xfc\xdc\xff\x9f\x9a\x8a\xf7\xd7 -";
    std::mt19937 random(31);
    for (int round = 0; round < 30000; ++round) {
        // Lengths run from 0 to 69, which covers up to four full blocks of sixteen and the
        // remainders after them.
        std::string hay(random() % 70, ' ');
        for (char& c : hay)
            c = letters[random() % letters.size()];
        std::string folded(hay.size(), '\0');
        FoldUpperGerman(hay.data(), folded.data(), hay.size());
        std::string needle;
        // Three rounds in four cut the needle out of the folded text, so that it is surely there;
        // the others draw up to three letters, which may be none, absent or small. An empty text
        // must take the second way, since a remainder by zero is undefined.
        if (round % 4 != 0 && !folded.empty()) {
            const std::size_t from = random() % folded.size();
            needle = folded.substr(from, 1 + random() % 20);
        } else {
            needle.resize(random() % 4);
            for (char& c : needle)
                c = letters[random() % letters.size()];
        }
        // The results must agree in the special cases too: 0 for an empty needle, npos for one
        // that is absent.
        EXPECT_EQ(FindFolded(hay.data(), hay.size(), needle), folded.find(needle))
            << hay << " / " << needle;
    }
}

// The same record, but not kept in one piece: searches go field by field.
class FieldByField final : public RecordAccess
{
public:
    explicit FieldByField(const RecordAccess& record)
        : m_record(record)
    {}
    const std::vector<Field>& Fields() const override { return m_record.Fields(); }
    std::string_view Bytes(int field) const override { return m_record.Bytes(field); }
    std::string Memo(int field) const override { return m_record.Memo(field); }
    bool Deleted() const override { return m_record.Deleted(); }
    std::uint32_t RecNo() const override { return m_record.RecNo(); }

private:
    // Only referred to, not owned: the record has to outlive this wrapper.
    const RecordAccess& m_record;
};

// A text searched in several upper-cased fields at once is found exactly where a search field by
// field finds it: never across two fields, nor in a field the search leaves out; in fields joined
// by +, also across them.
TEST(Expression, SearchInManyFieldsFindsWhatEachFieldHolds)
{
    // The last number is where the field starts in the record. The fields adjoin without a gap
    // from byte 1 on (1 + 8 = 9, then 17 and 25), which gives the record length 25 + 4 = 29 and
    // makes a match across a border possible at all.
    const std::vector<Field> fields{{"A", FieldType::Character, 8, 0, 1},
                                    {"B", FieldType::Character, 8, 0, 9},
                                    {"C", FieldType::Character, 8, 0, 17},
                                    {"D", FieldType::Character, 4, 0, 25}};
    RecordBuffer record(fields, 29, nullptr);
    struct Case
    {
        const char* a;
        const char* b;
        const char* c;
        const char* filter;
        bool found;
    };
    // For joined fields the order in the expression counts, not that in the record. With A
    // "abcdefgh" and B "ijklmnop", B+A contains PABC but not HIJK; B+B+A+B contains HIJK at A+B
    // and PIJK at B+B, but not HABC, which would need A after A. 'R   AB' in C+D spans the one
    // blank that fills up "treffer" and the two at the start of D.
    const Case cases[] = {
        {"x",
         "stra\xdf"
         "e",
         "x",
         "'STRA\xdf"
         "E'$UPPER(A).OR.'STRA\xdf"
         "E'$UPPER(B)",
         true},
        {"m\xfcller", "", "", "'M\xdcLLER'$UPPER(A).OR.'M\xdcLLER'$UPPER(B)", true},
        // Across the end of A into B.
        {"    abcd", "efgh", "", "'CDEF'$UPPER(A).OR.'CDEF'$UPPER(B)", false},
        // Only in C, which lies between the fields searched.
        {"", "", "treffer", "'TREFFER'$UPPER(A).OR.'TREFFER'$UPPER(D)", false},
        // First in C, which is left out, then in D (which holds "  ab" in every case).
        {"", "", "ab", "'AB'$UPPER(B).OR.'AB'$UPPER(D)", true},
        {"", "", "ab", "'AB'$UPPER(C).OR.'AB'$UPPER(D)", true},
        {"ab", "", "ab", "'AB'$UPPER(D).OR.'AB'$UPPER(C)", true},
        // Longer than D but not than the run of fields.
        {"", "", "", "'ABCDEFGHIJ'$UPPER(A).OR.'ABCDEFGHIJ'$UPPER(D)", false},
        // Two texts: each searched in its own field.
        {"eins", "zwei", "", "'ZWEI'$UPPER(A).OR.'EINS'$UPPER(B)", false},
        {"eins", "zwei", "", "'EINS'$UPPER(A).OR.'ZWEI'$UPPER(C).OR.'X'$UPPER(D)", true},
        // Fields joined by +: the text may run from one into the next.
        {"    abcd", "efgh", "", "'CDEF'$UPPER(A+B)", true},
        {"", "", "treffer", "'R   AB'$UPPER(C+D)", true},
        {"", "", "treffer", "'TREFFER'$UPPER(A+B+D)", false},
        {"m\xfcller", "", "", "'M\xdcLLER'$UPPER(B+A)", true},
        {"    abcd", "efgh", "", "'CDEF'$UPPER(A+B+C+D)", true},
        {"", "", "treffer", "'R   AB'$UPPER(A+C+D)", true},
        {"abcdefgh", "ijklmnop", "", "'PABC'$UPPER(B+A)", true},
        {"abcdefgh", "ijklmnop", "", "'HIJK'$UPPER(B+A)", false},
        {"abcdefgh", "ijklmnop", "", "'HIJK'$UPPER(B+B+A+B)", true},
        {"abcdefgh", "ijklmnop", "", "'PIJK'$UPPER(B+B+A+B)", true},
        {"abcdefgh", "ijklmnop", "", "'HABC'$UPPER(B+B+A+B)", false},
        {"\xff\x9a", "", "", "'\x9f\x8a'$UPPER(A+B+C+D)", true},
        {"stra\xdf"
         "e",
         "", "", "'STRASSE'$UPPER(A+B)", false},
        // A small letter is never in upper-cased text.
        {"abcd", "", "", "'aBC'$UPPER(A+B)", false},
        {"abcd", "", "", "'aBC'$UPPER(A).OR.'aBC'$UPPER(B)", false},
        // Without UPPER the case counts.
        {"eins", "", "", "'EINS'$A.OR.'EINS'$B", false},
        // Beside the fields, operands of other kinds: tried when no field holds the text.
        {"", "", "zwei", "'ZWEI'$UPPER(A).OR.'ZWEI'$UPPER(C+D)", true},
        {"", "", "", "'AB'$UPPER(A).OR.'ab'$D", true},
        {"", "", "", "'AB'$UPPER(A).OR.'AB'$D", false},
        {"", "00012", "", "'12'$UPPER(A).OR.'12'$IIF(VAL(B)>0,STR(VAL(B),8),' ')", true},
        {"", "00012", "", "'0001'$UPPER(A).OR.'0001'$IIF(VAL(B)>0,STR(VAL(B),8),' ')", false},
        {"0001", "00012", "", "'0001'$UPPER(A).OR.'0001'$IIF(VAL(B)>0,STR(VAL(B),8),' ')", true},
        {"", "", "", "'0'$UPPER(A).OR.'0'$IIF(VAL(B)>0,STR(VAL(B),8),' ')", false},
    };
    for (const Case& c : cases) {
        // The record is reused, so it is cleared first and nothing of the case before can be
        // found.
        record.Blank();
        ASSERT_FALSE(record.SetBytes(0, c.a));
        ASSERT_FALSE(record.SetBytes(1, c.b));
        ASSERT_FALSE(record.SetBytes(2, c.c));
        ASSERT_FALSE(record.SetBytes(3, "  ab"));
        auto compiled = Expression::Compile(c.filter, ExpressionSchema{fields, {}});
        ASSERT_TRUE(std::holds_alternative<Expression>(compiled)) << c.filter;
        const Expression& filter = std::get<Expression>(compiled);
        EXPECT_EQ(filter.Evaluate(record).logical, c.found) << c.filter;
        // The wrapper passes on the same bytes, so a result that differs from the line before
        // comes from the way of searching, not from the data.
        EXPECT_EQ(filter.Evaluate(FieldByField(record)).logical, c.found) << c.filter;
    }
}

// Tags of the usual forms read their keys off the record; the keys must be those the tag's own
// expression and filter give, whatever the start, count, case and deletion.
TEST(IndexTagKeys, ReadOffTheRecordAsTheExpressionGivesThem)
{
    const MemoryTable table = AddressTable();
    MemoryRecord record = Meier(table);
    MemoryRecord blank = table.Blank();
    MemoryRecord deleted = Meier(table);
    deleted.SetDeleted(true);
    // The starts and counts reach past the fields on purpose: ORT has 15 bytes, so a start of 14
    // leaves two of the ten asked for and a start of 40 leaves none. Fractions and TRIM, whose
    // length varies with the record, are included as well.
    const std::vector<std::pair<std::string, std::string>> tags = {
        {"NAME", ""},
        {"UPPER(NAME)", ".NOT.DELETED()"},
        {"UPPER(SUBSTR(NAME,0,30))", ".NOT.DELETED()"},
        {"SUBSTR(UPPER(NAME),3,4)", "DELETED()"},
        {"SUBSTR(NAME,5)", ""},
        {"SUBSTR(NAME,1.5,2.7)", ""},
        {"UPPER(SUBSTR(ORT,14,10))", ""},
        {"SUBSTR(ORT,40,3)", ""},
        {"SUBSTR(ORT,2,1)", ""},
        {"UPPER(ORT)+NAME", ".NOT.DELETED().AND.AKTIV"},
        {"UPPER(TRIM(ORT))", ""},
    };
    ExpressionSchema schema;
    schema.fields = table.Fields();
    for (const auto& [expression, filter] : tags) {
        IndexTag tag;
        ASSERT_FALSE(IndexTag::Compile({"T", expression, filter}, table.Fields(), tag))
            << expression;
        const Expression key = std::get<Expression>(Expression::Compile(expression, schema));
        for (const MemoryRecord* r : {&record, &blank, &deleted}) {
            // Stays empty when the filter rejects the record, and KeyOf must then give no key
            // either. With .NOT.DELETED() that concerns the deleted record, with DELETED() the
            // other two.
            std::optional<std::string> expected;
            if (filter.empty() ||
                std::get<Expression>(Expression::Compile(filter, schema)).Evaluate(*r).logical)
                expected = tag.format.Encode(key.Evaluate(*r));
            EXPECT_EQ(tag.KeyOf(*r), expected) << expression << " " << filter;
        }
    }
}

TEST(ExpressionLiteral, AnyTextComesBackAsItself)
{
    const MemoryTable table = AddressTable();
    const MemoryRecord r = Meier(table);
    // Texts with both kinds of quote are the hard ones: put unchanged between either kind, they
    // would meet the closing quote inside. The operator .AND. within a text must remain text.
    for (const std::string text :
         {"", "Berlin", "O'Brien", "5\" Zoll", "a'b\"c'd\"", "'\"'\"", "x.AND.y", "\"'"}) {
        EXPECT_EQ(Eval(table, r, TextLiteral(text)), "C:" + text) << TextLiteral(text);
    }
}
