/*
 * Keeps the keywords of an address file in a table with a single text column. Entries reads and
 * decodes the whole table on each call, and Contains searches that result, so both see the table
 * as it is at that moment. Add shortens and encodes the keyword first, then takes the append lock,
 * looks for a duplicate and writes. Close reports whether closing worked.
 */
#include "addressfile/keywords/StichwortKatalog.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/memo/EintragsListe.h"
#include "foundation/Messages.h"
#include "foundation/Separators.h"
#include "platform/Paths.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"

#include <QFileInfo>

QString StichwortKatalog::PathFor(const QString& addressFile)
{
    return paths::Companion(addressFile, u"stw");
}

StichwortKatalog::StichwortKatalog(QString addressFile, std::unique_ptr<dbase::Table> table)
    : m_addressFile(std::move(addressFile))
    , m_table(std::move(table))
{}

StichwortKatalog::~StichwortKatalog() = default;

std::unique_ptr<StichwortKatalog> StichwortKatalog::Open(const QString& addressFile,
                                                         const QString& kept)
{
    const QString path = PathFor(addressFile);
    std::unique_ptr<dbase::Table> table;
    if (QFileInfo::exists(path)) {
        auto opened = dbase::Table::Open(NativePath(path));
        if (!opened) {
            ShowMessageWithPath(text::FileCannotBeOpened, path);
            return nullptr;
        }
        table = std::move(*opened);
    } else {
        table = CreateTable(path, {{"STICHWORT", dbase::FieldType::Character, StichwortLaenge}}, {},
                            kept);
        if (!table)
            return nullptr;
    }
    return std::unique_ptr<StichwortKatalog>(new StichwortKatalog(addressFile, std::move(table)));
}

QStringList StichwortKatalog::Entries()
{
    QStringList entries;
    // A table without this column counts as an empty catalogue.
    const auto field = m_table->FieldIndex("STICHWORT");
    if (!field)
        return entries;
    const std::uint32_t count = m_table->RecCount();
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        // Go returns an error when it fails; such a record is passed over like a deleted one, and
        // the rest is still read.
        if (m_table->Go(recNo) || m_table->Record().Deleted())
            continue;
        QString entry = cp1252::Decode(m_table->Record().Text(*field));
        // The separator goes first, so white space standing before a final separator is trimmed
        // too.
        entry = WithoutTrailingWhite(entry.remove(sep::Keyword));
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

bool StichwortKatalog::Contains(const QString& keyword)
{
    return Entries().contains(keyword);
}

bool StichwortKatalog::Add(const QString& keyword, const RecordWriteFailure& room)
{
    // The catalogue holds the first 50 characters; the test compares what is stored.
    const QString stored = WithoutTrailingWhite(keyword.left(StichwortLaenge));
    // Nothing to store counts as success, and no lock is taken or message shown.
    if (stored.isEmpty())
        return true;
    // Encode sets bad to a position when a character has no Windows-1252 form. This is settled
    // before the lock, so a refused keyword leaves the table untouched.
    qsizetype bad = -1;
    const std::string bytes = cp1252::Encode(stored, &bad);
    if (bad >= 0) {
        ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    // The test runs under the append lock, so two users adding one keyword store it once.
    if (!room.path.isEmpty() ? !CheckRoomForRecord(room) || !BeginAppendRecord(*m_table, {}, false)
                             : !BeginAppendRecord(*m_table, m_addressFile, false))
        return false;
    if (Contains(stored)) {
        // FinishAppendRecord is not reached on this path, so the lock has to be released here.
        m_table->Unlock();
        return true;
    }
    // Contains has moved the table through its records; the new record may be started just after
    // that.
    m_table->Blank();
    m_table->Record().SetText(0, bytes);
    return FinishAppendRecord(*m_table, true, {}, room);
}

bool StichwortKatalog::Close()
{
    return CloseTable(m_table);
}
