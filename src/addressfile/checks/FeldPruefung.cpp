/*
 * Works out the answers needed before a record is saved: whether an address number is already held
 * and which records share its duplicate key. Both checks look for a tag in the table's production
 * index, build a key in the form that tag stores, and gather the matching record numbers through
 * one shared helper. Without the tag they report success and no match, so an error means that the
 * lookup itself failed. The remaining functions convert typed numbers, read the duplicate
 * definition from the mask and word the list title.
 */
#include "addressfile/checks/FeldPruefung.h"

#include "dbase/TableIndex.h"
#include "dbase/TableRecords.h"
#include "dbase/TagScan.h"
#include "foundation/Numbers.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"

namespace {

constexpr int AddressNumberWidth = 9;

bool Blank(std::string_view bytes)
{
    return bytes.find_first_not_of(' ') == std::string_view::npos;
}

// The records whose key in the tag is the key, in tag order; from the records themselves while
// the index waits for room to be built anew.
dbase::Error RecordsWithKey(dbase::Table& table, dbase::ProductionIndex& index, int tag,
                            const std::string& key, std::vector<std::uint32_t>& recNos)
{
    recNos.clear();
    dbase::SeekResult result{};
    std::optional<dbase::IndexEntry> entry;
    dbase::IndexPlace place;
    dbase::Error error = index.Seek(tag, key, result, entry, &place);
    // Equal keys stand side by side in tag order, so the walk ends at the first entry with another
    // key.
    while (!error && entry && entry->key == key) {
        recNos.push_back(entry->recNo);
        std::optional<dbase::IndexEntry> next;
        error = index.Step(tag, entry, 1, next, &place);
        entry = next;
    }
    if (dbase::AnswerFromRecords(error))
        return dbase::KeyInTag(dbase::TableRecords(table), index, tag, key, recNos);
    return error;
}

} // namespace

std::optional<qint64> CleanAddressNumber(const QString& typed)
{
    qint64 number = 0;
    bool any = false;
    for (QChar c : typed) {
        // Anything but 0 to 9 is skipped, not refused: "12-34 a" gives 1234.
        if (c < u'0' || c > u'9')
            continue;
        any = true;
        number = number * 10 + (c.unicode() - u'0');
        // Tested after every digit, so the number stays far below the qint64 limit however long
        // the text is. Leading zeros don't count towards it: "000000000012" gives 12.
        if (number > HighestAddressNumber)
            return std::nullopt;
    }
    if (!any || number < 1)
        return std::nullopt;
    return number;
}

QString AddressNumberText(qint64 number, bool leadingZeros)
{
    return leadingZeros ? QString::number(number).rightJustified(AddressNumberWidth, u'0')
                        : QString::number(number);
}

dbase::Error AddressNumberTaken(dbase::Table& table, const QString& field, qint64 number,
                                std::uint32_t ownRecNo, bool& taken)
{
    taken = false;
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(table);
    const auto tag =
        index ? index->FindTag((field.trimmed().toUpper() + u'$').toStdString()) : std::nullopt;
    if (!tag)
        return {};
    // Keys are compared as text, so the number needs the full width: 1234 is sought as
    // "000001234".
    const std::string key =
        QString::number(number).rightJustified(AddressNumberWidth, u'0').toStdString();
    // The tag has no filter: a deleted record keeps its entry, so that the next number proposed
    // stays above it, but it holds the number for nobody. Its mark is read from the file, where
    // another user may have set it since the index was read.
    std::vector<std::uint32_t> holders;
    if (dbase::Error error = RecordsWithKey(table, *index, *tag, key, holders))
        return error;
    std::string bytes;
    for (const std::uint32_t recNo : holders) {
        if (recNo == ownRecNo)
            continue;
        if (dbase::Error error = table.ReadRecords(recNo, 1, bytes))
            return error;
        // The first byte of a dBASE record is its deletion mark, '*' when deleted. A record that
        // yields no bytes counts as a holder.
        if (bytes.empty() || bytes.front() != '*') {
            taken = true;
            return {};
        }
    }
    return {};
}

std::vector<DublettenEintrag> DuplicateDefinition(const std::vector<MaskObject>& mask)
{
    std::vector<DublettenEintrag> definition;
    for (const MaskObject& object : mask)
        if (object.kind == MaskKind::DuplicateDefinition && object.rect.width() != 0)
            definition.push_back({object.text.trimmed().toUpper(), object.rect.width()});
    return definition;
}

dbase::Error FindDuplicates(dbase::Table& table, const dbase::RecordAccess& record,
                            const std::vector<DublettenEintrag>& definition, std::uint32_t ownRecNo,
                            bool ignoreEmpty, std::vector<std::uint32_t>& duplicates)
{
    duplicates.clear();
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(table);
    const auto tag = index ? index->FindTag("DBL_TAG") : std::nullopt;
    if (!tag)
        return {};
    if (ignoreEmpty) {
        bool allBlank = true;
        for (const DublettenEintrag& entry : definition)
            if (const auto field = table.FieldIndex(entry.field.toStdString()))
                allBlank = allBlank && Blank(record.Bytes(*field));
        if (allBlank)
            return {};
    }
    const std::optional<std::string> key = index->KeyOf(*tag, record);
    if (!key)
        return {};
    if (dbase::Error error = RecordsWithKey(table, *index, *tag, *key, duplicates))
        return error;
    // A record already stored finds its own entry under an unchanged key. For a new record, 0
    // removes nothing.
    std::erase(duplicates, ownRecNo);
    return {};
}

QString DuplicateListTitle(const std::vector<DublettenEintrag>& definition,
                           const std::vector<QString>& texts)
{
    QStringList parts;
    for (std::size_t i = 0; i < texts.size() && i < definition.size(); ++i) {
        // Cut first, then trimmed: "Anna Maria" with a count of 5 gives "Anna".
        const QString part = texts[i].left(definition[i].count).trimmed();
        if (!part.isEmpty())
            parts << part;
    }
    return text::DuplicateListTitle.Str() + parts.join(QStringLiteral(", ")) + u')';
}
