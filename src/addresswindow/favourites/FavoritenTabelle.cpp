#include "addresswindow/favourites/FavoritenTabelle.h"

#include "addressfile/TableHelpers.h"
#include "dbase/Table.h"
#include "foundation/Beyond.h"
#include "foundation/FileHelpers.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Notes.h"
#include "resources/texts/Table.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kLabelLength = 250;

std::vector<dbase::Field> Fields()
{
    return {{"BEZEICHN", dbase::FieldType::Character, kLabelLength, 0, 0},
            {"P_NUMER", dbase::FieldType::Character, 8, 0, 0},
            {"DATEI", dbase::FieldType::Character, 254, 0, 0}};
}

QString SafetyCopy()
{
    return ProgramFolder::File(u"DBFAVORIT.DA_");
}

// False, after saying which character, when the value holds one the table cannot store.
bool Set(dbase::Table& table, const char* field, const QString& value)
{
    const int index = *table.FieldIndex(field);
    qsizetype bad = -1;
    std::string bytes = cp1252::Encode(value, &bad);
    if (bad >= 0) {
        ShowMessageText(LString::Format(text::CharacterNotStorable, QString(value[bad])),
                        Buttons::Ok, Icon::Warning);
        return false;
    }
    bytes.resize(size_t(table.Fields()[size_t(index)].length), ' ');
    table.Record().SetBytes(index, bytes);
    return true;
}

QString Get(const dbase::Table& table, const char* field)
{
    return LString(cp1252::Decode(table.Record().Text(*table.FieldIndex(field)))).TrimRight();
}

} // namespace

QString FavoritenTabelle::Path()
{
    return ProgramFolder::File(u"DBFAVORIT.DAT");
}

FavoritenTabelle::FavoritenTabelle(std::unique_ptr<dbase::Table> table)
    : m_table(std::move(table))
{}

FavoritenTabelle::~FavoritenTabelle()
{
    if (m_table)
        CloseTable(m_table);
}

std::unique_ptr<FavoritenTabelle> FavoritenTabelle::Open(const QString& kept)
{
    const QString path = Path();
    std::unique_ptr<dbase::Table> table;
    if (QFileInfo::exists(path)) {
        // The manager tells of a damaged header itself and replaces the file on saving.
        if (const QString damaged = DamagedText(true); !damaged.isEmpty()) {
            ShowMessageText(damaged, Buttons::Ok, Icon::Error);
            return nullptr;
        }
        table = OpenTable(path, 3);
    } else {
        table = CreateTable(path, Fields(), {}, kept);
    }
    if (!table)
        return nullptr;
    return std::unique_ptr<FavoritenTabelle>(new FavoritenTabelle(std::move(table)));
}

bool FavoritenTabelle::Add(const Favorit& favourite, const QString& kept)
{
    dbase::Table& table = *m_table;
    // The room check of every new record, saying what stays where it refuses.
    if (!CheckRoomForRecord({.path = Path(), .kept = kept}) ||
        !BeginAppendRecord(table, QString(), true))
        return false;
    if (!Set(table, "BEZEICHN", favourite.label.left(kLabelLength)) ||
        !Set(table, "DATEI", favourite.path) || !Set(table, "P_NUMER", favourite.number)) {
        table.Unlock();
        return false;
    }
    // The table has no index. A favourite that would go over what is left of the first lost one
    // is refused: saving the list anew mends the file, as a backup of the address files, which
    // does not hold the favourites of this home, would not.
    const dbase::Error error = table.Append();
    table.Unlock();
    if (!error)
        return true;
    if (AppendMeetsALostRecord(error, table))
        ShowMessageWithPath(text::FavouritesCutNoAdd, Path());
    else
        ReportWriteError(error);
    return false;
}

std::vector<Favorit> FavoritenTabelle::Read()
{
    std::vector<Favorit> favourites;
    dbase::Table& table = *m_table;
    for (std::uint32_t recNo = 1; recNo <= table.RecCount(); ++recNo) {
        if (table.Go(recNo) || table.Record().Deleted())
            continue;
        Favorit favourite{Get(table, "BEZEICHN"), Get(table, "P_NUMER"), Get(table, "DATEI")};
        if (!favourite.label.isEmpty())
            favourites.push_back(std::move(favourite));
    }
    return favourites;
}

QString FavoritenTabelle::CutShortText()
{
    const QString incomplete = IncompleteTableText(*m_table, Path());
    if (incomplete.isEmpty())
        return {};
    const bool one = m_table->StatedCount() - m_table->RecCount() == 1;
    // The first favourite lost is named where the file still holds its label: whole where the
    // label field is, or where what is kept of it ends in the blanks that pad it; where the kept
    // part may go on, it is named as cut („Favorit 6…“). Of the others nothing is left.
    QString label;
    std::string held;
    if (auto part = m_table->PartOfALostRecord(&held); part && !part->empty()) {
        const dbase::Field& field = m_table->Fields()[size_t(*m_table->FieldIndex("BEZEICHN"))];
        const size_t offset = size_t(field.offset);
        if (held.size() > offset) {
            const std::string kept = held.substr(offset, size_t(field.length));
            label = LString(cp1252::Decode(kept)).TrimRight();
            // One blank at the cut may be a word's gap; two are padding.
            const bool whole = kept.size() == size_t(field.length) || kept.ends_with("  ");
            if (!whole && !label.isEmpty())
                label += u'…';
        }
    }
    const Text& notShown =
        label.isEmpty()
            ? (one ? text::FavouriteCutNotShown : text::FavouritesCutNotShown)
            : (one ? text::FavouriteCutNamedNotShown : text::FavouritesCutNamedNotShown);
    // Laid out as a damaged header's message: what is wrong, the path, then in one paragraph what
    // is not shown and what to do, from a backup or without one.
    return incomplete + u'\n' + notShown.Str().replace(QStringLiteral("%1"), label) + u' ' +
           text::TableDamagedAdvice.Str() + u' ' +
           (one ? text::FavouriteCutRewritten : text::FavouritesCutRewritten).Str();
}

QString FavoritenTabelle::DamagedText(bool adding)
{
    // Laid out as the message of a file cut short: what is wrong, the path, then in one paragraph
    // what it means here and what to do, from a backup or without one.
    const QString damage = OwnTableDamageText(Path());
    if (damage.isEmpty())
        return damage;
    return FileProblemText(
        damage, Path(),
        {(adding ? text::FavouritesDamagedNotAdded : text::FavouritesDamagedNotShown).Str(),
         text::TableDamagedAdvice.Str(),
         (adding ? text::FavouritesDamagedReplacedInManager : text::FavouritesDamagedReplaced)
             .Str()});
}

bool FavoritenTabelle::Close()
{
    return CloseTable(m_table);
}

int FavoritenTabelle::HighestNumberOf(const QString& addressFile)
{
    const QString path = Path();
    if (!QFileInfo::exists(path))
        return 0;
    // Asked whenever an address is stored or an import ends: a favourites file that does not
    // open is the manager's to tell, with its remedy, and stops nothing here.
    dbase::OpenOptions quiet;
    quiet.readOnly = true;
    auto opened = dbase::Table::Open(NativePath(path), quiet);
    if (!opened)
        // A favourite stands as its eight digits followed by its file's name: what a backup of
        // the favourites puts back then points to no new address.
        return HighestLinkedNumberInBytes(path, addressFile, 8, 0);
    FavoritenTabelle table(std::move(*opened));
    int highest = 0;
    for (const Favorit& favourite : table.Read())
        if (paths::SameFile(favourite.path, addressFile))
            highest = std::max(highest, favourite.number.toInt());
    return highest;
}

namespace {

bool Same(const Favorit& a, const Favorit& b)
{
    return a.label == b.label && a.number == b.number && a.path == b.path;
}

} // namespace

bool FavoritenTabelle::Save(const std::vector<Favorit>& list, const std::vector<Favorit>* loaded,
                            int* kept)
{
    if (kept)
        *kept = 0;
    const QString path = Path();
    const QString copy = SafetyCopy();
    QFile::remove(copy);
    if (QFileInfo::exists(path) && !QFile::copy(path, copy)) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    const auto restore = [&] {
        // The favourites before come back whole; the copy stays beside them.
        QFile::remove(path);
        QFile::copy(copy, path);
    };
    // A file whose header is damaged holds nothing the list could keep: a new one takes its
    // place, and the copy brings it back should the writing fail.
    const bool replaced = !DamagedText().isEmpty() && QFile::remove(path);
    std::unique_ptr<FavoritenTabelle> table = Open();
    if (!table) {
        if (replaced)
            restore();
        QFile::remove(copy);
        return false;
    }
    dbase::Table& stored = *table->m_table;
    if (!LockTable(stored)) {
        table.reset();
        QFile::remove(copy);
        return false;
    }
    // The table as it is now, under the lock: what another user added since the list was filled
    // is written after the list, not lost with it.
    std::vector<Favorit> favourites = list;
    if (loaded) {
        // The favourites stored now that the list was not filled from.
        std::vector<Favorit> added = Beyond(table->Read(), *loaded, Same);
        if (kept)
            *kept = int(added.size());
        favourites.insert(favourites.end(), added.begin(), added.end());
    }
    // What a file cut short still holds of a favourite lost at its end is dropped with it: the
    // file's name is its last field and never kept whole, so the part could not be gone to. The
    // manager said at opening that it is lost.
    std::uint32_t madeWhole = 0;
    dbase::Error cleared = stored.RecCount() > 0
                               ? stored.RemoveRecords(1, stored.RecCount(), &madeWhole)
                           : stored.StatedCount() > stored.RecCount() ? stored.Pack(&madeWhole)
                                                                      : dbase::Error{};
    if (!cleared && madeWhole != 0)
        cleared = stored.RemoveRecords(1, stored.RecCount());
    if (cleared) {
        stored.Unlock();
        table.reset();
        restore();
        return false;
    }
    stored.Unlock();
    bool written = true;
    for (const Favorit& favourite : favourites) {
        if (favourite.label.isEmpty())
            continue;
        if (!table->Add(favourite)) {
            written = false;
            break;
        }
    }
    if (!table->Close())
        written = false;
    table.reset();
    if (!written) {
        restore();
        return false;
    }
    QFile::remove(copy);
    return true;
}
