/*
 * Shows the figures of an address file on two pages, one for the records and one for the file.
 * OnProperties brings the document to a real record first, then builds the dialog, which reads all
 * figures in its constructor and puts them into labels. Nothing is read again while the dialog is
 * open, so the figures are those of the moment it was opened. The reading itself is done by
 * ReadRecordInfo and ReadFileInfo; the helpers here lay out the results.
 */
#include "filework/DateiEigenschaftenDialog.h"

#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "filework/DateiInfo.h"
#include "filework/TortenDiagramm.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "resources/texts/FileWork.h"

#include <QDir>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel* Value(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Lets the user mark a value with the mouse and copy it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Right-aligned, so that the digits of the counts stand under each other. setAlignment replaces
// the whole alignment, which is why the vertical centring is named again.
QLabel* Count(qint64 count, QWidget* parent)
{
    QLabel* label = Value(GroupedNumber(count), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Names and their values with a clear gap between them: the style's few pixels let the longest
// name run into its value.
QFormLayout* ValueForm(QWidget* page, QWidget* parent = nullptr)
{
    // With a parent the form becomes the layout of that widget; without one it has to be added to
    // another layout, as RecordPage does with its two forms. The page is needed in both cases, as
    // its font sets the gap.
    auto* form = new QFormLayout(parent);
    form->setHorizontalSpacing(2 * page->fontMetrics().averageCharWidth());
    return form;
}

// Expects the table to stand on the record shown, since the stamps are read from there, while the
// counts are for the whole table.
QWidget* RecordPage(AdressTabelle& table)
{
    // The counting can go through a whole index or all the records, which takes time in a large
    // file.
    const LWaitCursor wait;
    const DatensatzInfo info = ReadRecordInfo(table);
    auto* page = new QWidget;
    auto* stamps = ValueForm(page);
    stamps->addRow(text::InfoCreated.Str(), Value(info.created, page));
    stamps->addRow(text::InfoChanged.Str(), Value(info.changed, page));

    // Counts that could not be made are said to be so and shown empty, never short.
    const bool counted = !info.deletedUnread;
    if (!counted)
        ShowMessageText(
            LString::Format(text::DeletedNotCounted, ReadFailureText(info.deletedUnread)),
            Buttons::Ok, Icon::Warning);
    // With 500 records, 20 of them deleted, the rows read 20, 480 and, under the line, 500.
    auto* counts = ValueForm(page);
    counts->addRow(text::InfoDeleted.Str(),
                   counted ? Count(info.deleted, page) : Value(QString(), page));
    counts->addRow(text::InfoNotDeleted.Str(),
                   counted ? Count(info.all - info.deleted, page) : Value(QString(), page));
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    counts->addRow(line);
    // Shown even when the deleted records could not be counted, as the number of all records does
    // not depend on that count.
    counts->addRow(text::InfoAll.Str(), Count(info.all, page));

    auto* figures = new QHBoxLayout;
    figures->addLayout(counts);
    figures->addSpacing(12);
    // Without a count the chart gets 0 as the total, for which PieSlices yields no slices, instead
    // of a full pie that would claim nothing is deleted. The stretch of 1 gives the chart the
    // width the counts leave over.
    figures->addWidget(new TortenDiagramm(info.deleted, counted ? info.all : 0, page), 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(stamps);
    layout->addSpacing(8);
    layout->addLayout(figures, 1);
    return page;
}

QString Bytes(qint64 bytes)
{
    return FormatByteSize(double(bytes), true);
}

QWidget* FilePage(const QString& path, bool withSecondary)
{
    const DateiInfo info = ReadFileInfo(path, withSecondary);
    auto* page = new QWidget;
    auto* form = ValueForm(page, page);
    auto* name = new LEllipsisLabel(true, page);
    // Qt writes paths with forward slashes; the user sees the separators of the platform.
    name->SetText(QDir::toNativeSeparators(info.path));
    form->addRow(text::InfoFileName.Str(), name);
    form->addRow(text::InfoSize.Str(), Value(Bytes(info.size), page));
    // Day and month names are German whatever the system's language, as in "Freitag, 03. August
    // 2001".
    form->addRow(text::InfoOpened.Str(),
                 Value(QLocale(QLocale::German)
                           .toString(info.lastAccess.date(), QStringLiteral("dddd, dd. MMMM yyyy")),
                       page));
    form->addRow(text::InfoIndexes.Str(), Value(Bytes(info.indexes), page));
    form->addRow(text::InfoMemo.Str(), Value(Bytes(info.memo), page));
    form->addRow(text::InfoKeywords.Str(), Value(Bytes(info.keywords), page));
    form->addRow(text::InfoDesigner.Str(), Value(Bytes(info.designer), page));
    // Stays blank if no secondary file was measured, since a size of 0 would say there is an empty
    // one. The free space below is treated the same way.
    form->addRow(text::InfoSecondary.Str(),
                 Value(info.secondary ? Bytes(*info.secondary) : QString(), page));
    form->addRow(text::InfoTotal.Str(), Value(Bytes(info.total), page));
    form->addRow(text::InfoFree.Str(), Value(info.free ? Bytes(*info.free) : QString(), page));
    form->addRow(
        text::InfoAccess.Str(),
        Value((info.network ? text::InfoNetworkDrive : text::InfoLocalDrive).Str().trimmed(),
              page));
    return page;
}

} // namespace

// The document must have its table open and the wanted record current. A warning about the counts
// appears while the first page is being built, before the dialog itself is shown.
DateiEigenschaftenDialog::DateiEigenschaftenDialog(FensterDoc& doc, QWidget* parent)
    : CPropertyDialog(text::InfoTitle, parent, ButtonRow::CloseOnly)
{
    AddPage(RecordPage(*doc.Table()), text::InfoRecordsPage.Str().trimmed());
    AddPage(FilePage(doc.Path(), doc.HasSecondaryAddresses()), text::InfoFilePage.Str().trimmed());
    SetCurrentPage(0);
    setMinimumWidth(480);
    // As large as its pages want, where the screen has room: the two thirds of the screen a
    // window gets by default cut the path, and at 200 % the counts beside the chart.
    if (const QScreen* shown = screen())
        resize(sizeHint().boundedTo(shown->availableGeometry().size() - QSize(16, 48)));
    // A sheet of values, which nothing fills when it grows: it keeps that size, with no resize
    // strip of the window manager under its button.
    setFixedSize(size());
}

void DateiEigenschaftenDialog::OnProperties(FensterDoc& doc)
{
    // Comes before the check of the record number, so that the check sees the document as it is
    // after the criteria entry has ended.
    if (doc.OperationMode() == FensterDoc::Mode::Criteria)
        doc.EndCriteriaEntry(true);
    // Number 0 means that no record is shown, so there would be no stamps to read.
    if (doc.CurrentNumber() == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The stamps are read from the table's current record, so it has to be found again before the
    // dialog is built; if that fails, no dialog opens.
    if (!doc.RefindCurrentRecord(true))
        return;
    DateiEigenschaftenDialog sheet(doc, &doc.Frame());
    sheet.exec();
    // Goes back to the record after the dialog has used the table. The answer is not needed, as
    // the command ends here either way.
    doc.RefindCurrentRecord(false);
}
