// ODBC sources through Qt SQL, tried on a SQLite database behind the SQLite ODBC driver: the
// tables are listed by the source, a name is quoted by the driver, and credentials are never
// kept in what is stored or shown.
#include "exchange/dao/OdbcTabelle.h"

#include "ExchangeFixture.h"
#include "exchange/dao/DaoReader.h"
#include "resources/texts/Exchange.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

namespace {

// The database, written through Qt's own SQLite driver; false when no ODBC driver serves it.
bool MakeSource(const QString& path, QString& connect)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), u"schreiben"_qs);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"CREATE TABLE Kunden (Name TEXT, Betrag REAL, Anzahl INTEGER, "
                               u"Gross BIGINT, Datum DATE)"_qs));
        EXPECT_TRUE(query.exec(u"INSERT INTO Kunden VALUES ('Müller', 12.5, 3, 123456789012, "
                               u"'2001-08-03')"_qs));
        EXPECT_TRUE(query.exec(u"CREATE TABLE \"Alt]; DROP TABLE Kunden; --\" (Name TEXT)"_qs));
        EXPECT_TRUE(query.exec(u"INSERT INTO \"Alt]; DROP TABLE Kunden; --\" VALUES ('Köln')"_qs));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"schreiben"_qs);
    if (!QSqlDatabase::isDriverAvailable(u"QODBC"_qs))
        return false;
    connect = u"DRIVER={SQLite3};DATABASE="_qs + path;
    return true;
}

} // namespace

TEST_F(ExchangeTest, OdbcSourceListsItsTablesAndReadsTheChosenOne)
{
    QString connect;
    if (!MakeSource(PathOf(u"quelle.db"_qs), connect))
        GTEST_SKIP() << "no ODBC driver for SQLite";
    OdbcTabelle tables;
    bool ok = false;
    QStringList names = tables.TableNames(connect, ok);
    names.sort();
    EXPECT_EQ(names, (QStringList{u"Alt]; DROP TABLE Kunden; --"_qs, u"Kunden"_qs}));

    // A name that reads as SQL stays a name.
    DaoReader odd(std::make_unique<OdbcTabelle>(), false);
    odd.ChooseTable(u"Alt]; DROP TABLE Kunden; --"_qs);
    ASSERT_TRUE(odd.Open(connect));
    QStringList values;
    ASSERT_EQ(odd.Next(values), ImportReader::Step::Record);
    EXPECT_EQ(values, QStringList{u"Köln"_qs});

    DaoReader reader(std::make_unique<OdbcTabelle>(), false);
    reader.ChooseTable(u"Kunden"_qs);
    ASSERT_TRUE(reader.Open(connect));
    ASSERT_EQ(reader.Fields().size(), 5u);
    ASSERT_EQ(reader.Next(values), ImportReader::Step::Record);
    EXPECT_EQ(values.mid(0, 4),
              (QStringList{u"Müller"_qs, u"12.5"_qs, u"3"_qs, u"123456789012"_qs}));
    EXPECT_EQ(reader.Next(values), ImportReader::Step::End);

    // A table that the source does not list is not asked for.
    messages.Expect(text::NoTableOrRecords);
    DaoReader unknown(std::make_unique<OdbcTabelle>(), false);
    unknown.ChooseTable(u"Fremd"_qs);
    EXPECT_FALSE(unknown.Open(connect));
}

TEST(OdbcTabelle, CredentialsAreStrippedFromWhatIsKeptOrShown)
{
    struct Case
    {
        QString connect, kept, label;
    };
    const std::vector<Case> cases{
        {u"DSN=Kunden;UID=anna;PWD=geheim"_qs, u"DSN=Kunden"_qs, u"Kunden"_qs},
        {u"DRIVER={X};DBQ=C:\\daten.mdb;Pwd={a;b}};c};uid=x"_qs, u"DRIVER={X};DBQ=C:\\daten.mdb"_qs,
         u"C:\\daten.mdb"_qs},
        {u"DSN=Kunden; password = geheim ;User=anna"_qs, u"DSN=Kunden"_qs, u"Kunden"_qs},
        {u"DRIVER={SQLite3};DATABASE=quelle.db;PWD=geheim"_qs,
         u"DRIVER={SQLite3};DATABASE=quelle.db"_qs, u"quelle.db"_qs},
        // A connect string that names no file or source is itself the name the user sees.
        {u"DRIVER={PostgreSQL};SERVER=db;UID=anna;PWD=geheim"_qs,
         u"DRIVER={PostgreSQL};SERVER=db"_qs, u"DRIVER={PostgreSQL};SERVER=db"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OdbcTabelle::WithoutCredentials(c.connect), c.kept) << c.connect.toStdString();
        EXPECT_EQ(OdbcTabelle::Label(c.connect), c.label);
        EXPECT_FALSE(OdbcTabelle::WithoutCredentials(c.connect).contains(u"geheim"_qs));
    }
    const QString built = OdbcTabelle::ConnectString(u"Kunden"_qs, u"anna"_qs, u"ge;heim}"_qs);
    EXPECT_EQ(built, u"DSN={Kunden};UID={anna};PWD={ge;heim}}}"_qs);
    EXPECT_EQ(OdbcTabelle::WithoutCredentials(built), u"DSN={Kunden}"_qs);
}
