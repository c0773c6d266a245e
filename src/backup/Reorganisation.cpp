#include "backup/Reorganisation.h"

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/fields/RollenText.h"
#include "dbase/Table.h"
#include "dbase/TableIndex.h"
#include "foundation/FileHelpers.h"
#include "foundation/Numbers.h"
#include "platform/Paths.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"

#include <QDir>
#include <QFile>

#include <map>

namespace {

using Ausgang = ReorganisationsErgebnis::Ausgang;

// A step that failed: the table's lock as it is told, a full disk by message 20005 with the file
// that found too little room (and, where the step builds its file beside the old one, that this
// stays as it was) under the warning icon, any other fault by `otherwise`.
ReorganisationsErgebnis Failure(const dbase::Error& error, const Text& otherwise,
                                const std::string& file, bool fileKept)
{
    switch (error.kind) {
    case dbase::ErrorKind::Locked:
        return {Ausgang::Fehler, text::TableLockFailed};
    case dbase::ErrorKind::DiskFull:
        return {
            Ausgang::Fehler,
            NotEnoughSpaceText(QFile::decodeName((error.path.empty() ? file : error.path).c_str()),
                               {fileKept ? text::ReorganiseKeptTheFile.Str() : QString()}),
            Icon::Warning};
    default:
        return {Ausgang::Fehler, otherwise};
    }
}

// The record made whole from a part keeps its address number when that was in the part;
// otherwise it takes the one given. number is the one it has afterwards, or 0 when it kept its
// own.
dbase::Error GiveANumber(dbase::Table& table, std::uint32_t recNo, int given, int& number)
{
    number = 0;
    const auto field = table.FieldIndex(SystemFields::kNumber);
    if (!field)
        return {};
    if (dbase::Error error = table.Go(recNo))
        return error;
    if (QString::fromStdString(table.Record().Text(*field)).trimmed().toInt() > 0 || given <= 0)
        return {};
    number = given;
    if (dbase::Error error = table.Record().SetText(
            *field, QStringLiteral("%1").arg(given, 8, 10, QChar(u'0')).toStdString()))
        return error;
    return table.Change();
}

QString EightDigits(int number)
{
    return QStringLiteral("%1").arg(number, 8, 10, QChar(u'0'));
}

// The highest number of a field over the table's records.
dbase::Error HighestIn(dbase::Table& table, int field, int& highest)
{
    highest = 0;
    for (std::uint32_t recNo = 1; recNo <= table.RecCount(); ++recNo) {
        if (dbase::Error error = table.Go(recNo))
            return error;
        highest = std::max(highest, QString::fromStdString(table.Record().Text(field)).toInt());
    }
    return {};
}

// The numbers secondary addresses point to that lie above every address's (above) and so
// belonged to records the file lost, each with how many point to it.
dbase::Error NumbersOfLostRecords(dbase::Table& secondary, int above, std::map<int, int>& lost)
{
    lost.clear();
    const auto ownerField = secondary.FieldIndex("A_NUMER");
    if (!ownerField)
        return {};
    for (std::uint32_t recNo = 1; recNo <= secondary.RecCount(); ++recNo) {
        if (dbase::Error error = secondary.Go(recNo))
            return error;
        const int owner = QString::fromStdString(secondary.Record().Text(*ownerField)).toInt();
        if (owner > above)
            ++lost[owner];
    }
    return {};
}

// An otherwise empty address with the given number.
dbase::Error AppendEmptyAddress(dbase::Table& addresses, int number)
{
    const auto addressNumber = addresses.FieldIndex(SystemFields::kNumber);
    if (!addressNumber)
        return {};
    addresses.Blank();
    if (dbase::Error error =
            addresses.Record().SetText(*addressNumber, EightDigits(number).toStdString()))
        return error;
    return addresses.Append();
}

QString ItsSecondaryAddressesText(int count)
{
    return count == 1 ? text::ItsSecondaryAddress.Str()
                      : text::ItsSecondaryAddresses.Str().replace(QStringLiteral("%1"),
                                                                  QString::number(count));
}

// A secondary address of which the file held only a part lost with the rest the number of the
// address it belongs to, which ends its record. It gets its own number anew when that was lost
// too, and, its address unknown, stands under a new empty address numbered host, where the user
// finds it. own and owner are its numbers afterwards; renumbered tells whether its own number is
// new, hosted whether the address is.
dbase::Error KeepSecondaryPart(dbase::Table& addresses, dbase::Table& secondary,
                               std::uint32_t recNo, int host, int& own, int& owner,
                               bool& renumbered, bool& hosted)
{
    hosted = false;
    renumbered = false;
    const auto numberField = secondary.FieldIndex("NUMER");
    const auto ownerField = secondary.FieldIndex("A_NUMER");
    const auto addressNumber = addresses.FieldIndex(SystemFields::kNumber);
    if (!numberField || !ownerField || !addressNumber)
        return {};
    if (dbase::Error error = secondary.Go(recNo))
        return error;
    own = QString::fromStdString(secondary.Record().Text(*numberField)).toInt();
    owner = QString::fromStdString(secondary.Record().Text(*ownerField)).toInt();
    if (own <= 0) {
        if (dbase::Error error = HighestIn(secondary, *numberField, own))
            return error;
        ++own;
        renumbered = true;
    }
    if (owner <= 0) {
        if (host <= 0) {
            if (dbase::Error error = HighestIn(addresses, *addressNumber, host))
                return error;
            ++host;
        }
        if (dbase::Error error = AppendEmptyAddress(addresses, host))
            return error;
        owner = host;
        hosted = true;
    }
    if (dbase::Error error = secondary.Go(recNo))
        return error;
    if (dbase::Error error =
            secondary.Record().SetText(*numberField, EightDigits(own).toStdString()))
        return error;
    if (dbase::Error error =
            secondary.Record().SetText(*ownerField, EightDigits(owner).toStdString()))
        return error;
    return secondary.Change();
}

// What the message says of the records a file lost whole, count of them from its record first
// on, and of the empty addresses that now hold the secondary addresses whose address was lost
// (lost). notThePart: the one number they point to cannot be the part's, so they are the one
// record's lost whole.
QString LostRecordsText(std::uint32_t first, std::uint32_t count, const std::map<int, int>& lost,
                        bool notThePart)
{
    if (count == 1 && lost.size() == 1 && notThePart) {
        const auto [number, secondaries] = *lost.begin();
        return text::LostRecordsSecondaryAddressesHosted.Str()
            .replace(QStringLiteral("%1"), GroupedNumber(first))
            .replace(QStringLiteral("%2"),
                     secondaries == 1 ? text::ItsSecondaryAddressStands.Str()
                                      : text::ItsSecondaryAddressesStand.Str().replace(
                                            QStringLiteral("%1"), QString::number(secondaries)))
            .replace(QStringLiteral("%3"), QString::number(number));
    }
    QStringList sentences;
    if (count == 1)
        sentences << text::LostRecordMissing.Str().replace(QStringLiteral("%1"),
                                                           GroupedNumber(first));
    else if (count > 1)
        sentences << text::LostRecordsMissing.Str()
                         .replace(QStringLiteral("%1"), GroupedNumber(first))
                         .replace(QStringLiteral("%2"), GroupedNumber(first + count - 1));
    if (lost.size() == 1) {
        const auto [number, secondaries] = *lost.begin();
        sentences << (secondaries == 1 ? text::SecondaryAddressOfALostAddressHosted
                                       : text::SecondaryAddressesOfALostAddressHosted)
                         .Str()
                         .replace(QStringLiteral("%1"), QString::number(number))
                         .replace(QStringLiteral("%2"), QString::number(secondaries));
    } else if (lost.size() > 1) {
        int secondaries = 0;
        for (const auto& [number, pointing] : lost)
            secondaries += pointing;
        sentences << text::SecondaryAddressesOfLostAddressesHosted.Str()
                         .replace(QStringLiteral("%1"), QString::number(secondaries))
                         .replace(QStringLiteral("%2"), QString::number(lost.size()))
                         .replace(QStringLiteral("%3"), QString::number(lost.begin()->first))
                         .replace(QStringLiteral("%4"), QString::number(lost.rbegin()->first));
    }
    return sentences.join(u' ');
}

} // namespace

QString ReorganiseRefusedText(const QString& table)
{
    return FileLockedText(table, text::ReorganiseWaitsForTheFile, text::ReorganiseKeptTheFile);
}

ReorganisationsErgebnis Reorganisieren(const QString& addressFile, bool secondary,
                                       int numberForAPart, dbase::FileSystem* fileSystem,
                                       const std::vector<MaskObject>& mask)
{
    const dbase::OpenOptions alone{.exclusive = true,
                                   .fileSystem = fileSystem,
                                   .productionIndex = dbase::OpenProductionIndex()};
    // Both tables are held alone before either is touched.
    auto table = dbase::Table::Open(NativePath(paths::Resolve(addressFile)), alone);
    // Another user who has the file open can be waited for: the warning icon.
    if (!table)
        return table.GetError().kind == dbase::ErrorKind::Locked
                   ? ReorganisationsErgebnis{Ausgang::NichtExklusiv,
                                             ReorganiseRefusedText(addressFile), Icon::Warning}
                   : ReorganisationsErgebnis{Ausgang::Fehler, CannotOpenText(addressFile)};
    std::unique_ptr<dbase::Table> secondaryTable;
    if (secondary) {
        const QString path = paths::Resolve(NebenadressTabelle::PathFor(addressFile));
        auto opened = dbase::Table::Open(NativePath(path), alone);
        if (!opened)
            return opened.GetError().kind == dbase::ErrorKind::Locked
                       ? ReorganisationsErgebnis{Ausgang::NichtExklusiv,
                                                 ReorganiseRefusedText(path), Icon::Warning}
                       : ReorganisationsErgebnis{Ausgang::Fehler, CannotOpenText(path)};
        secondaryTable = std::move(*opened);
    }

    // The part follows the records held whole: that is its number as the user knew it. The
    // header counts the records the file lost whole beyond it.
    const std::uint32_t whole = (*table)->RecCount();
    const std::uint32_t partNo = whole + 1;
    auto part = (*table)->PartOfALostRecord();
    if (!part)
        return Failure(part.GetError(), text::ReorganiseFailed, (*table)->Path(), true);
    const bool hasPart = !part->empty();
    const std::uint32_t held = whole + (hasPart ? 1 : 0);
    const std::uint32_t lostWhole =
        (*table)->StatedCount() > held ? (*table)->StatedCount() - held : 0;
    const bool cut = hasPart || lostWhole > 0;
    // The highest number of the records held whole, deleted ones included, which packing
    // removes. Each record took at most one more than the highest before it, so a number above
    // the next one cannot have been the part's.
    const auto numberField = (*table)->FieldIndex(SystemFields::kNumber);
    int before = 0;
    if (secondaryTable && numberField && cut)
        if (dbase::Error error = HighestIn(**table, *numberField, before))
            return Failure(error, text::ReorganiseFailed, (*table)->Path(), true);
    auto partDropped = (*table)->DropsPartOfALostRecord();
    if (!partDropped)
        return Failure(partDropped.GetError(), text::ReorganiseFailed, (*table)->Path(), true);
    std::uint32_t madeWhole = 0;
    if (dbase::Error error = (*table)->Pack(&madeWhole))
        return Failure(error, text::ReorganiseFailed, (*table)->Path(), true);
    std::uint32_t secondaryWhole = 0, secondaryPartNo = 0;
    bool secondaryDropped = false;
    if (secondaryTable) {
        secondaryPartNo = secondaryTable->RecCount() + 1;
        auto dropped = secondaryTable->DropsPartOfALostRecord();
        if (!dropped)
            return Failure(dropped.GetError(), text::ReorganiseFailed, secondaryTable->Path(),
                           true);
        secondaryDropped = *dropped;
        if (dbase::Error error = secondaryTable->Pack(&secondaryWhole))
            return Failure(error, text::ReorganiseFailed, secondaryTable->Path(), true);
    }
    // Secondary addresses pointing above every address's number belonged to a record lost
    // whole, or to the part when its number went with the rest; only those can have left them.
    int partOwn = 0;
    std::map<int, int> lost;
    if (secondaryTable && numberField && cut) {
        if (madeWhole != 0) {
            if (dbase::Error error = (*table)->Go(madeWhole))
                return Failure(error, text::ReorganiseFailed, (*table)->Path(), false);
            partOwn = QString::fromStdString((*table)->Record().Text(*numberField)).toInt();
        }
        const bool partNumberLost = hasPart && partOwn <= 0;
        if (lostWhole > 0 || partNumberLost)
            if (dbase::Error error =
                    NumbersOfLostRecords(*secondaryTable, std::max(before, partOwn), lost))
                return Failure(error, text::ReorganiseFailed, (*table)->Path(), false);
    }
    // Where the header counts the part as the only record lost, they are its: the part made
    // whole takes back the number they point to, and a part dropped leaves an empty address
    // with it. Otherwise nothing tells whose they are, and they are handed to nobody: each
    // number they point to stays with an empty address of its own, where the user finds them.
    const bool numberBack =
        lostWhole == 0 && lost.size() == 1 && partOwn <= 0 && (madeWhole != 0 || *partDropped);
    const int lostNumber = numberBack ? lost.begin()->first : 0;
    const int lostsSecondaries = numberBack ? lost.begin()->second : 0;
    int partNumber = 0;
    QString partName;
    if (madeWhole != 0) {
        if (dbase::Error error = GiveANumber(**table, madeWhole,
                                             numberBack ? lostNumber : numberForAPart, partNumber))
            return Failure(error, text::ReorganiseFailed, (*table)->Path(), false);
        if (!(*table)->Go(madeWhole))
            partName = RecordDisplayName(**table, mask);
    } else if (*partDropped && numberBack) {
        if (dbase::Error error = AppendEmptyAddress(**table, lostNumber))
            return Failure(error, text::ReorganiseFailed, (*table)->Path(), false);
    }
    if (!numberBack)
        for (const auto& [number, count] : lost)
            if (dbase::Error error = AppendEmptyAddress(**table, number))
                return Failure(error, text::ReorganiseFailed, (*table)->Path(), false);
    int secondaryNumber = 0, owner = 0;
    bool renumbered = false, hosted = false;
    QString secondaryName;
    if (secondaryWhole != 0) {
        // The new address for a secondary address whose own was lost comes after the number
        // given to a part of an address, and after those kept for lost records'.
        const int after = std::max(partNumber, lost.empty() ? 0 : lost.rbegin()->first);
        const int host = numberForAPart <= 0                           ? 0
                         : after >= numberForAPart && after < 99999999 ? after + 1
                                                                       : numberForAPart;
        if (dbase::Error error = KeepSecondaryPart(**table, *secondaryTable, secondaryWhole, host,
                                                   secondaryNumber, owner, renumbered, hosted))
            return Failure(error, text::ReorganiseFailed, secondaryTable->Path(), false);
        if (!secondaryTable->Go(secondaryWhole))
            secondaryName = RecordDisplayName(*secondaryTable, mask, true);
    }
    if (dbase::Error error = (*table)->CompressMemo())
        return Failure(error, text::MemoPackFailed, (*table)->MemoPath(), true);
    // One line for each part found, none blank between.
    QString message = text::FileReorganised;
    if (*partDropped && numberBack)
        message +=
            u'\n' + text::PartOfARecordLeftEmpty.Str()
                        .replace(QStringLiteral("%1"), GroupedNumber(partNo))
                        .replace(QStringLiteral("%2"), QString::number(lostNumber))
                        .replace(QStringLiteral("%3"), ItsSecondaryAddressesText(lostsSecondaries));
    else if (*partDropped)
        message += u'\n' + text::PartOfARecordDropped.Str().replace(QStringLiteral("%1"),
                                                                    GroupedNumber(partNo));
    if (madeWhole != 0) {
        message +=
            u'\n' + (partName.isEmpty() ? text::PartOfARecordKept : text::PartOfANamedRecordKept)
                        .Str()
                        .replace(QStringLiteral("%1"), GroupedNumber(partNo))
                        .replace(QStringLiteral("%2"), partName);
        if (partNumber > 0 && numberBack)
            message +=
                text::PartGotItsNumberBack.Str()
                    .replace(QStringLiteral("%1"), QString::number(partNumber))
                    .replace(QStringLiteral("%2"), ItsSecondaryAddressesText(lostsSecondaries));
        else if (partNumber > 0)
            message += text::PartGotANumber.Str().replace(QStringLiteral("%1"),
                                                          QString::number(partNumber));
    }
    if (lostWhole > 0 || (!numberBack && !lost.empty()))
        message +=
            u'\n' + LostRecordsText(held + 1, lostWhole, lost,
                                    !hasPart || partOwn > 0 ||
                                        (lost.size() == 1 && lost.begin()->first > before + 1));
    if (secondaryWhole != 0) {
        const Text& kept =
            hosted ? (secondaryName.isEmpty() ? text::PartOfASecondaryAddressHosted
                                              : text::PartOfANamedSecondaryAddressHosted)
                   : (secondaryName.isEmpty() ? text::PartOfASecondaryAddressKept
                                              : text::PartOfANamedSecondaryAddressKept);
        message += u'\n' + kept.Str()
                               .replace(QStringLiteral("%1"), GroupedNumber(secondaryPartNo))
                               .replace(QStringLiteral("%2"), QString::number(owner))
                               .replace(QStringLiteral("%3"), secondaryName);
        if (renumbered)
            message += text::SecondaryPartGotANumber.Str().replace(
                QStringLiteral("%1"), QString::number(secondaryNumber));
    }
    if (secondaryDropped)
        message += u'\n' + text::PartOfASecondaryAddressDropped.Str().replace(
                               QStringLiteral("%1"), GroupedNumber(secondaryPartNo));
    // A file that had to lose or rebuild anything is told with the warning icon.
    const bool repaired = message != text::FileReorganised.Str();
    return {Ausgang::Reorganisiert, message, repaired ? Icon::Warning : Icon::Information};
}
