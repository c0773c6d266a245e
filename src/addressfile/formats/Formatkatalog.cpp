#include "addressfile/formats/Formatkatalog.h"

#include "addressfile/TableHelpers.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "shell/Session.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int NameField = 0;

std::vector<dbase::Field> CatalogueFields()
{
    std::vector<dbase::Field> fields{{"FORMAT", dbase::FieldType::Character, KatalogNamenLaenge}};
    for (int i = 1; i <= KatalogEintraege; ++i)
        fields.push_back({"FELD" + QString::number(i).rightJustified(3, u'0').toStdString(),
                          dbase::FieldType::Character, KatalogEintragLaenge});
    return fields;
}

QString Stored(const dbase::RecordBuffer& record, int field)
{
    return cp1252::Decode(record.Text(field));
}

// What a catalogue holds and what cannot be done with it while its header is damaged, by the
// kind its extension names.
const Text& DamagedFormats(const QString& path)
{
    const QString extension = QFileInfo(path).suffix();
    const auto is = [&](KatalogArt art) {
        return extension.compare(KatalogEndung(art), Qt::CaseInsensitive) == 0;
    };
    return is(KatalogArt::Liste)         ? text::ListFormatsDamaged
           : is(KatalogArt::Etikett)     ? text::LabelFormatsDamaged
           : is(KatalogArt::Karteikarte) ? text::CardFormatsDamaged
                                         : text::TableLayoutsDamaged;
}

// The program wrote the catalogue: one whose header no longer reads (overwritten, or cut inside
// it) is told as damaged, with what follows from it, rather than as a file of another kind.
bool ReportDamagedHeader(const QString& path, const QStringList& after)
{
    const QString damage = OwnTableDamageText(path);
    if (damage.isEmpty())
        return false;
    ShowMessageText(FileProblemText(damage, path, after), Buttons::Ok, Icon::Error);
    return true;
}

} // namespace

int MaxObjects(KatalogArt art)
{
    switch (art) {
    case KatalogArt::Tabelle:
        return KatalogEintraege - 2; // a title-row and a table-wide entry follow
    case KatalogArt::Etikett:
        return KatalogEintraege - 1; // the label sheet follows
    default:
        return KatalogEintraege;
    }
}

QString KatalogEndung(KatalogArt art)
{
    switch (art) {
    case KatalogArt::Tabelle:
        return QStringLiteral("tab");
    case KatalogArt::Liste:
        return QStringLiteral("lst");
    case KatalogArt::Etikett:
        return QStringLiteral("etk");
    case KatalogArt::Karteikarte:
        return QStringLiteral("krt");
    }
    return {};
}

QString KatalogName(const QString& name)
{
    return name.trimmed().left(KatalogNamenLaenge).trimmed();
}

namespace {

QString LastFormatName(KatalogArt art, const QString& addressFile)
{
    return QStringLiteral("Format_") + KatalogEndung(art).toUpper() + u':' + addressFile;
}

} // namespace

QString LastFormat(KatalogArt art, const QString& addressFile)
{
    return Settings().String(Session::Current().UserName(), LastFormatName(art, addressFile));
}

void SetLastFormat(KatalogArt art, const QString& addressFile, const QString& name)
{
    Settings settings;
    settings.SetValue(Session::Current().UserName(), LastFormatName(art, addressFile), name);
    settings.Sync();
}

QString Formatkatalog::PathFor(const QString& addressFile, KatalogArt art)
{
    return paths::Companion(addressFile, KatalogEndung(art));
}

Formatkatalog::Formatkatalog(QString path, std::unique_ptr<dbase::Table> table)
    : m_path(std::move(path))
    , m_table(std::move(table))
{}

Formatkatalog::~Formatkatalog() = default;

bool Formatkatalog::Holds(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && !(file.isFile() && file.size() == 0);
}

std::unique_ptr<Formatkatalog> Formatkatalog::Open(const QString& path, Missing missing)
{
    if (path.isEmpty())
        return nullptr;
    std::unique_ptr<dbase::Table> table;
    if (Holds(path)) {
        if (ReportDamagedHeader(path,
                                {DamagedFormats(path).Str(), text::CatalogueDamagedAdvice.Str()}))
            return nullptr;
        table = OpenTable(path, 1 + KatalogEintraege);
    } else if (missing == Missing::Create) {
        // A file of no bytes (a copy that never got going) holds no format to lose.
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            ShowMessageWithPath(text::FileCannotBeOpened, path);
            return nullptr;
        }
        table = CreateTable(path, CatalogueFields());
    }
    if (!table)
        return nullptr;
    std::unique_ptr<Formatkatalog> catalogue(new Formatkatalog(path, std::move(table)));
    // A catalogue cut short opens with the formats it holds whole, after the user is told: a
    // warning while it still holds one.
    catalogue->CheckWhole(text::CatalogueIncompleteOpened, Icon::Warning);
    return catalogue;
}

std::unique_ptr<Formatkatalog> Formatkatalog::OpenTemplate(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    if (ReportDamagedHeader(path, {text::TemplateIncomplete.Str()}))
        return nullptr;
    std::unique_ptr<dbase::Table> table = OpenTable(path, 1 + KatalogEintraege);
    if (!table)
        return nullptr;
    std::unique_ptr<Formatkatalog> catalogue(new Formatkatalog(path, std::move(table)));
    if (!catalogue->CheckWhole(text::TemplateIncomplete))
        return nullptr;
    return catalogue;
}

bool Formatkatalog::CheckWhole(const Text& consequence, Icon icon)
{
    // A catalogue that another user put in place of this one (restored it from a backup, say)
    // is the one written to: this one's writes would reach nobody.
    if (m_table && m_table->Replaced() && !Reopen(false))
        return false;
    if (!m_table)
        return false;
    if (const dbase::Error error = m_table->Recount()) {
        ReportWriteError(error);
        return false;
    }
    const QString incomplete = IncompleteTableText(*m_table, m_path);
    if (incomplete.isEmpty())
        return true;
    ShowMessageText(incomplete + u'\n' + consequence.Str(), Buttons::Ok,
                    List().empty() ? Icon::Error : icon);
    return false;
}

bool Formatkatalog::CutShort()
{
    return m_table && m_table->StatedCount() > m_table->RecCount();
}

QString Formatkatalog::NameAt(std::uint32_t recNo, bool* live)
{
    *live = recNo >= 1 && recNo <= m_table->RecCount() && !m_table->Go(recNo) &&
            !m_table->Record().Deleted();
    return *live ? Stored(m_table->Record(), NameField) : QString();
}

std::vector<Format> Formatkatalog::List()
{
    std::vector<Format> formats;
    if (!m_table)
        return formats;
    const std::uint32_t count = m_table->RecCount();
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        bool live = false;
        const QString name = NameAt(recNo, &live);
        if (live)
            formats.push_back({name, recNo, {}});
    }
    return formats;
}

std::optional<std::uint32_t> Formatkatalog::Find(const QString& name)
{
    return FindOther(name, 0);
}

std::optional<std::uint32_t> Formatkatalog::FindOther(const QString& name, std::uint32_t except)
{
    for (const Format& format : List())
        if (format.recNo != except && format.name == name)
            return format.recNo;
    return std::nullopt;
}

std::optional<Format> Formatkatalog::Load(std::uint32_t recNo)
{
    if (!m_table)
        return std::nullopt;
    bool live = false;
    Format format{NameAt(recNo, &live), recNo, {}};
    if (!live)
        return std::nullopt;
    for (int f = 1; f <= KatalogEintraege; ++f) {
        const QString entry = Stored(m_table->Record(), f);
        if (entry.isEmpty())
            break;
        format.entries.append(entry);
    }
    return format;
}

Formatkatalog::Saved Formatkatalog::Save(const Format& loaded, const QString& name,
                                         const QStringList& entries, const QString& addressFile)
{
    if (!m_table)
        return {};
    if (entries.size() > KatalogEintraege) {
        ShowMessageById(text::FormatTooManyObjects, Buttons::Ok, Icon::Error);
        return {0, KatalogEintraege};
    }
    // The file as it is now on the disk, not as it was when it was opened.
    if (!CheckWhole(text::CatalogueIncompleteNotSaved))
        return {};
    std::vector<std::string> bytes;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        qsizetype bad = -1;
        bytes.push_back(cp1252::Encode(entries[i], &bad));
        if (bad >= 0 || bytes.back().size() > std::size_t(KatalogEintragLaenge)) {
            ShowMessageById(text::FormatEntryTooLong, Buttons::Ok, Icon::Error);
            return {0, int(i)};
        }
    }
    const std::string storedName = cp1252::Encode(KatalogName(name));
    auto fill = [&] {
        auto& record = m_table->Record();
        record.SetText(NameField, storedName);
        for (int f = 1; f <= KatalogEintraege; ++f)
            record.SetText(f, f <= int(bytes.size()) ? bytes[f - 1] : std::string());
    };

    if (loaded.recNo != 0) {
        if (m_table->LockRecord(loaded.recNo)) {
            ShowMessageById(text::RecordLockedForWrite, Buttons::Ok, Icon::Error);
            return {};
        }
        if (Saved elsewhere = Elsewhere(loaded); elsewhere.changedElsewhere ||
                                                 elsewhere.deletedElsewhere ||
                                                 elsewhere.renamedElsewhere) {
            m_table->Unlock();
            return elsewhere;
        }
        fill();
        if (!FlushTable(*m_table, true))
            return {};
        return {loaded.recNo, -1};
    }
    if (!BeginAppendRecord(*m_table, addressFile, false))
        return {};
    fill();
    if (!FinishAppendRecord(*m_table, true))
        return {};
    return {m_table->RecNo(), -1};
}

Formatkatalog::Saved Formatkatalog::Elsewhere(const Format& loaded)
{
    if (!m_table || loaded.recNo == 0)
        return {};
    bool live = false;
    const QString storedAs = NameAt(loaded.recNo, &live);
    if (live && storedAs == loaded.name)
        return {.changedElsewhere = ChangedSince(loaded)};
    // Another user deleted the format: the record stays, marked, while this catalogue is open,
    // since packing waits for the last user. So a live record of another name is the format,
    // renamed.
    if (!live)
        return {.deletedElsewhere = true};
    return {.renamedElsewhere = storedAs};
}

bool Formatkatalog::ChangedSince(const Format& loaded)
{
    const std::optional<Format> now = Load(loaded.recNo);
    return !now || now->name != loaded.name || now->entries != loaded.entries;
}

bool Formatkatalog::Delete(std::uint32_t recNo)
{
    if (!m_table || !CheckWhole(text::CatalogueIncompleteNotDeleted))
        return false;
    if (m_table->LockRecord(recNo)) {
        ShowMessageById(text::RecordLockedForDelete, Buttons::Ok, Icon::Error);
        return false;
    }
    bool live = false;
    NameAt(recNo, &live);
    dbase::Error error;
    if (live)
        error = m_table->Delete();
    m_table->Unlock();
    if (error) {
        ReportWriteError(error);
        return false;
    }
    // Packing moves records under every other user, so it runs only when nobody else has the
    // catalogue open; otherwise the deleted record stays until a later deletion packs it.
    if (Reopen(true)) {
        // A part kept of a lost format follows the whole ones: that is its number as the user
        // knew it.
        const std::uint32_t partNo = m_table->RecCount() + 1;
        std::uint32_t madeWhole = 0;
        const dbase::Error packed = m_table->Pack(&madeWhole);
        if (!Reopen(false))
            return false;
        if (packed) {
            ReportWriteError(packed);
            return false;
        }
        if (madeWhole != 0) {
            bool live = false;
            const QString name = NameAt(madeWhole, &live);
            ReportPartOfARecordKept(partNo, name, m_path);
        }
        return true;
    }
    return Reopen(false);
}

bool Formatkatalog::Reopen(bool exclusive)
{
    if (!CloseTable(m_table))
        return false;
    auto opened = dbase::Table::Open(NativePath(m_path), {.exclusive = exclusive});
    if (opened) {
        m_table = std::move(*opened);
        return true;
    }
    if (exclusive) {
        // Someone else has it open; the shared handle comes back below.
        return false;
    }
    ShowMessageWithPath(text::FileCannotBeOpened, m_path);
    return false;
}

bool Formatkatalog::Close()
{
    return CloseTable(m_table);
}

bool ConfirmFormatName(Formatkatalog& catalogue, KatalogArt art, const QString& name,
                       const Format& loaded)
{
    const QString stored = KatalogName(name);
    if (loaded.recNo != 0 && stored == loaded.name)
        return true;
    if (!catalogue.FindOther(stored, loaded.recNo))
        return true;
    const Text& question =
        art == KatalogArt::Tabelle ? text::TableNameExists : text::FormatNameExists;
    return ShowMessageById(question, Buttons::OkCancel, Icon::Question) == Answer::Ok;
}
