#include "addresswindow/table/TabellenModell.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "dbase/Cores.h"
#include "dbase/SideBySide.h"
#include "foundation/Drawing.h"

#include <QColor>
#include <QFont>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <utility>

namespace {

// Rows kept read; a screen holds far fewer.
constexpr size_t kKeptRecords = 400;

// How often the file is asked whether another user wrote it: one call to the file system.
constexpr int kLookForChangesMs = 1000;
// The coarsest times a file system keeps for a file (two seconds).
constexpr std::int64_t kCoarseTimesNs = 2'000'000'000;

// Records read in one piece when many rows are read.
constexpr std::uint32_t kRowsPerRead = 4096;
// Records of a piece read side by side with others, and the most threads that read them.
constexpr std::uint32_t kRowsPerPiece = 4096;
constexpr unsigned kMostThreads = 8;
// Rows a thread visits between two counts of the rows visited by all.
constexpr size_t kCounted = 256;

const QColor kMarking(0, 255, 255);

std::string NumberKey(std::uint32_t number)
{
    char key[16];
    std::snprintf(key, sizeof key, "%08u", number);
    return key;
}

} // namespace

TabellenModell::TabellenModell(AdressTabelle& table, QObject* parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_retry(new QTimer(this))
    , m_watch(new QTimer(this))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(kReadAgainMs);
    connect(m_retry, &QTimer::timeout, this, &TabellenModell::ReadAgain);
    m_watch->setInterval(kLookForChangesMs);
    connect(m_watch, &QTimer::timeout, this, &TabellenModell::LookForChanges);
}

void TabellenModell::Detach()
{
    m_detached = true;
    m_watch->stop();
    m_retry->stop();
}

bool TabellenModell::TableOpen() const
{
    return !m_detached && m_table.IsOpen();
}

void TabellenModell::SetSheet(const AnsichtsBlatt* sheet)
{
    beginResetModel();
    m_sheet = sheet;
    endResetModel();
}

void TabellenModell::SetRows(std::vector<std::uint32_t> recNos)
{
    beginResetModel();
    m_recNos = std::move(recNos);
    m_numbers.assign(m_recNos.size(), 0);
    m_marked.clear();
    m_records.clear();
    m_unread.clear();
    m_currentRow = -1;
    m_stampRecent = TakeStamp();
    endResetModel();
    if (m_recNos.empty())
        m_watch->stop();
    else
        m_watch->start();
}

void TabellenModell::SetMarked(std::vector<bool> marked)
{
    m_marked = std::move(marked);
    if (!m_recNos.empty())
        emit dataChanged(index(0, 0), index(Rows() - 1, columnCount() - 1));
}

void TabellenModell::SetLeadingZeros(bool on)
{
    m_leadingZeros = on;
    if (!m_recNos.empty())
        emit dataChanged(index(0, 0), index(Rows() - 1, columnCount() - 1));
}

void TabellenModell::SetCurrentRow(int row)
{
    const int previous = m_currentRow;
    m_currentRow = row;
    if (previous >= 0 && previous < Rows())
        emit headerDataChanged(Qt::Vertical, previous, previous);
    if (row >= 0 && row < Rows())
        emit headerDataChanged(Qt::Vertical, row, row);
}

std::uint32_t TabellenModell::Number(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    if (!m_numbers[size_t(row)])
        RecordOf(row);
    return m_numbers[size_t(row)];
}

std::uint32_t TabellenModell::KnownRecNo(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    if (m_numbers[size_t(row)] && !RecordOf(row) && !Unread(row))
        return 0;
    return m_recNos[size_t(row)];
}

const std::string* TabellenModell::RecordOf(int row) const
{
    // While the file is closed for work on it (its fields, too, are unknown then), the rows show
    // empty until they are set again.
    if (row < 0 || row >= Rows() || !TableOpen())
        return nullptr;
    if (const auto kept = m_records.find(row); kept != m_records.end())
        return kept->second.empty() ? nullptr : &kept->second;
    // While a row waits to be read again, the others wait with it: each try waits for the lock,
    // and a screen of rows tried one after another would keep the window deaf for seconds.
    if (!m_unread.empty() && m_retry->isActive())
        return NotReadNow(row);
    if (m_records.size() >= kKeptRecords)
        m_records.clear();
    dbase::Table& table = m_table.Table();
    const dbase::Field* field = NumberField();
    if (!field)
        return nullptr;
    std::uint32_t& number = m_numbers[size_t(row)];
    std::uint32_t& recNo = m_recNos[size_t(row)];
    const auto numberIn = [&](const std::string& bytes) { return NumberIn(bytes, *field); };
    // The record is the row's while it is not deleted and, once its number is known, holds it.
    const auto holds = [&](const std::string& bytes) {
        return !bytes.empty() && bytes[0] != '*' && (!number || numberIn(bytes) == number);
    };
    // A lock held by another user (writing the record, or changing the index) only delays the
    // read: the row stays as it was and is read again once shown again.
    const std::uint32_t shownRecNo = recNo;
    const auto gone = [](const dbase::Error& error) {
        return error.kind != dbase::ErrorKind::Locked;
    };
    std::string bytes;
    dbase::Error read;
    if (recNo != 0)
        read = table.ReadRecords(recNo, 1, bytes);
    if (!gone(read))
        return NotReadNow(row);
    // The row's own record, deleted: it shows empty and stays where it is, should it be
    // restored.
    const bool deletedHere = recNo != 0 && !read && number && !bytes.empty() && bytes[0] == '*' &&
                             numberIn(bytes) == number;
    if (deletedHere) {
        bytes.clear();
    } else if (recNo == 0 || read || !holds(bytes)) {
        // The record moved (the file was packed) or went: its number finds it again.
        bytes.clear();
        recNo = 0;
        dbase::ProductionIndex* index = m_table.Index();
        const auto tag = m_table.FindTag(QString::fromLatin1(SystemFields::kNumberTag));
        dbase::SeekResult result = dbase::SeekResult::End;
        std::optional<dbase::IndexEntry> entry;
        if (number && index && tag) {
            const dbase::Error seek = index->Seek(*tag, NumberKey(number), result, entry);
            if (!gone(seek)) {
                recNo = shownRecNo;
                return NotReadNow(row);
            }
            if (!seek && result == dbase::SeekResult::Found && entry) {
                const dbase::Error again = table.ReadRecords(entry->recNo, 1, bytes);
                if (!gone(again)) {
                    recNo = shownRecNo;
                    return NotReadNow(row);
                }
                if (!again && holds(bytes))
                    recNo = entry->recNo;
                else
                    bytes.clear();
            }
        }
    }
    m_unread.erase(row);
    if (!bytes.empty() && !number)
        number = numberIn(bytes);
    std::string& kept = m_records[row];
    kept = std::move(bytes);
    return kept.empty() ? nullptr : &kept;
}

const dbase::Field* TabellenModell::NumberField() const
{
    const dbase::Table& table = m_table.Table();
    const auto field = table.FieldIndex(SystemFields::kNumber);
    return field ? &table.Fields()[size_t(*field)] : nullptr;
}

std::uint32_t TabellenModell::NumberIn(std::string_view bytes, const dbase::Field& field)
{
    std::uint32_t stored = 0;
    for (int i = 0; i < field.length && size_t(field.offset + i) < bytes.size(); ++i) {
        const char c = bytes[size_t(field.offset + i)];
        if (c >= '0' && c <= '9')
            stored = stored * 10 + std::uint32_t(c - '0');
    }
    return stored;
}

TabellenModell::RowsOfRecords TabellenModell::RowsByRecord(const std::vector<int>& rows,
                                                           std::uint32_t stored) const
{
    RowsOfRecords by;
    by.first.assign(size_t(stored) + 1, -1);
    by.next.assign(rows.size(), -1);
    for (size_t i = rows.size(); i-- > 0;) {
        const std::uint32_t recNo =
            rows[i] >= 0 && rows[i] < Rows() ? m_recNos[size_t(rows[i])] : 0;
        if (recNo == 0 || recNo > stored) {
            by.later.push_back(i);
            continue;
        }
        by.next[i] = by.first[recNo];
        by.first[recNo] = std::int32_t(i);
    }
    return by;
}

bool TabellenModell::Holds(std::string_view record, const dbase::Field& field,
                           std::uint32_t& number)
{
    if (record.empty() || record[0] == '*' || (number && NumberIn(record, field) != number))
        return false;
    if (!number)
        number = NumberIn(record, field);
    return true;
}

bool TabellenModell::ReadRows(
    const std::vector<int>& rows,
    const std::function<bool(size_t, const std::string_view*)>& visit) const
{
    const auto alone = [&](size_t i) {
        const std::string* record = RecordOf(rows[i]);
        const std::string_view bytes = record ? std::string_view(*record) : std::string_view();
        return visit(i, record ? &bytes : nullptr);
    };
    if (!TableOpen()) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (!visit(i, nullptr))
                return false;
        return true;
    }
    dbase::Table& table = m_table.Table();
    const std::uint32_t stored = table.RecCount();
    const dbase::Field* field = NumberField();
    if (!field || rows.size() <= kRowsPerRead || rows.size() <= stored / 8) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (!alone(i))
                return false;
        return true;
    }
    const RowsOfRecords by = RowsByRecord(rows, stored);
    const auto length = size_t(table.RecordLength());
    std::string bytes;
    for (std::uint32_t first = 1; first <= stored; first += kRowsPerRead) {
        const std::uint32_t n = std::min(kRowsPerRead, stored - first + 1);
        // A piece that cannot be read whole (another user writes in it) is read row by row.
        const bool piece = !table.ReadRecords(first, n, bytes);
        for (std::uint32_t k = 0; k < n; ++k)
            for (std::int32_t i = by.first[first + k]; i >= 0; i = by.next[size_t(i)]) {
                const std::string_view record =
                    piece ? std::string_view(bytes).substr(size_t(k) * length, length)
                          : std::string_view();
                // One deleted or moved meanwhile is left to RecordOf.
                if (!Holds(record, *field, m_numbers[size_t(rows[size_t(i)])])) {
                    if (!alone(size_t(i)))
                        return false;
                    continue;
                }
                if (!visit(size_t(i), &record))
                    return false;
            }
    }
    for (const size_t i : by.later)
        if (!alone(i))
            return false;
    return true;
}

bool TabellenModell::ReadRowsSideBySide(
    const std::vector<int>& rows,
    const std::function<void(const std::function<void(const RowVisit&)>&)>& piece,
    const std::function<bool(size_t)>& report,
    const std::function<bool(size_t, const std::string_view*)>& alone) const
{
    const dbase::RecordSource* records = TableOpen() ? &m_table.Records() : nullptr;
    const std::uint32_t stored = records ? m_table.Table().RecCount() : 0;
    const dbase::Field* field = records ? NumberField() : nullptr;
    const size_t pieces = (size_t(stored) + kRowsPerPiece - 1) / kRowsPerPiece;
    const unsigned workers =
        records && records->ConcurrentScans() && pieces > 1 ? dbase::UsableCores(kMostThreads) : 0;
    if (!field || workers < 2 || rows.size() <= kRowsPerRead || rows.size() <= stored / 8)
        return ReadRows(rows, alone);
    const RowsOfRecords by = RowsByRecord(rows, stored);
    // The rows' numbers as known now, learnt further by the threads, each for the rows of its
    // own records: this thread may read rows meanwhile (to draw them), which learns them too.
    std::vector<std::uint32_t> numbers = m_numbers;
    std::vector<size_t> later = by.later;
    std::mutex laterLock;
    std::atomic<size_t> visited{0};
    std::atomic<bool> stop{false};
    const auto work = [&](size_t p, bool here) {
        const auto first = std::uint32_t(p * kRowsPerPiece + 1);
        const std::uint32_t last = std::min(stored, std::uint32_t((p + 1) * kRowsPerPiece));
        std::uint32_t reached = first - 1;
        std::vector<size_t> mine;
        size_t seen = 0;
        piece([&](const RowVisit& visit) {
            // A part that cannot be read (another user writes in it) ends the piece's scan; its
            // rows are read alone below.
            static_cast<void>(records->Scan(first, last, [&](const dbase::RecordAccess& record) {
                reached = record.RecNo();
                for (std::int32_t i = by.first[reached]; i >= 0; i = by.next[size_t(i)]) {
                    if (!Holds(record.Stored(), *field, numbers[size_t(rows[size_t(i)])])) {
                        mine.push_back(size_t(i));
                        continue;
                    }
                    visit(size_t(i), record.Stored());
                    if (++seen % kCounted == 0) {
                        visited += kCounted;
                        // Without threads to be had, the progress goes on within the piece.
                        if (here && !report(visited.load()))
                            stop = true;
                    }
                }
                return !stop.load(std::memory_order_relaxed);
            }));
        });
        visited += seen % kCounted;
        for (std::uint32_t recNo = reached + 1; recNo <= last; ++recNo)
            for (std::int32_t i = by.first[recNo]; i >= 0; i = by.next[size_t(i)])
                mine.push_back(size_t(i));
        const std::lock_guard lock(laterLock);
        later.insert(later.end(), mine.begin(), mine.end());
    };
    dbase::SideBySide().ShareAndReport(
        workers, pieces, work,
        [&] {
            if (!report(visited.load()))
                stop = true;
        },
        [&] { return stop.load(); });
    for (const int row : rows)
        if (row >= 0 && row < Rows() && !m_numbers[size_t(row)])
            m_numbers[size_t(row)] = numbers[size_t(row)];
    if (stop)
        return false;
    std::sort(later.begin(), later.end());
    for (const size_t i : later) {
        const std::string* record = RecordOf(rows[i]);
        const std::string_view bytes = record ? std::string_view(*record) : std::string_view();
        if (!alone(i, record ? &bytes : nullptr))
            return false;
    }
    return true;
}

const std::string* TabellenModell::NotReadNow(int row) const
{
    m_unread.insert(row);
    if (!m_retry->isActive())
        m_retry->start();
    return nullptr;
}

void TabellenModell::ReadAgain()
{
    if (m_detached)
        return;
    // Each row alone: an editor open in one of them keeps what was typed.
    const std::set<int> rows = std::exchange(m_unread, {});
    const int last = qMax(0, columnCount() - 1);
    for (const int row : rows)
        if (row < Rows())
            emit dataChanged(index(row, 0), index(row, last));
}

bool TabellenModell::TakeStamp()
{
    m_stamp = TableOpen() ? m_table.Records().Stamp() : std::nullopt;
    // A file system that keeps coarse times (whole seconds, or two) gives a write made within
    // the same tick the same time; a stamp that recent may hide one still to come.
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    return m_stamp && m_stamp->modifiedNs > now - kCoarseTimesNs;
}

void TabellenModell::LookForChanges()
{
    if (!TableOpen())
        return;
    const std::optional<dbase::TableStamp> before = m_stamp;
    const bool recent = m_stampRecent;
    m_stampRecent = TakeStamp();
    if (m_stamp == before && !recent)
        return;
    if (m_records.empty())
        return;
    m_records.clear();
    emit StoredChanged();
}

void TabellenModell::Reread(int row)
{
    m_records.erase(row);
    if (row >= 0 && row < Rows())
        emit dataChanged(index(row, 0), index(row, qMax(0, columnCount() - 1)));
}

QString TabellenModell::Text(int row, int column, bool forPrint) const
{
    if (!m_sheet || column < 0 || column >= int(m_sheet->columns.size()))
        return {};
    const std::string* record = RecordOf(row);
    if (!record)
        return {};
    return Text(*record, row, column, forPrint);
}

QString TabellenModell::Text(std::string_view record, int row, int column, bool forPrint) const
{
    if (!m_sheet || column < 0 || column >= int(m_sheet->columns.size()) || !TableOpen())
        return {};
    return CellText(m_sheet->columns[size_t(column)], m_table.Fields(), record, row, forPrint,
                    m_leadingZeros);
}

int TabellenModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int TabellenModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_sheet ? 0 : int(m_sheet->columns.size());
}

QVariant TabellenModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_sheet || index.column() >= int(m_sheet->columns.size()))
        return {};
    const AnsichtsSpalte& column = m_sheet->columns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (column.kind == SpaltenArt::Logisch)
            return {};
        return Text(index.row(), index.column(), false);
    case Qt::CheckStateRole:
        if (column.kind != SpaltenArt::Logisch)
            return {};
        return Text(index.row(), index.column(), false) == u'1' ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        if (IsMarked(index.row()))
            return kMarking;
        if (column.layout.background.isValid())
            return column.layout.background;
        return {};
    case Qt::ForegroundRole:
        return GetStandardColor(column.layout.textColor);
    case Qt::FontRole: {
        const SchriftBeschreibung& font = column.layout.font;
        QFont shown(font.face.isEmpty() ? QStringLiteral("MS Sans Serif") : font.face);
        shown.setPixelSize(font.size > 0 ? qMax(font.size, 11) : 12);
        shown.setBold(font.bold);
        shown.setItalic(font.italic);
        shown.setUnderline(font.underline);
        shown.setStrikeOut(font.strikeOut);
        return shown;
    }
    case Qt::TextAlignmentRole: {
        const Qt::Alignment horizontal = column.layout.alignment == 1   ? Qt::AlignHCenter
                                         : column.layout.alignment == 2 ? Qt::AlignRight
                                                                        : Qt::AlignLeft;
        return int(horizontal | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant TabellenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && m_sheet && section < int(m_sheet->columns.size()))
            return m_sheet->columns[size_t(section)].layout.title;
        if (role == Qt::ForegroundRole && m_sheet)
            return GetStandardColor(m_sheet->format.titleColor);
        if (role == Qt::FontRole && m_sheet) {
            const SchriftBeschreibung& font = m_sheet->format.titleFont;
            if (font.face.isEmpty() || font.size <= 0)
                return {};
            QFont shown(font.face);
            shown.setPixelSize(qMax(font.size, 11));
            shown.setBold(font.bold);
            shown.setItalic(font.italic);
            return shown;
        }
        return {};
    }
    // The row heading marks the current row.
    if (role == Qt::DisplayRole)
        return section == m_currentRow ? QStringLiteral("\u25B8") : QString();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags TabellenModell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || !m_sheet || index.column() >= int(m_sheet->columns.size()))
        return flags;
    const AnsichtsSpalte& column = m_sheet->columns[size_t(index.column())];
    if (column.Editable() && column.kind != SpaltenArt::Logisch)
        flags |= Qt::ItemIsEditable;
    return flags;
}
