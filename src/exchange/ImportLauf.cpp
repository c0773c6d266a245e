#include "exchange/ImportLauf.h"

#include "addressfile/FieldValue.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/fields/RollenText.h"
#include "dbase/TagCursor.h"
#include "exchange/Zeichensatz.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Exchange.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHighestNumber = 99999999;
constexpr int kCheckEvery = 256;

std::optional<double> ParseNumber(const QString& text)
{
    QString t = text.trimmed();
    bool ok = false;
    double value = 0;
    if (t.contains(u',')) {
        // The shown form: "1.234,50".
        t.remove(u'.').replace(u',', u'.');
        value = t.toDouble(&ok);
    } else {
        value = t.toDouble(&ok); // the stored form: "12.50"
    }
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> ParseLogical(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    static const QStringList yes{"J", "JA", "Y", "YES", "T", "TRUE", "WAHR", "1", "X"};
    static const QStringList no{"N", "NEIN", "NO", "F", "FALSE", "FALSCH", "0"};
    if (yes.contains(t))
        return true;
    if (no.contains(t))
        return false;
    return std::nullopt;
}

bool Blank(std::string_view bytes)
{
    return bytes.find_first_not_of(' ') == std::string_view::npos;
}

// The default text cut to the field.
std::string Fitting(const QString& text, const dbase::Field& field)
{
    return cp1252::Encode(text).substr(0, std::size_t(field.length));
}

struct NummernFeld
{
    int field;
    qint64 next; // 0: the field keeps what the mapping gave it
};

// The name of the source's field that a message points to; empty for none.
QString SourceFieldName(const ImportReader& reader, int source)
{
    const auto& fields = reader.Fields();
    return source >= 0 && std::size_t(source) < fields.size() ? fields[std::size_t(source)].name
                                                              : QString();
}

} // namespace

std::optional<std::string> ImportedBytes(const dbase::Field& field, const QString& text,
                                         bool& altered)
{
    altered = false;
    const QString value = text.trimmed();
    switch (field.type) {
    case dbase::FieldType::Numeric:
    case dbase::FieldType::Float: {
        if (value.isEmpty())
            return FieldValue::FromTyped(field, {});
        const auto number = ParseNumber(value);
        if (!number)
            return std::nullopt;
        return FieldValue::FromTyped(
            field, QString::number(*number, 'f', qMax(0, field.decimals)).replace(u'.', u','));
    }
    case dbase::FieldType::Date: {
        if (value.isEmpty())
            return FieldValue::FromTyped(field, {});
        static const QRegularExpression stored(QStringLiteral("^\\d{8}$"));
        QDate date = stored.match(value).hasMatch()
                         ? QDate::fromString(value, QStringLiteral("yyyyMMdd"))
                         : LLocale::ParseDate(value);
        if (!date.isValid())
            return std::nullopt;
        return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
    }
    case dbase::FieldType::Logical: {
        if (value.isEmpty())
            return std::string(" ");
        const auto yes = ParseLogical(value);
        if (!yes)
            return std::nullopt;
        return std::string(*yes ? "Y" : "N"); // as the form stores them
    }
    case dbase::FieldType::Character:
    case dbase::FieldType::Memo:
        break;
    }
    std::string bytes = cp1252::Encode(Zeichensatz::Nearest(text, altered));
    if (field.type == dbase::FieldType::Character) {
        // Trailing blanks are the field's own padding; leading ones are kept as typed.
        while (!bytes.empty() && bytes.back() == ' ')
            bytes.pop_back();
        if (int(bytes.size()) > field.length)
            bytes.resize(std::size_t(field.length));
    }
    return bytes;
}

bool HoldsControlCharacters(const dbase::Field& field, const QString& text)
{
    const bool memo = field.type == dbase::FieldType::Memo;
    return std::any_of(text.begin(), text.end(), [memo](QChar c) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\r' || u == u'\n')
            return false;
        if (memo && u >= 25 && u <= 31)
            return false;
        return u < 0x20 || u == 0x7F;
    });
}

bool HoldsUndefinedCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
    });
}

ImportErgebnis RunImport(AdressTabelle& table, const std::vector<MaskObject>& mask,
                         ImportReader& reader, const std::vector<ImportBindung>& bindings,
                         const ImportOptionen& options, QWidget* parent)
{
    ImportErgebnis result;
    result.readAsWindows = !options.ascii;
    qint64 read = 0;
    dbase::Table& engine = table.Table();
    if (!LockTable(engine))
        return result;
    dbase::Error error;
    int highest = 0;
    if ((error = table.HighestNumber(highest))) {
        engine.Unlock();
        ReportWriteError(error);
        return result;
    }
    int next = highest + 1;

    std::vector<NummernFeld> counters;
    for (const MaskObject& object : mask) {
        if (object.kind != MaskKind::AddressNumber || object.InSecondaryDialog())
            continue;
        const auto field = table.FieldIndex(object.field);
        if (!field || std::any_of(counters.begin(), counters.end(),
                                  [&](const NummernFeld& c) { return c.field == *field; }))
            continue;
        dbase::Error numberError;
        const std::optional<qint64> first = table.NextFieldNumber(object.field, numberError);
        counters.push_back({*field, first && *first <= 999999998 ? *first : 0});
    }
    std::optional<int> countryCode, country;
    for (const MaskObject& object : mask)
        if (object.IsFieldObject() && !object.InSecondaryDialog()) {
            if (object.role == 9 && !countryCode)
                countryCode = table.FieldIndex(object.field);
            if (object.role == 10 && !country)
                country = table.FieldIndex(object.field);
        }
    const std::vector<DublettenEintrag> definition =
        options.duplicateCheck ? DuplicateDefinition(mask) : std::vector<DublettenEintrag>{};
    // A record that finds no room says what stays and how to import the rest: with the duplicate
    // check, where the mask has one, which leaves out the records already imported.
    const bool canCheck = !definition.empty() || !DuplicateDefinition(mask).empty();
    const RecordWriteFailure kept{.path = table.Path(),
                                  .kept = text::ImportedSoFarKept,
                                  .then = canCheck ? text::ImportAgainWithDuplicateCheck
                                                   : text::ImportOnlyTheRest};
    const int numberField = *engine.FieldIndex(SystemFields::kNumber);
    const auto createdBy = engine.FieldIndex(SystemFields::kCreatedBy);
    const auto createdOn = engine.FieldIndex(SystemFields::kCreatedOn);
    const std::string today =
        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString();
    bool userAltered = false;
    const std::string user =
        options.user == QStringLiteral("@")
            ? std::string()
            : cp1252::Encode(Zeichensatz::Nearest(options.user.left(35), userAltered));

    if ((error = engine.BeginBatch())) {
        engine.Unlock();
        ReportWriteError(error);
        return result;
    }
    const std::uint32_t countBefore = engine.RecCount();
    bool stopped = false;
    // Whether the user was told already why a record could not be written.
    bool told = false;
    int appended = 0;
    // Why the index could not be written, the first time it could not.
    dbase::Error indexError;
    {
        LongRun run({.kind = ProgressKind::Import,
                     .title = text::ImportTitle,
                     .label = text::ImportedSoFar,
                     .barText = text::StatusWriting,
                     // None so far, also while every record read is a duplicate.
                     .counter = GroupedNumber(0),
                     .total = reader.Total(),
                     .windowFrom = 0,
                     .parent = parent});
        QStringList values;
        for (;;) {
            if (!run.Step(reader.Done())) {
                stopped = true;
                break;
            }
            const ImportReader::Step step = reader.Next(values);
            if (step == ImportReader::Step::End)
                break;
            if (step == ImportReader::Step::Failed) {
                stopped = true;
                break;
            }
            ++read;
            if (next > kHighestNumber) {
                ShowMessageById(text::NumbersExhausted, Buttons::Ok, Icon::Warning);
                stopped = true;
                break;
            }
            // The free space and the append lock (held since LockTable) are looked at every
            // so many records: asking the system for each one would cost more than the record.
            if (appended % kCheckEvery == 0) {
                // Too little room says, as a record that found none, what stays and what then.
                if (!CheckRoomForRecord(kept)) {
                    stopped = told = true;
                    result.stoppedForRoom = true;
                    break;
                }
                if (!BeginAppendRecord(engine, {}, false)) {
                    stopped = told = true;
                    break;
                }
            } else {
                engine.Blank();
            }
            ++appended;
            dbase::RecordBuffer& record = engine.Record();
            // A character the code page does not define is never stored as it came: the record
            // is left out and the user told where, so that the file is imported again in the
            // right code page.
            if (const auto wrong =
                    std::find_if(bindings.begin(), bindings.end(),
                                 [&](const ImportBindung& binding) {
                                     return HoldsUndefinedCharacters(values.value(binding.source));
                                 });
                wrong != bindings.end()) {
                if (result.wrongCodePage++ == 0) {
                    result.firstWrongRecord = read;
                    result.firstWrongField = SourceFieldName(reader, wrong->source);
                }
                continue;
            }
            if (const auto damaged = std::find_if(
                    bindings.begin(), bindings.end(),
                    [&](const ImportBindung& binding) {
                        return HoldsControlCharacters(engine.Fields()[std::size_t(binding.field)],
                                                      values.value(binding.source));
                    });
                damaged != bindings.end()) {
                if (result.refused++ == 0) {
                    result.firstRefusedRecord = read;
                    result.firstRefusedField = SourceFieldName(reader, damaged->source);
                }
                continue;
            }
            // A value that could not be read is stored empty, and the record told of.
            const auto unread =
                std::find_if(bindings.begin(), bindings.end(), [&](const ImportBindung& binding) {
                    return !reader.UnreadFrom(binding.source).isEmpty();
                });
            int alteredHere = 0;
            const ImportBindung* firstAltered = nullptr;
            bool firstEmptied = false;
            bool firstNoDate = false;
            for (const ImportBindung& binding : bindings) {
                const dbase::Field& field = engine.Fields()[std::size_t(binding.field)];
                bool altered = false;
                const std::optional<std::string> bytes =
                    ImportedBytes(field, values.value(binding.source), altered);
                if ((!bytes || altered) && !firstAltered) {
                    firstAltered = &binding;
                    firstEmptied = !bytes;
                    // A date field takes every valid date: one left empty held none.
                    firstNoDate = !bytes && field.type == dbase::FieldType::Date;
                }
                if (!bytes) {
                    ++alteredHere;
                    continue;
                }
                alteredHere += altered ? 1 : 0;
                if (field.type == dbase::FieldType::Memo)
                    record.SetMemo(binding.field, *bytes);
                else
                    record.SetBytes(binding.field, *bytes);
            }
            if (country && countryCode) {
                const bool noCode = Blank(record.Bytes(*countryCode));
                if (noCode && Blank(record.Bytes(*country))) {
                    record.SetBytes(
                        *country, Fitting(options.country, engine.Fields()[std::size_t(*country)]));
                    record.SetBytes(
                        *countryCode,
                        Fitting(options.countryCode, engine.Fields()[std::size_t(*countryCode)]));
                }
            }
            if (!definition.empty()) {
                std::vector<std::uint32_t> found;
                if (dbase::Error dupError = FindDuplicates(engine, record, definition, 0,
                                                           options.ignoreEmptyDuplicates, found)) {
                    ReportWriteError(dupError);
                    stopped = true;
                    break;
                }
                if (!found.empty()) {
                    ++result.duplicates;
                    continue;
                }
            }
            record.SetText(numberField,
                           QStringLiteral("%1").arg(next, 8, 10, QChar(u'0')).toStdString());
            if (createdBy && !user.empty())
                record.SetBytes(*createdBy, user);
            if (createdOn)
                record.SetText(*createdOn, today);
            for (NummernFeld& counter : counters)
                if (counter.next >= 1 && counter.next <= 999999998)
                    record.SetText(
                        counter.field,
                        QStringLiteral("%1").arg(counter.next++, 9, 10, QChar(u'0')).toStdString());
            const QString alteredName =
                firstAltered && result.altered == 0 ? RecordDisplayName(engine, mask) : QString();
            dbase::ErrorKind failed = dbase::ErrorKind::None;
            if (!FinishAppendRecord(engine, false, {}, kept, &failed)) {
                stopped = told = true;
                result.stoppedForRoom = failed == dbase::ErrorKind::DiskFull;
                break;
            }
            ++next;
            ++result.imported;
            if (unread != bindings.end() && result.unread++ == 0) {
                result.firstUnreadRecord = read;
                result.firstUnreadField = SourceFieldName(reader, unread->source);
                result.unreadFile = reader.UnreadFrom(unread->source);
            }
            if (firstAltered && result.altered == 0) {
                const int source = firstAltered->source;
                result.firstAlteredRecord = read;
                result.firstAlteredField = SourceFieldName(reader, source);
                result.firstAlteredValue = values.value(source).trimmed();
                result.firstAlteredName = alteredName;
                result.firstAlteredEmptied = firstEmptied;
                result.firstAlteredNoDate = firstNoDate;
            }
            result.altered += alteredHere;
            run.SetCounter(GroupedNumber(result.imported));
            // An append whose index failed (no memory, no room for its pages) is stored, and the
            // batch goes on without the index, which then lacks the batch's records: the
            // duplicate check would miss every record from here on, and those before it once
            // another user built the index anew from the file. The batch ends here, its records
            // counted and the index marked, and a new one begins, so that the next check builds
            // the index with all of them.
            if (!definition.empty() && engine.BatchWithoutIndex()) {
                dbase::Error unwritten;
                if ((error = engine.EndBatch(&unwritten)) || (error = engine.BeginBatch())) {
                    ReportWriteError(error, kept);
                    result.stoppedForRoom = error.kind == dbase::ErrorKind::DiskFull;
                    stopped = true;
                    break;
                }
                if (!indexError)
                    indexError = unwritten;
            }
        }
    }
    // Records that reached the file are imported, even where the index did not follow them:
    // reporting them as lost would have the user import them twice.
    // The records kept back when the disk filled under a record's write find no room either at
    // the end: the user was told of the full disk once.
    dbase::Error lastIndexError;
    if ((error = engine.EndBatch(&lastIndexError))) {
        if (!told || error.kind != dbase::ErrorKind::DiskFull) {
            ReportWriteError(error, kept);
            result.stoppedForRoom = error.kind == dbase::ErrorKind::DiskFull;
        }
        stopped = true;
    }
    if (!indexError)
        indexError = lastIndexError;
    result.indexUnwritten = indexError.kind;
    // A batch that failed lost the records it kept back: the count is what the file holds.
    if (stopped)
        result.imported =
            int(std::min<qint64>(result.imported, qint64(engine.RecCount()) - countBefore));
    engine.Unlock();
    result.completed = !stopped;
    return result;
}

bool ImportFellShort(const ImportErgebnis& result)
{
    return !result.completed || result.refused > 0 || result.wrongCodePage > 0 ||
           result.unread > 0 || result.indexUnwritten != dbase::ErrorKind::None;
}

QString ImportMessage(const ImportErgebnis& result)
{
    QString message = !result.completed ? text::ImportStopped
                      : result.refused > 0 || result.wrongCodePage > 0 || result.unread > 0
                          ? text::ImportEnded
                          : text::ImportDone;
    if (result.imported == 0)
        message += text::NoRecordImported.Str();
    else if (result.imported == 1)
        message += text::OneRecordImported.Str() + u'\n';
    else
        message += WithCount(text::RecordsImported, result.imported) + u'\n';
    if (result.duplicates == 1)
        message += text::OneDuplicateSkipped.Str();
    else if (result.duplicates > 1)
        message += WithCount(text::DuplicatesSkipped, result.duplicates);
    // A kind of record passed over or left incomplete: one or a count, the first one's number
    // and field, on a line of its own.
    const auto passedOver = [&message](int count, const Text& one, const Text& many,
                                       qint64 firstRecord, const QString& firstField) {
        if (!message.endsWith(u'\n'))
            message += u'\n';
        message += (count == 1 ? one.Str() : many.Str().arg(GroupedNumber(count)))
                       .replace(QStringLiteral("%R"), GroupedNumber(firstRecord))
                       .replace(QStringLiteral("%F"), firstField);
    };
    if (result.refused > 0) {
        passedOver(result.refused, text::OneRecordRefused, text::RecordsRefused,
                   result.firstRefusedRecord, result.firstRefusedField);
        if (!result.source.isEmpty())
            message += u'\n' + QDir::toNativeSeparators(result.source);
    }
    if (result.wrongCodePage > 0) {
        passedOver(result.wrongCodePage, text::OneRecordWrongCodePage, text::RecordsWrongCodePage,
                   result.firstWrongRecord, result.firstWrongField);
        if (result.readAsWindows)
            message += u' ' + text::TryDosCodePage.Str();
    }
    if (result.unread > 0) {
        passedOver(result.unread, text::OneRecordMemoUnread, text::RecordsMemoUnread,
                   result.firstUnreadRecord, result.firstUnreadField);
        message += u'\n' + QDir::toNativeSeparators(result.unreadFile);
    }
    if (result.altered > 0) {
        const QString first =
            (result.firstAlteredNoDate    ? text::FirstDateLeftEmpty
             : result.firstAlteredEmptied ? text::FirstValueLeftEmpty
                                          : text::FirstValueNearest)
                .Str()
                .replace(QStringLiteral("%F"), result.firstAlteredField)
                .replace(QStringLiteral("%R"), GroupedNumber(result.firstAlteredRecord))
                .replace(QStringLiteral("%N"),
                         result.firstAlteredName.isEmpty()
                             ? QString()
                             : QStringLiteral(" („%1“)").arg(result.firstAlteredName))
                .replace(QStringLiteral("%V"), result.firstAlteredValue);
        message += u'\n' +
                   (result.altered == 1
                        ? text::OneValueAltered.Str()
                        : WithCount(text::ValuesAltered, result.altered).trimmed() + u' ') +
                   first;
    }
    if (result.indexUnwritten != dbase::ErrorKind::None) {
        if (!message.endsWith(u'\n'))
            message += u'\n';
        // After 20126 the user knows that there is no room and that the records stay.
        message += result.indexUnwritten != dbase::ErrorKind::DiskFull ? text::ImportIndexNotWritten
                   : result.stoppedForRoom ? text::ImportIndexWaitsForRoom
                                           : text::ImportIndexNoRoom;
    }
    return JoinedSentences(message);
}
