#include "filework/Nacharbeit.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "platform/DiskSpace.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/Table.h"
#include "shell/Session.h"

bool BeginFileWork(FensterDoc& doc, std::initializer_list<Right> rights, const Text& refusal,
                   qint64 leastFree)
{
    doc.Frame().RestoreIfMinimised();
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    for (const Right right : rights)
        if (!Session::Current().Has(right)) {
            ShowMessageById(refusal);
            return false;
        }
    if (doc.RefusedOnNetwork()) {
        ShowMessageById(text::NoEditingOnNetworkWithOptimisation);
        return false;
    }
    return RoomOnDrive(doc.Path(), leastFree) && doc.QuerySaveRecord();
}

bool RoomOnDrive(const QString& path, qint64 bytes)
{
    const auto free = disk::FreeBytes(path);
    if (free && *free > 0 && *free < bytes) {
        ShowMessageById(text::NotEnoughSpace);
        return false;
    }
    return true;
}

QString InsertedText(int inserted, int duplicates)
{
    QString text = inserted > 0
                       ? CountText(inserted, text::RecordsInserted, text::OneRecordInserted)
                       : text::RecordsNotCopied.Str();
    if (duplicates > 0)
        text += u'\n' + CountText(duplicates, text::DuplicatesSkipped, text::OneDuplicateSkipped);
    return text;
}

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
