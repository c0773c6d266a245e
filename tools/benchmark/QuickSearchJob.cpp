/*
 * Times the address window's search by the beginning of a field until its list of matches is
 * painted, then asks SQLite the same about the same records. The search does not return while its
 * modal list is open, so a timer callback set beforehand stops the clock and closes the list.
 * Filling and indexing the SQLite table is not timed. The two results are compared by their number
 * of rows, not record by record.
 */
#include "QuickSearchJob.h"

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/lists/AdressAuswahlListe.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace benchmark {
namespace {

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The family names in SQLite as its users keep them for a search by beginning: a column that
// compares without case, an index over it, and LIKE with the typed text.
double SqliteQuickSearch(AdressTabelle& table, const std::string& typed,
                         std::vector<std::uint32_t>& ids)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    const auto exec = [&](const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
    exec("CREATE TABLE a(id INTEGER PRIMARY KEY, nachname TEXT COLLATE NOCASE)");
    // One transaction holds all the inserts; otherwise SQLite would commit each row by itself.
    exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO a VALUES(?, ?)", -1, &insert, nullptr);
    const int name = *table.FieldIndex(QStringLiteral("NACHNAME"));
    for (std::uint32_t recNo = 1, count = table.Table().RecCount(); recNo <= count; ++recNo) {
        // An error ends the copying, and matches beyond that record are then missing from the
        // count.
        if (table.Table().Go(recNo))
            break;
        if (table.Record().Deleted())
            continue;
        // SQLite is given UTF-8, while the table holds Windows-1252; trimming removes the blanks
        // around the name.
        const std::string value =
            cp1252::Decode(table.Record().Text(name)).trimmed().toUtf8().toStdString();
        sqlite3_bind_int64(insert, 1, recNo);
        sqlite3_bind_text(insert, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A statement must be reset before it can be bound and run for the next record.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec("COMMIT");
    // Built once after the rows are in. The index takes NOCASE from the column, which LIKE needs
    // to use it for a search by beginning.
    exec("CREATE INDEX n ON a(nachname)");
    // LIKE folds only ASCII letters: müller% finds Müller but not MÜLLER.
    const std::string query =
        "SELECT id FROM a WHERE nachname LIKE '" + typed + "%' ORDER BY nachname";
    sqlite3_stmt* plan = nullptr;
    sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + query).c_str(), -1, &plan, nullptr);
    // Column 3 of the plan is its readable text, which shows whether the index is used.
    while (sqlite3_step(plan) == SQLITE_ROW)
        std::printf("%-10s sqlite: %s (plan: %s)\n", "", query.c_str(),
                    reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
    // Preparing the statement counts as part of the search.
    const auto start = std::chrono::steady_clock::now();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, query.c_str(), -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW)
        ids.push_back(std::uint32_t(sqlite3_column_int64(select, 0)));
    sqlite3_finalize(select);
    const double seconds = Since(start);
    sqlite3_close(db);
    return seconds;
}

} // namespace

double TimeQuickSearch(FensterDoc& doc, const QString& typed, int& rows, const QString& name)
{
    // Stays -1 when the field is missing or no list opens, which tells that apart from a list with
    // 0 rows.
    rows = -1;
    int field = -1;
    const auto& fields = doc.View().Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].edit->FieldName() == name)
            field = int(i);
    if (field < 0)
        return 0;
    // A message (nothing found, a record gone) is printed and answered, never waited for.
    SetMessageHook([](const Message& message) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(message.text));
        return Answer::Ok;
    });
    double seconds = 0;
    const auto start = std::chrono::steady_clock::now();
    // The list of matches opens modally: once it has painted, the clock stops and it is closed.
    std::function<void()> close = [&] {
        // Until the list is the active modal widget, the callback sets itself again every
        // millisecond, for at most 600 seconds.
        auto* list = qobject_cast<AdressAuswahlListe*>(QApplication::activeModalWidget());
        if (!list) {
            if (Since(start) < 600)
                QTimer::singleShot(1, close);
            return;
        }
        // repaint draws at once, where update would only queue it. The table's viewport is a
        // widget of its own and is painted separately.
        list->repaint();
        if (QTableView* view = list->findChild<QTableView*>()) {
            view->viewport()->repaint();
            rows = view->model()->rowCount();
        }
        seconds = Since(start);
        list->reject();
    };
    // Has to be set before the search, so that it can fire inside the list's own event loop.
    QTimer::singleShot(0, close);
    doc.SearchByFieldValue(typed, field, false);
    QApplication::processEvents();
    return seconds;
}

void RunQuickSearchJob(FensterDoc& doc, const JobLine& line)
{
    // Typed in small letters: the umlaut is folded as the rest.
    const QString typed = QStringLiteral("müller");
    int rows = -1;
    const double ours = TimeQuickSearch(doc, typed, rows);
    if (rows < 0) {
        line("quicksearch", "SQLite", 0, 0, false);
        return;
    }
    std::vector<std::uint32_t> ids;
    const double peer = SqliteQuickSearch(*doc.Table(), typed.toStdString(), ids);
    // Two empty results would agree without proving anything, so at least one row is required.
    line("quicksearch", "SQLite", ours, peer, rows > 0 && rows == int(ids.size()));
}

} // namespace benchmark
