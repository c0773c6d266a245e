/*
 * Runs the commands for the picture fields of an address window: edit, cut, copy, paste, delete,
 * load, scan, save, print and show properties. Install creates one object per document and ties it
 * to the view's signals and the command table. The commands that work on a field call Begin, which
 * finds the current picture field and hands back its element, or null to stop. Where a right is
 * required it is tested before that. Commands that give the field another picture change the
 * element first and then let the document store the new path.
 */
#include "pictures/BildfeldBefehle.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LPictureFileDialog.h"
#include "foundation/picture/LPicture.h"
#include "pictures/BildDoc.h"
#include "pictures/BildDruck.h"
#include "pictures/BildEigenschaftenDialog.h"
#include "pictures/PosterDialog.h"
#include "pictures/ZoomVorschauDialog.h"
#include "platform/Scanner.h"
#include "resources/commands/Pictures.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Pictures.h"
#include "resources/texts/SideWindows.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "shell/commands/CommandTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QUrl>

namespace {

// True means stop: the right is missing and the user has already been told.
bool Refused(Right right, const Text& message)
{
    if (Session::Current().Has(right))
        return false;
    ShowMessageById(message);
    return true;
}

} // namespace

BildfeldBefehle::BildfeldBefehle(FensterDoc& doc)
    : m_doc(doc)
{}

// Answers for the command states, so unlike Begin it neither ends a typed search nor turns to
// another card. With validPicture the field must also hold a picture; without it an empty field
// will do, as for loading or pasting.
bool BildfeldBefehle::Enabled(bool validPicture) const
{
    if (!m_doc.SelectCurrentPictureField(true))
        return false;
    return !validPicture ||
           m_doc.View().Elements()[std::size_t(m_doc.CurrentPictureElement())].HasPicture();
}

// The common start of the field commands. A typed search is ended first, then the current picture
// field is selected, and only when that succeeds is its number used as an index into the elements.
// Null means there is no field, or it is empty although validPicture asks for a picture; callers
// then return without a message. With showCard the view turns to the field's card, so that the
// user sees what the command works on.
MaskenElement* BildfeldBefehle::Begin(bool validPicture, bool showCard)
{
    if (m_doc.InTypedSearch())
        m_doc.EndTypedSearch(true);
    if (!m_doc.SelectCurrentPictureField(false))
        return nullptr;
    MaskenElement& element = m_doc.View().Elements()[std::size_t(m_doc.CurrentPictureElement())];
    if (validPicture && !element.HasPicture())
        return nullptr;
    if (showCard && element.Card() != m_doc.View().CurrentCard())
        m_doc.View().ShowCard(element.Card());
    return &element;
}

void BildfeldBefehle::OnEditPicture()
{
    if (MaskenElement* element = Begin(true, true))
        BildDoc::Open(element->PicturePath(), &m_doc, m_doc.CurrentPictureElement());
}

void BildfeldBefehle::OnCopyPicture()
{
    // A copy on the clipboard leaves the program, so it takes the right to export.
    if (Refused(Right::Export, text::NoRightToExport))
        return;
    if (MaskenElement* element = Begin(true, false)) {
        const LWaitCursor wait;
        QApplication::clipboard()->setImage(element->Picture());
    }
}

void BildfeldBefehle::OnCutPicture()
{
    // Cutting is copying and deleting, so both rights are tested before anything happens.
    // Otherwise a user who may export but not delete would get a copy and then a refusal.
    if (!Session::Current().Has(Right::Delete) || !Session::Current().Has(Right::Export)) {
        ShowMessageById(text::NotAllowedToCut);
        return;
    }
    if (MaskenElement* element = Begin(true, false)) {
        QApplication::clipboard()->setImage(element->Picture());
        // Does the rest of the work, including its own Begin, which this time also turns to the
        // field's card.
        OnDeletePicture();
    }
}

void BildfeldBefehle::OnDeletePicture()
{
    if (Refused(Right::Delete, text::NotAllowedToDelete))
        return;
    if (MaskenElement* element = Begin(true, true)) {
        const LWaitCursor wait;
        element->ReleasePicture();
        // The call passes no path, so the element has to be changed before it.
        m_doc.StoreNewPicturePath();
    }
}

void BildfeldBefehle::OnLoadPicture()
{
    if (Refused(Right::Add, text::NotAllowedToAdd))
        return;
    MaskenElement* element = Begin(false, true);
    if (!element)
        return;
    LPictureFileDialog dialog(&m_doc.View(), true);
    if (!dialog.DoModal())
        return;
    const LWaitCursor wait;
    // The path is stored only after the file has loaded; on failure the user gets the path in the
    // message.
    if (element->LoadPicture(dialog.SelectedPath()))
        m_doc.StoreNewPicturePath();
    else
        ShowMessageText(text::PictureLoadFailed.Str() + dialog.SelectedPath());
}

void BildfeldBefehle::OnScanPicture()
{
    if (Refused(Right::Add, text::NotAllowedToAdd))
        return;
    // What is scanned shows in its field, on the field's card.
    MaskenElement* element = Begin(false, true);
    if (!element)
        return;
    LPicture scanned;
    // Scan returns 0 on success; any other result leaves the field as it was.
    if (scanned.Scan() == 0)
        SaveNewPicture(*element, scanned.Image());
}

void BildfeldBefehle::OnPastePicture()
{
    if (Refused(Right::Add, text::NotAllowedToAdd))
        return;
    // Begin comes before the look at the clipboard, so a typed search ends even when there is
    // nothing to paste.
    MaskenElement* element = Begin(false, false);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!element || !data || !data->hasImage())
        return;
    const QImage pasted = QApplication::clipboard()->image();
    // Data may be offered as an image and still not convert to one.
    if (pasted.isNull())
        return;
    SaveNewPicture(*element, pasted);
}

// Shared by scanning and pasting, whose pictures have no file yet. The field shows the image at
// once, behind the file dialog. The record gets its path only after the image has been written and
// loaded back from that file. Cancelling the dialog and a failed write both end in the same
// restoring step.
void BildfeldBefehle::SaveNewPicture(MaskenElement& element, const QImage& image)
{
    // Taken before ShowImage changes the element, because the way back at the end needs it.
    const QString former = element.PicturePath();
    element.ShowImage(image);
    m_doc.View().update(element.Rect());
    LPictureFileDialog dialog(&m_doc.View(), false);
    bool saved = false;
    if (dialog.DoModal()) {
        const QString path = dialog.SelectedPath();
        LPicture picture;
        picture.AssignImage(image);
        const LWaitCursor wait;
        CMainFrame::Instance()->statusBar()->showMessage(text::StatusWriting.Str().trimmed());
        // SaveFile returns 0 on success. Only then is the file loaded, which ties the element to
        // the new path instead of a bare image.
        saved = picture.SaveFile(path, dialog.PictureType()) == 0 && element.LoadPicture(path);
        CMainFrame::Instance()->statusBar()->clearMessage();
        if (saved)
            m_doc.StoreNewPicturePath();
        else
            ShowMessageText(text::PictureSaveFailed.Str() + path, Buttons::Ok, Icon::Error);
    }
    if (!saved) {
        // The record keeps its picture: the field shows it again.
        if (former.trimmed().isEmpty() || !element.LoadPicture(former))
            element.ReleasePicture();
        m_doc.View().update();
    }
}

void BildfeldBefehle::OnExplorePictureFolder()
{
    // Begin serves only as a test here; the folder opened depends on the document, not on the
    // picture.
    if (!Begin(false, true))
        return;
    // An address document without a path has no folder yet, so the program's folder stands in.
    const QString folder = m_doc.Path().isEmpty() ? Session::Current().ProgramFolder()
                                                  : QFileInfo(m_doc.Path()).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void BildfeldBefehle::OnSavePictureAs()
{
    // Saving under another name hands the picture out: the right to export.
    if (Refused(Right::Export, text::NoRightToExport))
        return;
    MaskenElement* element = Begin(true, true);
    if (!element)
        return;
    LPictureFileDialog dialog(&m_doc.View(), false);
    if (dialog.DoModal()) {
        const QString path = dialog.SelectedPath();
        LPicture picture;
        picture.AssignImage(element->Picture());
        const LWaitCursor wait;
        // Writes a copy only: the element is not reloaded and no path is stored, so the record
        // goes on pointing to its former file.
        if (picture.SaveFile(path, dialog.PictureType()) != 0)
            ShowMessageText(text::PictureSaveFailed.Str() + path, Buttons::Ok, Icon::Error);
    }
    m_doc.View().update();
}

void BildfeldBefehle::OnPrintPicture()
{
    if (Refused(Right::Print, text::NotAllowedToPrint))
        return;
    if (MaskenElement* element = Begin(true, true)) {
        BildDruck printable(element->Picture());
        QPrinter printer(QPrinter::HighResolution);
        printable.PrintOn(printer, &m_doc.View(), true);
    }
}

void BildfeldBefehle::OnPrintPicturePoster()
{
    if (Refused(Right::Print, text::NotAllowedToPrint))
        return;
    MaskenElement* element = Begin(true, true);
    if (!element)
        return;
    PosterDialog dialog(&m_doc.View());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The poster size counts pages along one side: 3 prints 9 pages.
    BildDruck printable(element->Picture(), dialog.PosterSize());
    QPrinter printer(QPrinter::HighResolution);
    printable.PrintOn(printer, &m_doc.View());
}

void BildfeldBefehle::OnPreviewPicture()
{
    if (Refused(Right::Print, text::NotAllowedToPrint))
        return;
    if (MaskenElement* element = Begin(true, true)) {
        BildDruck printable(element->Picture());
        // The callback refers to the local printable, so it may be called only until this method
        // returns.
        printable.ShowPrintPreview(&m_doc.View(), [this, &printable] {
            QPrinter printer(QPrinter::HighResolution);
            return printable.PrintOn(printer, &m_doc.View());
        });
    }
}

void BildfeldBefehle::OnPictureProperties()
{
    if (MaskenElement* element = Begin(true, true)) {
        BildEigenschaftenDialog dialog(&m_doc.View(), element->PicturePath(), element->Picture());
        dialog.exec();
    }
}

void BildfeldBefehle::OnZoomPreviewSettings()
{
    // The form's magnifier reads the settings each time it starts.
    ZoomVorschauDialog dialog(&m_doc.View());
    dialog.exec();
}

// The element number goes unused: the commands find the field themselves through the document's
// current picture field.
void BildfeldBefehle::ShowMenu(int, const QPoint& global)
{
    CommandRouter& router = CommandRouter::Instance();
    // Brings the command states up to date before the router's actions go into the menu.
    router.UpdateStates();
    namespace c = command;
    QMenu menu(&m_doc.View());
    for (const Command* command :
         {&c::EditPicture, &c::CutPicture, &c::CopyPicture, &c::PastePicture, &c::DeletePicture,
          &c::LoadPicture, &c::ScanPicture, &c::ExplorePictureFolder, &c::SavePictureAs,
          &c::PreviewPicture, &c::PrintPicture, &c::PrintPicturePoster, &c::PictureProperties,
          &c::ZoomPreviewSettings}) {
        // Commands are told apart by address. Each of these four opens a new group, so the menu
        // falls into five.
        if (command == &c::ExplorePictureFolder || command == &c::SavePictureAs ||
            command == &c::PreviewPicture || command == &c::PictureProperties)
            menu.addSeparator();
        menu.addAction(router.Action(*command));
    }
    menu.exec(global);
}

// Called with a document whose view already exists, as its signals are connected here.
void BildfeldBefehle::Install(FensterDoc& doc)
{
    auto* commands = new BildfeldBefehle(doc);
    // The document's end deletes the object, which the closures below hold as a plain pointer.
    // QObject sends destroyed from its own destructor, when the FensterDoc part is already gone,
    // so the destructor of BildfeldBefehle must not use m_doc.
    QObject::connect(&doc, &QObject::destroyed, [commands] { delete commands; });
    QObject::connect(&doc.View(), &FensterView::PictureFieldClicked, &doc,
                     [&doc](int element) { doc.SetCurrentPictureElement(element); });
    QObject::connect(
        &doc.View(), &FensterView::PictureFieldMenu, &doc,
        [commands](int element, const QPoint& global) { commands->ShowMenu(element, global); });
    // A double click edits the field's picture, or loads one into an empty field. It is no
    // menu entry that could be greyed: a user without the right to load a picture is told so,
    // as typing into a field without the right to change it tells.
    QObject::connect(&doc.View(), &FensterView::PictureFieldOpened, &doc,
                     [commands, &doc](int element) {
                         if (doc.View().Elements()[std::size_t(element)].HasPicture())
                             commands->OnEditPicture();
                         else
                             commands->OnLoadPicture();
                         // The double click called the method directly, not through the router, so
                         // the update of the states is requested here.
                         CommandRouter::Instance().ScheduleUpdate();
                     });
    namespace c = command;
    CommandTable& table = doc.Commands();
    const auto picture = [commands] { return commands->Enabled(true); };
    const auto field = [commands] { return commands->Enabled(false); };
    const auto add = [&](const Command& command, void (BildfeldBefehle::*run)(),
                         std::function<bool()> enabled, Right needs) {
        // The closure outlives this call, so the object and the method pointer are captured by
        // value.
        table.Add(command, {.run = [commands, run] { (commands->*run)(); },
                            .enabled = std::move(enabled),
                            .needs = needs});
    };
    add(c::EditPicture, &BildfeldBefehle::OnEditPicture, picture, Right::None);
    add(c::CutPicture, &BildfeldBefehle::OnCutPicture, picture, Right::None);
    add(c::CopyPicture, &BildfeldBefehle::OnCopyPicture, picture, Right::None);
    add(c::PastePicture, &BildfeldBefehle::OnPastePicture, field, Right::None);
    add(c::DeletePicture, &BildfeldBefehle::OnDeletePicture, picture, Right::None);
    // Loading and scanning are the two that give the table a right. Cut, copy, paste, delete,
    // save, preview and print pass Right::None and leave the test, with its message, to their
    // methods.
    add(c::LoadPicture, &BildfeldBefehle::OnLoadPicture, field, Right::Add);
    add(
        c::ScanPicture, &BildfeldBefehle::OnScanPicture,
        [field] { return field() && scanner::MayBeAvailable(); }, Right::Add);
    add(c::ExplorePictureFolder, &BildfeldBefehle::OnExplorePictureFolder, field, Right::None);
    add(c::SavePictureAs, &BildfeldBefehle::OnSavePictureAs, picture, Right::None);
    add(c::PreviewPicture, &BildfeldBefehle::OnPreviewPicture, picture, Right::None);
    add(c::PrintPicture, &BildfeldBefehle::OnPrintPicture, picture, Right::None);
    add(c::PrintPicturePoster, &BildfeldBefehle::OnPrintPicturePoster, picture, Right::None);
    add(c::PictureProperties, &BildfeldBefehle::OnPictureProperties, picture, Right::None);
    // The settings concern no particular field, so no condition is given.
    add(c::ZoomPreviewSettings, &BildfeldBefehle::OnZoomPreviewSettings, {}, Right::None);
}
