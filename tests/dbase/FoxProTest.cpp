// FoxPro tables of both versions: what we write reads back here and in another program, and a
// damaged table or memo file is refused with an error.
#include "TableFixture.h"
#include "dbase/FoxProReader.h"
#include "dbase/FoxProWriter.h"

#include <QFile>
#include <QProcess>

using namespace dbase;
using dbasetest::TableTest;
using Kind = FoxProValue::Kind;

namespace {

FoxProValue Text(std::string text)
{
    return {Kind::Text, std::move(text)};
}
FoxProValue Number(double number)
{
    FoxProValue value{Kind::Number};
    value.number = number;
    return value;
}
// Goes to KUNDE, an 'I' field in version 3 and an 'N' field in version 2, so it comes back as
// whole or as number depending on the version.
FoxProValue Whole(std::int64_t whole)
{
    FoxProValue value{Kind::Whole};
    value.whole = whole;
    return value;
}
FoxProValue Date(std::string text)
{
    return {Kind::Date, std::move(text)};
}
FoxProValue Truth(bool truth)
{
    FoxProValue value{Kind::Logical};
    value.truth = truth;
    return value;
}

// The tables are given one byte per character, so the UTF-8 literals are converted before they are
// written or compared: "Müller" is 7 bytes in UTF-8 and 6 here.
std::string Latin1(const char* utf8)
{
    return QString::fromUtf8(utf8).toLatin1().toStdString();
}

// Runs each TEST_P once per version; the parameter decides both the field types and the format
// written.
class FoxPro : public TableTest, public ::testing::WithParamInterface<FoxProVersion>
{
protected:
    bool Is3() const { return GetParam() == FoxProVersion::FoxPro3; }
    // Name, amount, whole number, date, flag, notes: the types an export writes.
    std::vector<FoxProField> Fields() const
    {
        // Version 3 has binary types for the amount ('B', a double) and the whole number ('I');
        // version 2 keeps both as decimal digits in 'N' fields.
        return {{"NAME", 'C', 30},
                {"BETRAG", Is3() ? 'B' : 'N', 12, 2},
                {"KUNDE", Is3() ? 'I' : 'N', 11},
                {"DATUM", 'D'},
                {"AKTIV", 'L'},
                {"NOTIZEN", 'M'}};
    }
    void Write(const std::string& path)
    {
        // The memo file takes the table's name with the last three letters changed, kunden.dbf to
        // kunden.fpt. The readers get only the table's path and must find the memos by that name.
        auto writer =
            FoxProWriter::Create(FileSystem::Posix(), path, path.substr(0, path.size() - 3) + "fpt",
                                 GetParam(), Fields());
        ASSERT_TRUE(writer) << writer.GetError().detail;
        // The memo is 207 bytes, 7 of them "Grüße" with its line end, which has to survive
        // unchanged.
        ASSERT_FALSE(
            (*writer)->Append({Text(Latin1("Müller")), Number(12345), Whole(4711), Date("20010803"),
                               Truth(true), Text(Latin1("Grüße\r\n") + std::string(200, 'x'))}));
        // An empty value is written as null. The date and the memo must come back as null, while
        // the false flag stays a logical value.
        ASSERT_FALSE((*writer)->Append(
            {Text(Latin1("Straße")), Number(-0.25), Whole(0), {}, Truth(false), {}}));
        // One character more than NAME holds. The refused record must leave nothing behind: Finish
        // still succeeds and the tests count two records.
        EXPECT_TRUE((*writer)->Append({Text(std::string(31, 'z')), {}, {}, {}, {}, {}}))
            << "a text longer than its field is refused";
        ASSERT_FALSE((*writer)->Finish());
    }
};

} // namespace

TEST_P(FoxPro, WrittenTablesReadBackWithTheirMemos)
{
    const std::string path = PathOf("kunden.dbf");
    Write(path);
    auto reader = FoxProReader::Open(FileSystem::Posix(), path);
    ASSERT_TRUE(reader) << reader.GetError().detail;
    ASSERT_EQ((*reader)->Fields().size(), 6u);
    ASSERT_EQ((*reader)->RecordCount(), 2u);
    // Starts as true, so the check below holds only if Read clears it.
    bool deleted = true;
    auto first = (*reader)->Read(0, deleted);
    ASSERT_TRUE(first);
    EXPECT_FALSE(deleted);
    EXPECT_EQ((*first)[0].text, Latin1("Müller"));
    EXPECT_EQ((*first)[1].number, 12345.0);
    // The value sits in a different member for each version; as a double, both compare with the
    // same number.
    EXPECT_EQ(Is3() ? double((*first)[2].whole) : (*first)[2].number, 4711.0);
    EXPECT_EQ((*first)[3].text, "20010803");
    EXPECT_TRUE((*first)[4].truth);
    EXPECT_EQ((*first)[5].text, Latin1("Grüße\r\n") + std::string(200, 'x'));
    auto second = (*reader)->Read(1, deleted);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)[1].number, -0.25);
    EXPECT_EQ((*second)[3].kind, Kind::Null);
    EXPECT_EQ((*second)[4].kind, Kind::Logical);
    EXPECT_EQ((*second)[5].kind, Kind::Null);
}

TEST_P(FoxPro, DbfreadReadsTablesAndMemos)
{
    if (!QFile::exists("/usr/bin/python3"))
        GTEST_SKIP() << "no Python";
    const std::string path = PathOf("kunden.dbf");
    Write(path);
    // Exit code 3 tells a missing module, which skips the test, from a failure while reading,
    // where Python's uncaught exception exits with 1 and fails it. The path is passed as an
    // argument, so it needs no quoting in the script.
    const char* script = "import sys\n"
                         "try:\n"
                         "    import dbfread\n"
                         "except ImportError:\n"
                         "    sys.exit(3)\n"
                         "for r in dbfread.DBF(sys.argv[1]):\n"
                         "    print('|'.join(repr(v) for v in r.values()))\n";
    QProcess process;
    process.start("/usr/bin/python3", {"-c", script, QString::fromStdString(path)});
    ASSERT_TRUE(process.waitForFinished(30000));
    if (process.exitCode() == 3)
        GTEST_SKIP() << "no dbfread";
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The script prints each value with repr, which shows the memo's line end as backslash
    // escapes. That keeps a record on one output line, so splitting at newlines gives one entry
    // per record.
    const QString memo = QStringLiteral("'Grüße\\r\\n") + QString(200, 'x') + "'";
    // 3.0 adds its null flags, which this reader shows as a field of bytes.
    EXPECT_TRUE(lines[0].startsWith("'Müller'|12345.0|4711|datetime.date(2001, 8, 3)|True|" + memo))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("'Straße'|-0.25|")) << lines[1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Versions, FoxPro,
                         ::testing::Values(FoxProVersion::FoxPro2, FoxProVersion::FoxPro3));

// Each damage gives an error on opening or on reading the record concerned.
TEST_F(TableTest, DamagedFoxProTablesAndMemosAreRefused)
{
    const std::string path = PathOf("kunden.dbf");
    const std::string memoPath = PathOf("kunden.fpt");
    {
        auto writer =
            FoxProWriter::Create(FileSystem::Posix(), path, memoPath, FoxProVersion::FoxPro2,
                                 {{"NAME", 'C', 10}, {"NOTIZEN", 'M'}});
        ASSERT_TRUE(writer);
        ASSERT_FALSE((*writer)->Append({Text("eins"), Text(std::string(100, 'a'))}));
        ASSERT_FALSE((*writer)->Finish());
    }
    QFile table(QString::fromStdString(path));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // Read only after the block above has finished and released the writer, so these bytes are the
    // complete files that each case starts from.
    const QByteArray good = table.readAll();
    table.close();
    QFile memo(QString::fromStdString(memoPath));
    ASSERT_TRUE(memo.open(QIODevice::ReadOnly));
    const QByteArray goodMemo = memo.readAll();
    memo.close();

    auto rewrite = [](const std::string& where, QByteArray bytes) {
        QFile file(QString::fromStdString(where));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // Gives the error of whichever step fails first, opening or reading; an Error that tests false
    // means the record was read.
    auto readFirst = [&]() -> Error {
        auto reader = FoxProReader::Open(FileSystem::Posix(), path);
        if (!reader)
            return reader.GetError();
        bool deleted = false;
        return (*reader)->Read(0, deleted).GetError();
    };

    // A damage changes the copies it is handed, or the file on disk itself, as the case of the
    // missing memo file does.
    struct Case
    {
        const char* what;
        std::function<void(QByteArray& table, QByteArray& memo)> damage;
    };
    // Offsets follow the dBASE layout: the record count starts at byte 4, the header length is in
    // bytes 8 and 9, and the first field's description starts at 32, with its type at +11 and its
    // length at +16. In the memo file the first memo follows the 512-byte header: four bytes of
    // type, four of length with the high byte first, then the text. Cutting at 520 therefore
    // leaves the memo's length but none of its 100 letters.
    const std::vector<Case> cases = {
        {"record count beyond the file", [](QByteArray& t, QByteArray&) { t[4] = char(9); }},
        {"header length beyond the file", [](QByteArray& t, QByteArray&) { t[9] = char(0x7F); }},
        {"field longer than the record",
         [](QByteArray& t, QByteArray&) { t[32 + 16] = char(200); }},
        {"unknown field type", [](QByteArray& t, QByteArray&) { t[32 + 11] = 'X'; }},
        {"memo block beyond the memo file",
         [&](QByteArray& t, QByteArray&) {
             // NAME takes 10 characters from "eins" on, and the memo's block number is the 10
             // digits after it. The replacement is also 10 long, so nothing behind it moves.
             t.replace(int(good.indexOf("eins")) + 10, 10, "    999999");
         }},
        {"memo length beyond the memo file",
         [](QByteArray&, QByteArray& m) { m[512 + 4] = char(0x7F); }},
        {"memo block inside the header",
         [&](QByteArray& t, QByteArray&) {
             // Blocks are counted from the start of the memo file, header included, so a number
             // this low points into the header.
             t.replace(int(good.indexOf("eins")) + 10, 10, "         1");
         }},
        {"memo file cut short", [](QByteArray&, QByteArray& m) { m.truncate(520); }},
        {"memo file without its header", [](QByteArray&, QByteArray& m) { m.truncate(4); }},
        {"memo file missing",
         [&](QByteArray&, QByteArray&) { QFile::remove(QString::fromStdString(memoPath)); }},
    };
    for (const Case& c : cases) {
        QByteArray t = good, m = goodMemo;
        // Both good files are put back first, so that no case sees the damage of the one before
        // and the removal has a file to remove.
        rewrite(path, good);
        rewrite(memoPath, goodMemo);
        c.damage(t, m);
        rewrite(path, t);
        // Writing the memo file regardless would create it again and undo the case that removed
        // it.
        if (QFile::exists(QString::fromStdString(memoPath)))
            rewrite(memoPath, m);
        EXPECT_TRUE(readFirst()) << c.what;
    }
    // The undamaged pair must still read, which shows that the errors above came from the damage
    // and not from the way the files are rewritten.
    rewrite(path, good);
    rewrite(memoPath, goodMemo);
    EXPECT_FALSE(readFirst());
}
