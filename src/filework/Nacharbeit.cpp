#include "filework/Nacharbeit.h"

#include "addresswindow/FensterDoc.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "resources/texts/Table.h"

void ShowChangedRecords(FensterDoc& doc)
{
    if (doc.InTableMode() || doc.FilterOn()) {
        doc.RefreshRecords(true);
        return;
    }
    if (doc.RefindCurrentRecord(false))
        doc.ShowRecord(true);
    doc.UpdateRecordInfoPane();
    doc.RefreshStatusAndSortMenu();
}

QString CountText(int count, const Text& many, const Text& one)
{
    return count == 1 ? one.Str() : LString::Format(many, count);
}

void ReportStopped(const QString& counted)
{
    ShowMessageText(text::ActionCancelled.Str() + counted, Buttons::Ok, Icon::Information);
}

RunStep StepsOf(LongRun& run)
{
    return [&run](qint64 done) {
        run.SetCounter(FormatNumber(double(done), 0));
        return run.Step(done);
    };
}
