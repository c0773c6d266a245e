/*
 * Keeps the secondary addresses of an address file in a companion table whose fields and list
 * columns are derived from the mask. An entry belongs to its address through A_NUMER and carries
 * its own number in NUMER, both written with eight digits so that text order is number order.
 * Lookups go through the tags of the production index and yield record numbers; where another user
 * holds the index, some paths read the records instead and apply the tags' filter themselves.
 * Deleting and copying first collect the record numbers, then change the table. The methods share
 * one open table, and several of them move its current record.
 */
#include "addressfile/secondary/NebenadressTabelle.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/rebuild/FeldBeschreibung.h"
#include "dbase/TableIndex.h"
#include "dbase/TagScan.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

namespace {

// Limits the fields taken from the mask. NUMER and A_NUMER are added on top, so a table has at
// most 102 fields.
constexpr int MaxUserFields = 100;
constexpr int CheckBoxColumnWidth = 35;
// The mask pixels a column takes whose field no object describes.
constexpr int LostFieldColumnWidth = 100;

// Gives the text form in which numbers are stored and sought: 42 becomes "00000042". Stored
// fields, index seeks and the check in EntriesOfAll must agree on it, since keys are compared as
// text and "9" would sort after "10".
std::string Key(unsigned number)
{
    return FormatZeroPadded(int(number), 8).toStdString();
}

// The field objects of the secondary-address dialog, in mask order: those up to the check box
// are the list's columns, an address-number field is a field of the table only.
std::vector<const MaskObject*> SecondaryFields(const std::vector<MaskObject>& mask,
                                               MaskKind last = MaskKind::CheckBox)
{
    // The kinds are compared by their order in MaskKind, so a kind inserted between Edit and the
    // last one allowed would become a field here. The pointers lead into the caller's mask, which
    // must outlive the result and not be resized meanwhile.
    std::vector<const MaskObject*> fields;
    for (const MaskObject& object : mask)
        if (object.InSecondaryDialog() && object.kind >= MaskKind::Edit && object.kind <= last &&
            !object.field.trimmed().isEmpty())
            fields.push_back(&object);
    return fields;
}

} // namespace

// The card decides, not the fields: a mask with secondary fields but no card for them has no
// dialog.
bool HasSecondaryDialog(const std::vector<MaskObject>& mask)
{
    return std::any_of(mask.begin(), mask.end(), [](const MaskObject& object) {
        return object.kind == MaskKind::Card && object.InSecondaryDialog();
    });
}

// Finds labels whose field is gone, by position alone. Check uses them, in mask order, as headings
// for table fields that the mask no longer names.
std::vector<const MaskObject*> LabelsWithoutField(const std::vector<MaskObject>& mask)
{
    const std::vector<const MaskObject*> fields = SecondaryFields(mask);
    std::vector<const MaskObject*> lonely;
    for (const MaskObject& label : mask) {
        if (!label.InSecondaryDialog() || label.kind != MaskKind::Label)
            continue;
        // A label belongs to a field when its middle lies within the field's height and the field
        // starts further right. A label from y 10 to 29 has its middle at 19, so a field from 12
        // to 31 claims it, while one from 40 to 59 does not.
        const int middle = label.rect.center().y();
        if (std::none_of(fields.begin(), fields.end(), [&](const MaskObject* field) {
                return field->rect.top() <= middle && middle <= field->rect.bottom() &&
                       field->rect.left() > label.rect.left();
            }))
            lonely.push_back(&label);
    }
    return lonely;
}

// Works from the mask alone and does not look at the table; Check compares the two and adds the
// columns that only the table knows.
NebenadressBeschreibung DescribeSecondaryAddresses(const std::vector<MaskObject>& mask)
{
    NebenadressBeschreibung description;
    // With several such cards the last one gives the caption, even if its text is blank; a blank
    // caption then falls back to the standard title.
    for (const MaskObject& object : mask)
        if (object.kind == MaskKind::Card && object.InSecondaryDialog())
            description.caption = object.text.trimmed();
    if (description.caption.isEmpty())
        description.caption = text::SecondaryAddressTitle;
    for (const MaskObject* object : SecondaryFields(mask)) {
        NebenadressSpalte column;
        column.field = object->field.trimmed().toUpper();
        column.heading = object->text.trimmed();
        // A list box takes its heading from the field name even when it has a text; other kinds do
        // so only when their text is blank.
        if (column.heading.isEmpty() || object->kind == MaskKind::ListBox)
            column.heading = FieldNameToGermanName(column.field);
        column.width =
            object->kind == MaskKind::CheckBox ? CheckBoxColumnWidth : object->rect.width();
        column.role = object->role;
        description.columns.push_back(column);
    }
    return description;
}

// Uses the same selection as the columns but goes on to the address-number kind, so the table can
// hold fields that the list does not show.
std::vector<dbase::Field> SecondaryTableFields(const std::vector<MaskObject>& mask)
{
    using dbase::FieldType;
    std::vector<dbase::Field> fields;
    QStringList names;
    for (const MaskObject* object : SecondaryFields(mask, MaskKind::AddressNumber)) {
        const QString name = object->field.trimmed().toUpper();
        // Names are compared trimmed and in upper case, so of two objects for "Ort" and "ORT " the
        // first defines the field. Objects beyond the limit are left out without a message.
        if (names.contains(name) || int(fields.size()) >= MaxUserFields)
            continue;
        names << name;
        fields.push_back(TableField(*object));
    }
    // Eight characters match the width that Key writes. Open refuses a table lacking either of
    // these fields.
    fields.push_back({"NUMER", FieldType::Character, 8});
    fields.push_back({"A_NUMER", FieldType::Character, 8});
    return fields;
}

// Creating the table and rebuilding its index both take the tags from here; the lookups find them
// by these names.
std::vector<dbase::TagDefinition> SecondaryTableTags()
{
    // POS_TAG joins both numbers: entry 345 of address 12 has the key "0000001200000345". Seeking
    // the first eight characters therefore finds the address's entries together, sorted by their
    // own number. The filters split the records: a deleted one leaves NR_TAG and POS_TAG and
    // appears in DEL_TAG.
    return {
        {"NR_TAG", "NUMER", ".NOT.DELETED()"},
        {"POS_TAG", "A_NUMER+NUMER", ".NOT.DELETED()"},
        {"DEL_TAG", "A_NUMER", "DELETED()"},
    };
}

// Returns either the stored widths for the whole list or the mask's widths for the whole list,
// never a mixture. In the second case it also writes to the settings.
std::vector<int> SecondaryColumnWidths(const QString& addressFile,
                                       const NebenadressBeschreibung& description)
{
    Settings settings;
    auto name = [&](std::size_t column) {
        return addressFile + u':' + QString::number(column + 1);
    };
    std::vector<int> stored;
    for (std::size_t i = 0; i < description.columns.size(); ++i) {
        // Settings count the columns from 1, and 0 stands for "not stored". With 80, 0 and 60 for
        // three columns the loop stops at the second, so the 60 is not used.
        const int width = settings.Int(u"Nebenadresse", name(i), 0);
        if (width == 0)
            break;
        stored.push_back(width);
    }
    if (stored.size() == description.columns.size())
        return stored;
    std::vector<int> widths;
    for (std::size_t i = 0; i < description.columns.size(); ++i) {
        widths.push_back(description.columns[i].width);
        // Every column is set back to 0, also those that had a width, so that the next call again
        // finds no partial set. The width of the list itself is reset below, as it belonged to the
        // old columns.
        settings.SetValue(u"Nebenadresse", name(i), 0);
    }
    settings.SetValue(u"Nebenadresse", SecondaryListWidthName(addressFile), 0);
    return widths;
}

// Shares the section and the prefix of the column widths; the word after the colon keeps it apart
// from their numbers.
QString SecondaryListWidthName(const QString& addressFile)
{
    return addressFile + QStringLiteral(":Breite");
}

// Only the last suffix is dropped: "Kunden.Nord.adr" leads to "Kunden.Nord_.tvs". The other
// methods take the address file's path and come here for the table's, so the naming rule stands in
// one place.
QString NebenadressTabelle::PathFor(const QString& addressFile)
{
    const QFileInfo info(addressFile);
    return paths::Resolve(info.dir().filePath(info.completeBaseName() + QStringLiteral("_.tvs")));
}

NebenadressTabelle::NebenadressTabelle(std::unique_ptr<dbase::Table> table)
    : m_table(std::move(table))
{}

NebenadressTabelle::~NebenadressTabelle() = default;

// Checks the file and its two number fields first, then makes sure that a production index is
// attached, building it if need be. A null result has been preceded by a message in the branches
// that show one here; the caller gets an object only with its index up.
std::unique_ptr<NebenadressTabelle> NebenadressTabelle::Open(const QString& addressFile)
{
    const QString path = PathFor(addressFile);
    if (!QFileInfo::exists(path)) {
        ShowMessageText(WithPathAfterFirstSentence(text::SecondaryTableMissing.Str(), path),
                        Buttons::Ok, Icon::Error);
        return nullptr;
    }
    // A file the program wrote that is empty or no longer reads as a table lost its header: told
    // with what it holds, as a missing one is.
    const QString damage =
        QFileInfo(path).size() == 0 ? text::FileOfNoBytes.Str() : OwnTableDamageText(path);
    if (!damage.isEmpty()) {
        ShowMessageText(FileProblemText(damage, QDir::toNativeSeparators(path),
                                        {text::SecondaryTableDamaged.Str()}),
                        Buttons::Ok, Icon::Error);
        return nullptr;
    }
    // This first opening serves only to look at the fields; the handle is given up again before an
    // index is built.
    auto plain = OpenTable(path, 0);
    if (!plain)
        return nullptr;
    if (!plain->FieldIndex("NUMER") || !plain->FieldIndex("A_NUMER")) {
        plain.reset();
        ShowMessageWithPath(text::NotATolvarinFile, path);
        return nullptr;
    }
    const QString indexPath = paths::Companion(path, u"mdx");
    // Measured for the room check: the build asks for twice the table's size, so a table of 3 MB
    // needs 6 MB.
    const qint64 tableBytes = QFileInfo(path).size();
    // The build opens the table exclusively, which this handle would prevent.
    plain.reset();

    // The index is built with the table held alone, then the table is opened as usual.
    const auto build = [&] {
        // Asked before the exclusive opening, so that too little room ends the attempt with the
        // table untouched.
        if (!CheckRoomForRecord({.path = path}, 2 * tableBytes))
            return false;
        const PaneTexts before = ShowIndexing();
        auto alone = dbase::Table::Open(
            NativePath(path),
            {.exclusive = true,
             .productionIndex = dbase::BuildProductionIndex(SecondaryTableTags())});
        // Comes before the result is looked at, so that the indexing display also ends when the
        // build failed.
        EndIndexing(before);
        if (!alone) {
            ShowMessageWithPath(text::FileBuildFailed, path);
            return false;
        }
        return CloseTable(*alone);
    };
    const auto open = [&] {
        return dbase::Table::Open(NativePath(path),
                                  {.productionIndex = dbase::OpenProductionIndex()});
    };
    // Remembered from before the build, because afterwards the file exists. It keeps an index that
    // was just built from being taken for a damaged one and built a second time.
    const bool missing = !QFileInfo::exists(indexPath);
    if (missing && !build())
        return nullptr;
    auto opened = open();
    // An index file that is there but does not come up was damaged: it is built anew from the
    // records, as the address file's own, and the user is told.
    bool rebuilt = false;
    // Reached only when the table itself opened but came without its index. The rebuild is tried
    // once; if the index is still not attached, the check below gives up.
    if (opened && !dbase::ProductionIndexOf(**opened) && !missing && QFileInfo::exists(indexPath)) {
        opened->reset(); // the table is held alone for the build
        if (!build())
            return nullptr;
        opened = open();
        rebuilt = true;
    }
    if (!opened || !dbase::ProductionIndexOf(**opened)) {
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return nullptr;
    }
    // Told only after the new index has proved to open, not right after the build.
    if (rebuilt)
        ShowMessage({text::IndexRebuiltDamaged.id,
                     text::IndexRebuiltDamaged.Str().arg(QDir::toNativeSeparators(indexPath)),
                     Buttons::Ok, Icon::Warning});
    return std::unique_ptr<NebenadressTabelle>(new NebenadressTabelle(std::move(*opened)));
}

// An empty table gets its own wording, since then there are no entries left to speak of.
bool NebenadressTabelle::ReportCutShort()
{
    return ReportIncompleteTable(
        *m_table, QDir::toNativeSeparators(QFile::decodeName(m_table->Path().c_str())),
        (m_table->RecCount() == 0 ? text::SecondaryIncompleteOpenedEmpty
                                  : text::SecondaryIncompleteOpened)
            .Str(),
        Icon::Warning);
}

// Builds the index together with the empty table, so that the tag lookups work from the first
// entry on.
std::unique_ptr<NebenadressTabelle> NebenadressTabelle::Create(const QString& addressFile,
                                                               const std::vector<MaskObject>& mask)
{
    const QString path = PathFor(addressFile);
    auto table =
        CreateTable(path, SecondaryTableFields(mask),
                    {.productionIndex = dbase::BuildProductionIndex(SecondaryTableTags())});
    if (!table)
        return nullptr;
    return std::unique_ptr<NebenadressTabelle>(new NebenadressTabelle(std::move(table)));
}

// Matches the mask to the open table. Columns of the mask must exist in the table, otherwise
// nothing is returned; fields that only the table has are no error and become extra columns at the
// end.
std::optional<NebenadressBeschreibung>
NebenadressTabelle::Check(const std::vector<MaskObject>& mask)
{
    NebenadressBeschreibung description = DescribeSecondaryAddresses(mask);
    // A dialog without a single field fits no table either; the file must not fail silently.
    const bool fits = !description.columns.empty() &&
                      std::all_of(description.columns.begin(), description.columns.end(),
                                  [this](const NebenadressSpalte& column) {
                                      // The result is an optional index, tested for presence, so a
                                      // field at position 0 counts as found.
                                      return m_table->FieldIndex(column.field.toStdString());
                                  });
    if (!fits) {
        ShowMessageById(text::SecondaryDescriptionChanged, Buttons::Ok, Icon::Error);
        return std::nullopt;
    }
    // A field of the table that no object of the mask names any more (its object was lost with a
    // mask cut short) is listed after the others, so that what it holds stays in reach: under the
    // label the mask kept for it, else under its own name.
    const std::vector<const MaskObject*> lonely = LabelsWithoutField(mask);
    // Lost fields and lonely labels are paired purely by order: the first lost field in the table
    // takes the first lonely label in the mask.
    std::size_t nextLonely = 0;
    QStringList named;
    // Collects the names from all kinds of objects in the dialog, not just the columns. An
    // address-number field is thus known to the mask and does not turn up as a lost one.
    for (const MaskObject& object : mask)
        if (object.InSecondaryDialog() && !object.field.trimmed().isEmpty())
            named << object.field.trimmed().toUpper();
    for (const dbase::Field& field : m_table->Fields()) {
        const QString name = QString::fromStdString(field.name).trimmed().toUpper();
        // The two number fields are the table's own and never shown as lost; memo fields are left
        // out of the list as well.
        if (name == u"NUMER" || name == u"A_NUMER" || field.type == dbase::FieldType::Memo ||
            named.contains(name))
            continue;
        named << name;
        QString heading;
        // A label is used up even when its text is blank; the field then gets a heading from its
        // name. "Telefon:" becomes "Telefon", like the headings without a colon.
        if (nextLonely < lonely.size()) {
            heading = lonely[nextLonely++]->text.trimmed();
            if (heading.endsWith(u':'))
                heading.chop(1);
        }
        if (heading.isEmpty())
            heading = FieldNameToGermanName(name);
        description.columns.push_back(
            {.field = name, .heading = heading, .width = LostFieldColumnWidth});
    }
    return description;
}

// Turns the table's file name into a name of plain letters, digits and underscores: "Kunden-2.adr"
// gives "KUNDEN_2_", the last underscore coming from the table's own name.
QString NebenadressTabelle::SearchAlias(const QString& addressFile)
{
    QString alias;
    for (const QChar c : QFileInfo(PathFor(addressFile)).completeBaseName().toUpper()) {
        const bool letter = c >= u'A' && c <= u'Z';
        const bool digit = c >= u'0' && c <= u'9';
        alias += letter || digit || c == u'_' ? c : QChar(u'_');
    }
    // The alias has to begin with a letter: "2024.adr" gives "2024_" and so "N2024_".
    if (alias.isEmpty() || !(alias.front() >= u'A' && alias.front() <= u'Z'))
        alias.prepend(u'N');
    return alias;
}

// Lets a search over the addresses reach their secondary entries. POS_TAG suits it because its key
// begins with the owner's number. The relation holds plain pointers to m_records and the index, so
// it must not be used after Close or after this object is gone.
std::optional<dbase::QueryRelation> NebenadressTabelle::SearchRelation(const QString& alias)
{
    const auto tag = Tag("POS_TAG");
    if (!tag)
        return std::nullopt;
    // Made on first use and kept as a member, so that later relations share it and the pointer
    // handed out stays valid after the return.
    if (!m_records)
        m_records = std::make_unique<dbase::TableRecords>(*m_table);
    return dbase::QueryRelation{.alias = alias.toStdString(),
                                .table = m_records.get(),
                                .index = Index(),
                                .tag = *tag,
                                .masterKey = "NUMER",
                                .everyMatch = true};
}

// Null when the table is open without a production index.
dbase::ProductionIndex* NebenadressTabelle::Index() const
{
    return dbase::ProductionIndexOf(*m_table);
}

// Empty both without an index and without the tag. Callers that got a tag may therefore use
// Index() without testing it again.
std::optional<int> NebenadressTabelle::Tag(const char* name) const
{
    return Index() ? Index()->FindTag(name) : std::nullopt;
}

// Gives the live entries of an address in the order of their own numbers, as POS_TAG sorts them.
dbase::Error NebenadressTabelle::RecordsOf(unsigned addressNumber,
                                           std::vector<std::uint32_t>& recNos, bool wait)
{
    return EntriesOf("POS_TAG", addressNumber, recNos, wait);
}

dbase::Error NebenadressTabelle::DeletedOf(unsigned addressNumber,
                                           std::vector<std::uint32_t>& recNos)
{
    return EntriesOf("DEL_TAG", addressNumber, recNos);
}

// Collects the records whose key in the given tag begins with the address number. It serves
// POS_TAG, where the number is the first half of the key, and DEL_TAG, where it is the whole key.
// An address without entries gives an empty list and no error; after an error the list may be
// partly filled.
dbase::Error NebenadressTabelle::EntriesOf(const char* tagName, unsigned addressNumber,
                                           std::vector<std::uint32_t>& recNos, bool wait)
{
    recNos.clear();
    const auto tag = Tag(tagName);
    if (!tag)
        return {dbase::ErrorKind::Invalid, m_table->Path(), std::string("no ") + tagName};
    const std::string key = Key(addressNumber);
    // One shared lock over the seek and every step: while another user's run over many records
    // holds the index group by group, the list waits for it once, not once for each entry.
    std::optional<dbase::ProductionIndex::ReadHold> hold;
    if (dbase::Error error = Index()->HoldForReading(hold, wait))
        return error;
    // The seek's result is not consulted: with POS_TAG the sought text is only a part of the key,
    // so the entry it stops at is judged by its first characters instead.
    dbase::SeekResult result{};
    std::optional<dbase::IndexEntry> entry;
    dbase::IndexPlace place;
    if (dbase::Error error = Index()->Seek(*tag, key, result, entry, &place))
        return error;
    while (entry && entry->key.compare(0, key.size(), key) == 0) {
        recNos.push_back(entry->recNo);
        std::optional<dbase::IndexEntry> next;
        if (dbase::Error error = Index()->Step(*tag, entry, 1, next, &place))
            return error;
        // An empty entry at the end of the tag stops the loop just as the first key of another
        // address does.
        entry = next;
    }
    return {};
}

// Takes the last entry of NR_TAG, which is the highest because the numbers are padded. Deleted
// records do not count, as the tag leaves them out. A table without live entries gives 0 and no
// error. The current record moves to the entry found.
dbase::Error NebenadressTabelle::HighestNumber(unsigned& highest)
{
    highest = 0;
    const auto numberTag = Tag("NR_TAG");
    const auto numberField = m_table->FieldIndex("NUMER");
    if (!numberTag || !numberField)
        return {dbase::ErrorKind::Invalid, m_table->Path(), "no NUMER or NR_TAG"};
    std::optional<dbase::IndexEntry> last;
    if (dbase::Error error = Index()->Step(*numberTag, std::nullopt, -1, last))
        return error;
    if (!last)
        return {};
    if (dbase::Error error = m_table->Go(last->recNo))
        return error;
    highest = QString::fromStdString(m_table->Record().Text(*numberField)).trimmed().toUInt();
    return {};
}

// Works from the path with a handle of its own, so no open object is needed. A missing table or
// one without A_NUMER counts as having no owners: 0 and no error.
dbase::Error NebenadressTabelle::HighestOwner(const QString& addressFile, unsigned& highest)
{
    highest = 0;
    const QString path = PathFor(addressFile);
    if (!QFileInfo::exists(path))
        return {};
    // While another user holds the index past its short wait, the records answer.
    auto opened =
        dbase::Table::Open(NativePath(path), {.productionIndex = dbase::OpenProductionIndex()});
    // Only a lock leads to the second opening, which does without the index; other errors go back
    // to the caller.
    if (!opened && opened.GetError().kind == dbase::ErrorKind::Locked)
        opened = dbase::Table::Open(NativePath(path));
    if (!opened)
        return opened.GetError();
    dbase::Table& table = **opened;
    const auto owner = table.FieldIndex("A_NUMER");
    if (!owner)
        return {};
    const auto ownerOf = [](std::string_view bytes) {
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).trimmed().toUInt();
    };
    // The tag in the order of the owners' numbers answers at once; without it, while another
    // user writes it (the caller's own run waits for that once, not here as well) or while it
    // waits for room to be built anew, the records are read.
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(table);
    // Declared outside the branch but after the table, so the lock stays held while the record is
    // read and is released before the table closes.
    std::optional<dbase::ProductionIndex::ReadHold> hold;
    const auto tag = index ? index->FindTag("POS_TAG") : std::nullopt;
    // An error converts to true, so the branch is entered only when the lock was granted at once.
    if (tag && !index->HoldForReading(hold, false)) {
        std::optional<dbase::IndexEntry> last;
        const dbase::Error error = index->Step(*tag, std::nullopt, -1, last);
        if (!dbase::AnswerFromRecords(error)) {
            if (error || !last)
                return error;
            if (dbase::Error read = table.Go(last->recNo))
                return read;
            highest = ownerOf(table.Record().Bytes(*owner));
            return {};
        }
    }
    // Repeats by hand what the tag gives: the largest owner among records that are not deleted.
    // The scan callback returns true so that the reading goes on to the last record.
    const dbase::TableRecords records(table);
    if (records.RecordCount() == 0)
        return {};
    return records.Scan(1, records.RecordCount(), [&](const dbase::RecordAccess& record) {
        if (!record.Deleted())
            highest = std::max(highest, ownerOf(record.Bytes(*owner)));
        return true;
    });
}

// The list is complete before the first deletion, because deleting takes an entry out of the very
// tag that RecordsOf walks.
dbase::Error NebenadressTabelle::DeleteOf(unsigned addressNumber)
{
    std::vector<std::uint32_t> recNos;
    if (dbase::Error error = RecordsOf(addressNumber, recNos))
        return error;
    return DeleteEntries(recNos);
}

// Finds the entries of many addresses in one pass over the table instead of one index lookup for
// each address.
dbase::Error NebenadressTabelle::DeleteOfAll(const std::unordered_set<unsigned>& addressNumbers)
{
    std::unordered_map<unsigned, std::vector<std::uint32_t>> entries;
    if (dbase::Error error = EntriesOfAll(entries, &addressNumbers))
        return error;
    std::vector<std::uint32_t> recNos;
    for (const auto& [number, ofAddress] : entries)
        recNos.insert(recNos.end(), ofAddress.begin(), ofAddress.end());
    // The map yields the addresses in no fixed order; sorted, the records are visited from the
    // front of the file to its end.
    std::sort(recNos.begin(), recNos.end());
    return DeleteEntries(recNos);
}

// Does the work of RecordsOf for many addresses without touching the index, so it also answers
// while the index is locked. Without a set in "only" it takes all addresses; those without live
// entries do not appear in the map.
dbase::Error
NebenadressTabelle::EntriesOfAll(std::unordered_map<unsigned, std::vector<std::uint32_t>>& entries,
                                 const std::unordered_set<unsigned>* only)
{
    entries.clear();
    const auto addressField = m_table->FieldIndex("A_NUMER");
    const auto numberField = m_table->FieldIndex("NUMER");
    if (!addressField || !numberField)
        return {dbase::ErrorKind::Invalid, m_table->Path(), "no NUMER or A_NUMER"};
    const dbase::Field& owner = m_table->Fields()[size_t(*addressField)];
    const dbase::Field& own = m_table->Fields()[size_t(*numberField)];
    const std::uint32_t count = m_table->RecCount();
    const auto length = std::size_t(m_table->RecordLength());
    // The loop below points straight into the raw record bytes, so a field reaching past the
    // record's end must be refused first.
    const auto fits = [length](const dbase::Field& field) {
        return std::size_t(field.offset) + std::size_t(field.length) <= length;
    };
    if (!fits(owner) || !fits(own))
        return {dbase::ErrorKind::Invalid, m_table->Path(), "NUMER or A_NUMER out of the record"};
    // Per address: its entries' numbers as the index keys them, with their records.
    std::unordered_map<unsigned, std::vector<std::pair<std::string, std::uint32_t>>> found;
    std::string bytes;
    constexpr std::uint32_t kRecordsPerRead = 4096;
    for (std::uint32_t first = 1; first <= count; first += kRecordsPerRead) {
        // The last read takes just the rest: with 5000 records the reads are 1 to 4096 and then
        // 904 from 4097 on.
        const std::uint32_t n = std::min(kRecordsPerRead, count - first + 1);
        if (dbase::Error error = m_table->ReadRecords(first, n, bytes))
            return error;
        // Also stops at the last whole record in the buffer, should fewer bytes have come than
        // were asked for.
        for (std::uint32_t i = 0; i < n && (std::size_t(i) + 1) * length <= bytes.size(); ++i) {
            const char* record = bytes.data() + std::size_t(i) * length;
            if (record[0] == '*')
                continue; // the index's filter: live entries only
            // The index finds an address's entries by its number in eight digits.
            const std::string_view ownerText(record + owner.offset, std::size_t(owner.length));
            // The digits are not tested one by one. The number is written back through Key and
            // must give the same text: "0000A012" counts up to 17012, whose key "00017012"
            // differs, so the record is skipped, as a seek for a number would not find it either.
            // The length limit is tested before that comparison.
            unsigned number = 0;
            for (const char digit : ownerText)
                number = number * 10 + unsigned(digit - '0');
            if (ownerText.empty() || ownerText.size() > 9 || Key(number) != ownerText ||
                (only && !only->count(number)))
                continue;
            found[number].emplace_back(std::string(record + own.offset, std::size_t(own.length)),
                                       first + i);
        }
    }
    for (auto& [number, ofAddress] : found) {
        // Sorting by the NUMER text gives the order of POS_TAG; equal numbers follow by record
        // number. Callers thus get the same sequence as from RecordsOf.
        std::sort(ofAddress.begin(), ofAddress.end());
        std::vector<std::uint32_t>& recNos = entries[number];
        recNos.reserve(ofAddress.size());
        for (const auto& entry : ofAddress)
            recNos.push_back(entry.second);
    }
    return {};
}

// Asks the index until it is found locked once, then reads the whole table and answers from that
// copy from then on. Later changes to the table do not show in the copy.
dbase::Error NebenadressenJeAdresse::RecordsOf(unsigned addressNumber,
                                               std::vector<std::uint32_t>& recNos)
{
    if (!m_read) {
        const dbase::Error error = m_table.RecordsOf(addressNumber, recNos);
        if (error.kind != dbase::ErrorKind::Locked)
            return error;
        if (dbase::Error read = m_table.EntriesOfAll(m_read.emplace())) {
            // Without this a half-filled map would pass for a complete one at the next call;
            // emptied, the next call starts with the index again.
            m_read.reset();
            return read;
        }
    }
    // An address missing from the map has no entries, which is an ordinary answer; the caller's
    // old list is cleared all the same.
    const auto entries = m_read->find(addressNumber);
    if (entries == m_read->end())
        recNos.clear();
    else
        recNos = entries->second;
    return {};
}

// Stops at the first error and leaves the earlier records deleted, so a repeated run has to cope
// with a partly done list.
dbase::Error NebenadressTabelle::DeleteEntries(const std::vector<std::uint32_t>& recNos)
{
    for (const std::uint32_t recNo : recNos) {
        if (dbase::Error error = m_table->LockRecord(recNo))
            return error;
        // The record is read under its lock, so the deletion mark tested next is current. One that
        // is already deleted, perhaps by another user since the list was made, is passed over.
        dbase::Error error = m_table->Go(recNo);
        if (!error && !m_table->Record().Deleted())
            error = m_table->Delete();
        // Comes before the error is returned, so a failed record does not stay locked.
        m_table->UnlockRecord(recNo);
        if (error)
            return error;
    }
    return {};
}

// Copies the live entries of one address to another, giving them new numbers. If an append fails,
// the copies made before it remain.
dbase::Error NebenadressTabelle::CopyOf(unsigned from, unsigned to)
{
    const auto numberTag = Tag("NR_TAG");
    const auto numberField = m_table->FieldIndex("NUMER");
    const auto addressField = m_table->FieldIndex("A_NUMER");
    if (!numberTag || !numberField || !addressField)
        return {dbase::ErrorKind::Invalid, m_table->Path(), "no NUMER, A_NUMER or NR_TAG"};
    // Held from finding the highest number to the last append; otherwise two users could both read
    // 57 and both give out 58.
    if (dbase::Error error = m_table->LockAll())
        return error;
    const auto copy = [&]() -> dbase::Error {
        // The list is fixed before the first append, so new entries do not join the walk even when
        // both addresses are the same.
        std::vector<std::uint32_t> recNos;
        if (dbase::Error error = RecordsOf(from, recNos))
            return error;
        if (recNos.empty())
            return {};
        unsigned next = 0;
        if (dbase::Error error = HighestNumber(next))
            return error;
        ++next;
        for (std::uint32_t recNo : recNos) {
            if (dbase::Error error = m_table->Go(recNo))
                return error;
            // The append starts from the record just gone to; only the two number fields are set
            // anew. With 57 as the highest number, three entries get 58, 59 and 60 in the order of
            // the old ones.
            m_table->AppendStart();
            m_table->Record().SetText(*numberField, Key(next++));
            m_table->Record().SetText(*addressField, Key(to));
            if (dbase::Error error = m_table->Append())
                return error;
        }
        return {};
    };
    // The copying sits in a lambda so that its many early returns all pass the unlocking below.
    const dbase::Error error = copy();
    m_table->Unlock();
    return error;
}

// Makes the live entry with this number the current record. False means not found as well as an
// error in the index or in reading the record.
bool NebenadressTabelle::SeekNumber(unsigned number)
{
    const auto tag = Tag("NR_TAG");
    if (!tag)
        return false;
    dbase::SeekResult result{};
    std::optional<dbase::IndexEntry> entry;
    if (Index()->Seek(*tag, Key(number), result, entry) || result != dbase::SeekResult::Found ||
        !entry)
        return false;
    return !m_table->Go(entry->recNo);
}

bool NebenadressTabelle::Close()
{
    // These records read through the table, so they go before it is closed. Relations handed out
    // by SearchRelation end here too.
    m_records.reset();
    return CloseTable(m_table);
}
