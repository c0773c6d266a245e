// The rows of the table view as a model over record numbers: it holds one record number per row,
// learns a row's address number when it first reads the record, and reads a record's stored bytes
// only when a cell of its row is shown, keeping the few rows on screen. A record that moved (the
// file was packed) is found again by its address number. Reading never moves the document's record,
// so painting cannot change what the form, the side bars or a command work on. Once a second it
// asks the file system whether the file was written since (another user deleting or changing
// records): the rows kept are then read again as they are shown.
#pragma once

#include "addresswindow/table/AnsichtsSpalte.h"
#include "dbase/RecordSource.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class AdressTabelle;
class QTimer;
namespace dbase {
struct Field;
}

class TabellenModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    // How soon a row whose record could not be read is shown, and so read, again.
    static constexpr int kReadAgainMs = 300;

    TabellenModell(AdressTabelle& table, QObject* parent);

    void SetSheet(const AnsichtsBlatt* sheet);
    // The table is about to go while the view waits to be deleted: no timer reads it again.
    void Detach();
    const AnsichtsBlatt* Sheet() const { return m_sheet; }
    // The rows: the records' numbers in the order shown.
    void SetRows(std::vector<std::uint32_t> recNos);
    // Rows drawn in the marking colour (the later members of a group of duplicates).
    void SetMarked(std::vector<bool> marked);
    bool IsMarked(int row) const
    {
        return row >= 0 && size_t(row) < m_marked.size() && m_marked[size_t(row)];
    }
    void SetCurrentRow(int row);
    void SetLeadingZeros(bool on);

    int Rows() const { return int(m_recNos.size()); }
    // The row's address number; 0 when its record is gone.
    std::uint32_t Number(int row) const;
    std::uint32_t RecNo(int row) const { return m_recNos[size_t(row)]; }

    // The row's record number; where the row's record was read before, checked against the file
    // as RecordOf does (0 when it went). A row never read is taken as it stands: reading it would
    // only tell that it was deleted meanwhile, which a run over the rows finds itself.
    std::uint32_t KnownRecNo(int row) const;

    // The stored bytes of the row's record; null when it was deleted or cannot be read. A record
    // that cannot be read for now (another user is writing it or holds the index) is kept as
    // unread, not as empty: its row is shown again shortly and read anew. A record found deleted
    // where it stood is not looked for by its number: that seek would wait for the index.
    const std::string* RecordOf(int row) const;
    // Rows whose record could not be read for now and waits to be read again.
    bool Unread(int row) const { return m_unread.count(row) != 0; }
    // The row's record was written: it is read again when next shown.
    void Reread(int row);

    QString Text(int row, int column, bool forPrint) const;
    // The same for the row's record read before.
    QString Text(std::string_view record, int row, int column, bool forPrint) const;
    // Hands the rows' records to visit (the index into rows, and the record's bytes, null when it
    // is gone) until visit returns false, which gives false. Rows that are a large part of the
    // file are read with the file from start to end in large pieces, at the speed of a plain
    // read, and come in the file's order; fewer come one by one in their order.
    bool ReadRows(const std::vector<int>& rows,
                  const std::function<bool(size_t, const std::string_view*)>& visit) const;
    // What a piece of the rows read side by side is handed, on its thread: a row's record as it
    // stands (the index into rows).
    using RowVisit = std::function<void(size_t, std::string_view)>;
    // The same where the rows are a large part of the file and the system gives several threads:
    // the file is read in pieces side by side. For each piece, piece is called on the piece's
    // thread with read, which it calls once with what visits the piece's rows there (so what that
    // needs, fonts of its own, lives and ends on that thread). The rows whose records are not
    // where the row had them (deleted or moved meanwhile, or in a part another user is writing)
    // are handed to alone afterwards on this thread, as RecordOf reads them; so are all rows
    // where the file is read on this thread alone, as ReadRows hands them. report is called here
    // now and then with the rows visited so far; when it returns false the reading stops within
    // the pieces and gives false.
    bool ReadRowsSideBySide(
        const std::vector<int>& rows,
        const std::function<void(const std::function<void(const RowVisit&)>&)>& piece,
        const std::function<bool(size_t)>& report,
        const std::function<bool(size_t, const std::string_view*)>& alone) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The file was written since its rows were read: the rows on the screen are to be shown
    // again, which reads them anew. An open editor keeps what was typed.
    void StoredChanged();

private:
    bool TableOpen() const;
    // For each record of the file the rows that show it (one, as a rule): first by record number,
    // next by index into rows; the rows without a record in the file are later.
    struct RowsOfRecords
    {
        std::vector<std::int32_t> first, next;
        std::vector<size_t> later;
    };
    RowsOfRecords RowsByRecord(const std::vector<int>& rows, std::uint32_t stored) const;
    // True when the record read in the file is the row's as RecordOf takes it (neither deleted nor
    // moved meanwhile); then the row's number is learnt into number where it was not known.
    static bool Holds(std::string_view record, const dbase::Field& field, std::uint32_t& number);
    const std::string* NotReadNow(int row) const;
    // The field of the address number, and the number stored in a record's bytes.
    const dbase::Field* NumberField() const;
    static std::uint32_t NumberIn(std::string_view bytes, const dbase::Field& field);
    void ReadAgain();
    void LookForChanges();
    // Takes the file's stamp; true while it is so recent that a later write may not change it.
    bool TakeStamp();

    AdressTabelle& m_table;
    const AnsichtsBlatt* m_sheet = nullptr;
    mutable std::vector<std::uint32_t> m_recNos;
    mutable std::vector<std::uint32_t> m_numbers; // 0 until the row's record was read
    std::vector<bool> m_marked;
    int m_currentRow = -1;
    bool m_leadingZeros = false;
    mutable std::unordered_map<int, std::string> m_records;
    mutable std::string m_missing;
    mutable std::set<int> m_unread;
    QTimer* m_retry;
    QTimer* m_watch;
    std::optional<dbase::TableStamp> m_stamp; // of the file when the rows kept were read
    bool m_stampRecent = false; // the rows are read again at the next look, the stamp unchanged
    bool m_detached = false;
};
