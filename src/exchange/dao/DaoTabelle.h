// One table of an outside file, reached through the back end of its format: it opens a source
// read-only and gives its field names and values, or creates a new file with one table and fills
// it row by row. The import and export runs reach every such format through this interface.
#pragma once

#include "dbase/Error.h"
#include "exchange/ExportFehler.h"
#include "exchange/Quellfeld.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The column types of a created table.
enum class DaoTyp
{
    Boolean = 1,
    Long = 4,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
};

struct DaoSpalte
{
    QString name;
    DaoTyp type = DaoTyp::Text;
    int size = 0;     // characters of a text column; 0 for a memo
    int decimals = 0; // of a decimal number
    QString field;    // the address field's own name ("A_NUMER", "NOTIZEN") for formats whose
                      // columns are fields
};

class DaoTabelle
{
public:
    virtual ~DaoTabelle() = default;

    // Opens the source read-only and reads the chosen table whole (its first when none is
    // chosen); false once the user was told why, a damaged file or a chosen table it does not
    // hold included.
    virtual bool OpenTable(const QString& path) = 0;
    // The tables of a source that holds several, in its order; empty when the file is its only
    // table. ok is false once the user was told why the source cannot be read.
    virtual QStringList TableNames(const QString&, bool& ok)
    {
        ok = true;
        return {};
    }
    void ChooseTable(QString name) { m_chosen = std::move(name); }
    const std::vector<Quellfeld>& Fields() const { return m_fields; }
    qint64 RecordCount() const { return qint64(m_rows.size()); }
    // The values of a row (counted from 0), one per field: null, QString, double, qint64, bool,
    // QDate, or QByteArray for binary data.
    const std::vector<QVariant>& Row(qint64 row) const { return m_rows[std::size_t(row)]; }

    // The files beside path that a table of these columns consists of too (a memo file), and
    // those of an older table there that a new one makes useless (its index).
    virtual QStringList Companions(const QString&, const std::vector<DaoSpalte>&) const
    {
        return {};
    }
    virtual QStringList Outdated(const QString&) const { return {}; }
    // Where CreateTable writes the companions, in their order, when not beside its path.
    void WriteCompanionsTo(QStringList paths) { m_companionTargets = std::move(paths); }
    // Where the file that CreateTable writes goes once it is complete: the file its messages
    // name.
    // before: that file and its companions as they stood before, so that a failure can say
    // they were left as they were.
    void ShowTargetAs(QString target, ExportVorher before)
    {
        m_shownTarget = std::move(target);
        m_before = std::move(before);
    }

    // Creates a new file at path holding one table of these columns; false once the user was
    // told why. A format that is only read (the format table offers no writer for it) refuses
    // with the export's error message.
    virtual bool CreateTable(const QString& path, const QString& table,
                             const std::vector<DaoSpalte>& columns);
    // Adds a row: one value per column, null for none; false once the user was told why.
    virtual bool AddRow(const std::vector<QVariant>& values);
    // Completes the file; false once the user was told why.
    virtual bool Finish();
    // Lets go of a file begun and not completed, so that its room is free once it is removed.
    virtual void Abandon() {}

    // A date as a spreadsheet's day count from 30 December 1899. Exchanged workbooks have
    // always held their dates at one minute past midnight; the cells show the day alone.
    static double SpreadsheetSerial(const QDate& date);

protected:
    // Tells the user that the chosen table is not in the file at path. A reader never takes
    // another table in its place.
    void ReportTableGone(const QString& path) const;
    // Tells the user that the file being built at `written` could not be, with its target and
    // why.
    void ReportWriteFailure(const QString& written, const dbase::Error& error = {}) const;

    // What OpenTable read.
    std::vector<Quellfeld> m_fields;
    std::vector<std::vector<QVariant>> m_rows;
    QStringList m_companionTargets;
    QString m_chosen;
    QString m_shownTarget;
    ExportVorher m_before;
};
