#include "exchange/ExportLauf.h"

#include "foundation/Messages.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Exchange.h"

ExportErgebnis RunExport(dbase::Table& table, const RecordRange& range,
                         const std::vector<ExportSpalte>& columns, ExportWriter& writer,
                         const QString& path, const QString& title, QWidget* parent)
{
    ExportErgebnis result;
    if (!writer.Open(path, columns)) {
        result.failed = true;
        return result;
    }
    {
        LongRun run({.kind = ProgressKind::Copy,
                     .title = title,
                     .label = text::ExportedSoFar,
                     .total = qint64(range.Count()),
                     .parent = parent});
        qint64 done = 0;
        for (std::uint32_t recNo : range) {
            if (!run.Step(done)) {
                result.cancelled = true;
                break;
            }
            if (table.Go(recNo)) {
                ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
                result.failed = true;
                break;
            }
            if (!writer.Write(table.Record())) {
                result.failed = true;
                break;
            }
            ++result.written;
            run.SetCounter(QString::number(result.written));
            ++done;
        }
        if (!result.cancelled && !result.failed)
            run.Step(done);
    }
    if (!writer.Close())
        result.failed = true;
    return result;
}

QString ExportMessage(const ExportErgebnis& result)
{
    if (result.written == 0 && !result.cancelled && !result.failed)
        return text::NoRecordExported;
    QString message = result.cancelled || result.failed ? text::ExportStopped : text::ExportDone;
    if (result.written == 1)
        message += text::OneRecordExported.Str();
    else
        message += text::RecordsExported.Str().replace(QStringLiteral("%d"),
                                                       QString::number(result.written));
    return message;
}
