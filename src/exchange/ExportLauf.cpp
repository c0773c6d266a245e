#include "exchange/ExportLauf.h"

#include "addressfile/SystemFields.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "exchange/ExportFehler.h"
#include "exchange/NebenadressSicht.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Exchange.h"

#include <QDir>

namespace {

bool WriteSecondary(const dbase::RecordBuffer& main, int numberField, NebenadressTabelle& secondary,
                    NebenadressenJeAdresse& entries, const std::vector<int>& mapping,
                    ExportWriter& writer, ExportErgebnis& result)
{
    const unsigned number = QString::fromStdString(main.Text(numberField)).toUInt();
    std::vector<std::uint32_t> recNos;
    if (number == 0 || entries.RecordsOf(number, recNos))
        return true; // a record without readable secondary addresses is written alone
    dbase::Table& table = secondary.Table();
    for (std::uint32_t recNo : recNos) {
        if (table.Go(recNo)) {
            ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
            return false;
        }
        const int skipped = writer.Skipped();
        if (!writer.Write(NebenadressSicht(main, table.Record(), mapping)))
            return false;
        if (writer.Skipped() == skipped)
            ++result.secondary;
    }
    return true;
}

} // namespace

namespace {

// Walks the records, one by one, through the writer: fetch gives the record of an item, or none
// once the user was told why it could not be reached; after gives the writer the record's
// secondary addresses and is false once it failed.
template <class Items, class Fetch, class After>
ExportErgebnis Walk(const Items& items, Fetch fetch, After after,
                    const std::vector<ExportSpalte>& columns, ExportWriter& writer,
                    const QString& path, const QString& title, QWidget* parent)
{
    ExportErgebnis result;
    // A failure is told once the writer has let go of the file it began.
    ExportFehlerAufschub failure;
    if (!writer.Open(path, columns)) {
        result.failed = true;
        result.opened = false;
        result.incomplete = true;
        return result;
    }
    {
        LongRun run({.kind = ProgressKind::Copy,
                     .title = title,
                     .label = text::ExportedSoFar,
                     .barText = text::StatusWriting,
                     .total = qint64(std::size(items)),
                     .parent = parent});
        qint64 done = 0;
        for (const auto& item : items) {
            if (!run.Step(done)) {
                result.cancelled = true;
                break;
            }
            const dbase::RecordAccess* record = fetch(item);
            if (!record) {
                result.failed = true;
                break;
            }
            // A record deleted since the range was taken is passed over.
            if (record->Deleted()) {
                ++done;
                continue;
            }
            const int skipped = writer.Skipped();
            if (!writer.Write(*record)) {
                result.failed = true;
                break;
            }
            if (writer.Skipped() != skipped)
                ++result.ignored;
            else
                ++result.written;
            run.SetCounter(GroupedNumber(result.written));
            if (!after(*record, result)) {
                result.failed = true;
                break;
            }
            ++done;
        }
        if (!result.cancelled && !result.failed)
            run.Step(done);
    }
    // A target that could not be completed keeps nothing, and the closing message says so; one
    // that stopped at a record it could not reach keeps what went before.
    if (!writer.Close()) {
        result.failed = result.incomplete = true;
        result.written = result.secondary = result.ignored = 0;
    }
    failure.Show();
    return result;
}

} // namespace

ExportErgebnis RunExport(dbase::Table& table, const RecordRange& range,
                         const std::vector<ExportSpalte>& columns, ExportWriter& writer,
                         const QString& path, const QString& title, QWidget* parent,
                         NebenadressTabelle* secondary)
{
    const auto numberField = table.FieldIndex(SystemFields::kNumber);
    std::vector<int> mapping;
    if (secondary && numberField)
        mapping = NebenadressSicht::Mapping(columns, table.Fields(), secondary->Table().Fields());
    if (std::all_of(mapping.begin(), mapping.end(), [](int m) { return m < 0; }))
        secondary = nullptr;
    std::optional<NebenadressenJeAdresse> entries;
    if (secondary)
        entries.emplace(*secondary);
    return Walk(
        range.RecNos(),
        [&](std::uint32_t recNo) -> const dbase::RecordAccess* {
            if (table.Go(recNo)) {
                ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
                return nullptr;
            }
            return &table.Record();
        },
        [&](const dbase::RecordAccess&, ExportErgebnis& result) {
            return !secondary || WriteSecondary(table.Record(), *numberField, *secondary, *entries,
                                                mapping, writer, result);
        },
        columns, writer, path, title, parent);
}

ExportErgebnis RunExport(const std::vector<Auskunftstreffer::Hit>& hits,
                         const std::vector<ExportSpalte>& columns, ExportWriter& writer,
                         const QString& path, const QString& title, QWidget* parent)
{
    dbase::RecordBuffer record(Auskunftstreffer::Fields(), Auskunftstreffer::RecordLength(),
                               nullptr);
    return Walk(
        hits,
        [&](const Auskunftstreffer::Hit& hit) -> const dbase::RecordAccess* {
            Auskunftstreffer::Fill(record, hit);
            return &record;
        },
        [](const dbase::RecordAccess&, ExportErgebnis&) { return true; }, columns, writer, path,
        title, parent);
}

QString ExportMessage(const ExportErgebnis& result, const QString& target)
{
    const auto ignored = [&] {
        return result.ignored < 2 ? text::OneDuplicateIgnored.Str()
                                  : WithCount(text::DuplicatesIgnored, result.ignored);
    };
    // Only a cancel is a stop; a run that failed was explained by its writer, and says no more
    // when it left nothing behind.
    const QString opening = result.cancelled ? text::ExportStopped
                            : result.failed  ? text::ExportEnded
                                             : text::ExportDone;
    if (result.written == 0 && result.ignored > 0)
        return JoinedSentences((result.cancelled || result.failed ? opening : QString()) +
                               text::NoRecordExported.Str() + u' ' + ignored());
    if (result.written == 0 && (result.cancelled || result.failed))
        return {};
    if (result.written == 0)
        return text::NoRecordExported;
    QString message = opening;
    if (result.written == 1)
        message += text::OneRecordExported.Str();
    else
        message += WithCount(text::RecordsExported, result.written);
    if (result.ignored > 0)
        message += u'\n' + ignored();
    if (result.secondary == 1)
        message += text::OneSecondaryExported.Str();
    else if (result.secondary > 1)
        message += WithCount(text::SecondaryExported, result.secondary);
    // A finished run names the file that now holds the records.
    if (!target.isEmpty() && !result.cancelled && !result.failed)
        return WithPathAfterFirstSentence(JoinedSentences(message),
                                          QDir::toNativeSeparators(target));
    return JoinedSentences(message);
}
