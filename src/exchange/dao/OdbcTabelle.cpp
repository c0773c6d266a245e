/*
 * Reads one table of an ODBC source whole into memory and builds and takes apart the connect
 * strings that name such a source. TableNames and OpenTable each open a connection of their own
 * and drop it on return, so nothing stays open between the calls. OpenTable checks the table name
 * against the source's list, runs one SELECT and copies the columns into m_fields and the records
 * into m_rows. The string functions all rest on Parts, which knows the rule for braces; lookup,
 * label and the removal of credentials therefore split a string in the same way.
 */
#include "exchange/dao/OdbcTabelle.h"

#include "foundation/Messages.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Exchange.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

// The parts of a connect string, braces kept whole ("PWD={a;b}").
QStringList Parts(const QString& connect)
{
    // Walks the text once and cuts at each ";" outside braces: "DSN=Kunden;PWD={a;b}" gives
    // "DSN=Kunden" and "PWD={a;b}". The braces stay in the parts, so joining them with ";" gives a
    // string that splits the same way again.
    QStringList parts;
    QString part;
    bool braced = false;
    for (qsizetype i = 0; i < connect.size(); ++i) {
        const QChar c = connect[i];
        // A doubled brace has to be tested before the single one, which would end the value too
        // early: in "{x}}y;z}" the ";" still belongs to the value.
        if (braced && c == u'}' && i + 1 < connect.size() && connect[i + 1] == u'}') {
            part += QStringLiteral("}}"); // a brace inside the value
            ++i;
            continue;
        }
        if (c == u'{')
            braced = true;
        else if (c == u'}')
            braced = false;
        if (c == u';' && !braced) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part has no ";" after it. Empty parts, as from ";;" or a ";" at the end, are
    // dropped.
    parts << part;
    parts.removeAll(QString());
    return parts;
}

// Trimmed and in upper case, so "pwd = x" is found as "PWD". Keys compared with the result must be
// in upper case themselves.
QString KeyOf(const QString& part)
{
    return part.section(u'=', 0, 0).trimmed().toUpper();
}

QString ValueOf(const QString& connect, const QString& key)
{
    // The first part with the key wins. The value runs from the first "=" to the end of the part,
    // so further "=" signs in it are kept; a key without a value and a missing key both give an
    // empty text.
    for (const QString& part : Parts(connect))
        if (KeyOf(part) == key)
            return part.section(u'=', 1).trimmed();
    return {};
}

// A value in braces, so that ";" and "}" inside it stay the value's.
QString Braced(const QString& value)
{
    QString escaped = value;
    escaped.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + escaped + u'}';
}

// One connection for the lifetime of the object, removed when it goes.
class Connection
{
public:
    // Qt keeps connections in one list by name, and adding a name again replaces the earlier
    // connection; a fresh UUID lets several objects live side by side.
    explicit Connection(const QString& connect)
        : m_name(QStringLiteral("odbc-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        db.setDatabaseName(connect);
        // The options take effect when the connection is opened, so they must be set before
        // open().
        db.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
        m_open = db.isValid() && db.open();
    }
    ~Connection()
    {
        // The false keeps Qt from opening the connection again just to close it. The temporary
        // handle is gone at the end of the statement, as removeDatabase expects no handle still in
        // use.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool Open() const { return m_open; }
    QSqlDatabase Database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
};

// Sorts Qt's types into the letters the table fields use: N for numbers, D for dates with or
// without a time, L for yes or no. Whatever is not listed counts as text, C.
char TypeOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return 'N';
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return 'D';
    case QMetaType::Bool:
        return 'L';
    default:
        return 'C';
    }
}

void CannotOpen(const QString& connect)
{
    ShowMessageText(text::FileCannotBeOpened.Str() + OdbcTabelle::Label(connect), Buttons::Ok,
                    Icon::Error);
}

} // namespace

QString OdbcTabelle::WithoutCredentials(const QString& connect)
{
    static const QStringList secret = {QStringLiteral("UID"), QStringLiteral("PWD"),
                                       QStringLiteral("USER"), QStringLiteral("PASSWORD")};
    QStringList kept;
    // The other parts keep their order and their spelling; just the comparison is made in upper
    // case.
    for (const QString& part : Parts(connect))
        if (!secret.contains(KeyOf(part)))
            kept << part;
    return kept.join(u';');
}

QString OdbcTabelle::Label(const QString& connect)
{
    const QString file = ValueOf(connect, QStringLiteral("DBQ"));
    // An empty entry counts like a missing one: "DBQ=;DSN=Kunden" is labelled "Kunden".
    if (!file.isEmpty())
        return file;
    const QString source = ValueOf(connect, QStringLiteral("DSN"));
    if (!source.isEmpty())
        return source;
    // A driver's own connect string names its file under "DATABASE"; one that names neither is
    // shown itself.
    const QString database = ValueOf(connect, QStringLiteral("DATABASE"));
    return database.isEmpty() ? WithoutCredentials(connect) : database;
}

QString OdbcTabelle::ConnectString(const QString& source, const QString& user,
                                   const QString& password)
{
    QString connect = source.trimmed();
    // A text without "=" is taken as the bare name of a data source: "Kunden" with the user "anna"
    // and the password "a;b" becomes "DSN={Kunden};UID={anna};PWD={a;b}".
    if (!connect.contains(u'='))
        connect = QStringLiteral("DSN=") + Braced(connect);
    // Credentials already in the string go first, so that no key stands there twice. They go even
    // if user and password are empty.
    connect = WithoutCredentials(connect);
    if (!user.isEmpty())
        connect += QStringLiteral(";UID=") + Braced(user);
    if (!password.isEmpty())
        connect += QStringLiteral(";PWD=") + Braced(password);
    return connect;
}

QStringList OdbcTabelle::TableNames(const QString& connect, bool& ok)
{
    Connection connection(connect);
    // Tells a source that cannot be opened from one that opens but has no tables; both return an
    // empty list.
    ok = connection.Open();
    if (!ok) {
        CannotOpen(connect);
        return {};
    }
    QStringList tables = connection.Database().tables(QSql::Tables);
    tables.removeAll(QString());
    return tables;
}

bool OdbcTabelle::OpenTable(const QString& connect)
{
    m_fields.clear();
    m_rows.clear();
    Connection connection(connect);
    if (!connection.Open()) {
        CannotOpen(connect);
        return false;
    }
    // The handle and the query below are declared after the connection and so are destroyed before
    // it, on the early returns too; its destructor relies on that order.
    QSqlDatabase db = connection.Database();
    // Only a name of the source's own list goes into the query, quoted by its driver.
    const QStringList tables = db.tables(QSql::Tables);
    // Without a chosen table the first of the list is read. A source without tables leaves the
    // name empty and ends in the message below.
    const QString table = m_chosen.isEmpty() && !tables.isEmpty() ? tables.front() : m_chosen;
    if (table.isEmpty() || !tables.contains(table)) {
        ShowMessageById(text::NoTableOrRecords, Buttons::Ok, Icon::Error);
        return false;
    }
    QSqlQuery query(db);
    // Must be set before exec(). The rows are read once from front to back, so Qt need not keep
    // them for going back.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM ") +
                    db.driver()->escapeIdentifier(table, QSqlDriver::TableName))) {
        ShowMessageText(query.lastError().text(), Buttons::Ok, Icon::Error);
        return false;
    }
    // The columns come from the result, not from a row, so a table without records still yields
    // its fields.
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        m_fields.push_back({field.name(), TypeOf(field.metaType()),
                            field.length() > 0 && field.length() < 65536 ? field.length() : -1,
                            std::max(field.precision(), 0)});
    }
    while (query.next()) {
        std::vector<QVariant> row;
        row.reserve(std::size_t(record.count()));
        for (int i = 0; i < record.count(); ++i) {
            QVariant value = query.value(i);
            if (value.typeId() == QMetaType::Float)
                value = value.toDouble();
            else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt ||
                     value.typeId() == QMetaType::Short || value.typeId() == QMetaType::UShort)
                value = value.toLongLong();
            row.push_back(value);
        }
        m_rows.push_back(std::move(row));
    }
    return true;
}
