/*
 * Loads one table of an Access database into memory through mdbtools. TableNames offers the tables
 * to choose from; OpenTable finds the chosen one, binds a text buffer to each column and turns the
 * fetched texts into typed values. Each of the two opens the database itself and closes it on
 * every way out, so afterwards only m_fields and m_rows remain and the file is not held.
 */
#include "exchange/dao/AccessTabelle.h"

#include "addressfile/TableHelpers.h"
#include "resources/texts/AddressFile.h"

#include <QDate>

// glib names a member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <mdbtools.h>
#pragma pop_macro("signals")

#include <memory>

namespace {

// The numeric, date and truth types listed here must match the cases in Value, or a field's
// declared type and its values would part. Anything else, binary fields included, counts as 'C'.
char TypeOf(int type)
{
    switch (type) {
    case MDB_BOOL:
        return 'L';
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return 'N';
    case MDB_DATETIME:
        return 'D';
    default:
        return 'C';
    }
}

QVariant Value(int type, const char* text, int length)
{
    // A null field arrives with length 0 and becomes an invalid variant, as does empty text.
    if (length <= 0)
        return {};
    const QString value = QString::fromUtf8(text, length);
    switch (type) {
    case MDB_BOOL:
        return value.trimmed() != u"0";
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: {
        bool ok = false;
        // Parses with a decimal point whatever the user's locale: "12.50" becomes 12.5. Text that
        // is no number is kept as text and not lost.
        const double number = value.trimmed().toDouble(&ok);
        return ok ? QVariant(number) : QVariant(value);
    }
    case MDB_DATETIME: {
        // Relies on the date format that OpenTable sets: "20240131" becomes 31 January 2024.
        const QDate date = QDate::fromString(value.left(8), QStringLiteral("yyyyMMdd"));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case MDB_BINARY:
    case MDB_OLE:
        return QByteArray();
    default:
        return value;
    }
}

} // namespace

QStringList AccessTabelle::TableNames(const QString& path, bool& ok)
{
    QStringList names;
    MdbHandle* mdb = mdb_open(NativePath(path).c_str(), MDB_NOFLAGS);
    ok = mdb && mdb_read_catalog(mdb, MDB_TABLE);
    for (unsigned int i = 0; ok && i < mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
            names << QString::fromUtf8(entry->object_name);
    }
    if (mdb)
        mdb_close(mdb);
    if (!ok)
        ShowMessageWithPath(text::FileCannotBeOpened, path);
    return names;
}

bool AccessTabelle::OpenTable(const QString& path)
{
    // Cleared first, so that a failed open leaves no rows of an earlier table behind.
    m_fields.clear();
    m_rows.clear();
    // Opened without MDB_WRITABLE: the library reads only.
    MdbHandle* mdb = mdb_open(NativePath(path).c_str(), MDB_NOFLAGS);
    MdbTableDef* table = nullptr;
    const bool listed = mdb && mdb_read_catalog(mdb, MDB_TABLE);
    bool found = false;
    for (unsigned int i = 0; listed && i < mdb->num_catalog && !found; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        found = entry->object_type == MDB_TABLE && !mdb_is_system_table(entry) &&
                (m_chosen.isEmpty() || QString::fromUtf8(entry->object_name) == m_chosen);
        if (found)
            table = mdb_read_table(entry);
    }
    // A readable database without the chosen table gets its own message; all other failures share
    // the one below.
    if (listed && !found && !m_chosen.isEmpty()) {
        mdb_close(mdb);
        ReportTableGone(path);
        return false;
    }
    if (!table || !mdb_read_columns(table)) {
        if (table)
            mdb_free_tabledef(table);
        if (mdb)
            mdb_close(mdb);
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return false;
    }
    // Both formats must be set before the first row is fetched, because Value parses exactly these
    // forms.
    mdb_set_date_fmt(mdb, "%Y%m%d");
    mdb_set_boolean_fmt_numbers(mdb);
    const unsigned int columns = table->num_cols;
    std::vector<std::unique_ptr<char[]>> buffers;
    // Sized at once because mdbtools keeps the address of each element; growing the vector later
    // would leave it writing to freed memory. The buffers may be appended one by one, since only
    // their pointers move.
    std::vector<int> lengths(columns, 0);
    std::vector<int> types;
    for (unsigned int i = 0; i < columns; ++i) {
        auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        m_fields.push_back({QString::fromUtf8(column->name), TypeOf(column->col_type), -1, 0});
        types.push_back(column->col_type);
        buffers.push_back(std::make_unique<char[]>(MDB_BIND_SIZE));
        // mdbtools counts bound columns from 1.
        mdb_bind_column(table, int(i) + 1, buffers.back().get(), &lengths[i]);
    }
    mdb_rewind_table(table);
    // Each fetch overwrites the same buffers, so the values are copied out before the next one.
    while (mdb_fetch_row(table)) {
        std::vector<QVariant> row;
        for (unsigned int i = 0; i < columns; ++i)
            row.push_back(Value(types[i], buffers[i].get(), lengths[i]));
        m_rows.push_back(std::move(row));
    }
    mdb_free_tabledef(table);
    mdb_close(mdb);
    return true;
}
