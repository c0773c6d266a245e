/*
 * Opens, registers and closes the windows of mail merges. Open keeps one dialog in a loop until a
 * choice yields letters or the user gives up, and builds a fresh document with its window for each
 * attempt. Only an attempt that passes all checks is registered with Documents and put into the
 * main frame; the others vanish with their unique_ptr. From then on CloseFile is the way out: the
 * window's close event reaches it through the closing hook, and it ends with deleteLater. The
 * destructor deletes the window.
 */
#include "wordprocessing/merge/MehrfachbriefDoc.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/fields/FieldRoles.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Letters.h"
#include "resources/texts/Merge.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefBefehle.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTimer>

#include <memory>

namespace {

// Letters and serial e-mails are registered under two kinds, so both are gathered. The cast leaves
// out a document of these kinds that is of another class.
std::vector<MehrfachbriefDoc*> OpenMerges()
{
    std::vector<MehrfachbriefDoc*> merges;
    for (const DocumentKind kind : {DocumentKind::MailMerge, DocumentKind::SerialMail})
        for (Document* open : Documents::OfKind(kind))
            if (auto* merge = dynamic_cast<MehrfachbriefDoc*>(open))
                merges.push_back(merge);
    return merges;
}

// A serial e-mail needs a field with the e-mail role. Without one the mask designer is offered
// when it may open now; either way no window opens.
bool HasEMailField(const FensterDoc& doc)
{
    for (const MaskObject& object : doc.Mask())
        if (object.IsFieldObject() && object.role == role::EMail)
            return true;
    CommandRouter& router = CommandRouter::Instance();
    if (!router.IsEnabled(command::MaskDesigner.id)) {
        ShowMessageById(text::MergeNoEMailField);
    } else if (ShowMessageById(text::MergeNoEMailFieldOffer, Buttons::YesNo, Icon::Question) ==
               Answer::Yes) {
        router.Trigger(command::MaskDesigner.id);
    }
    return false;
}

} // namespace

MehrfachbriefDoc* MehrfachbriefDoc::OpenFor(const FensterDoc& adressen)
{
    // Adressen() is a guarded pointer: once the address window is gone it reads null and matches
    // no address document.
    for (MehrfachbriefDoc* merge : OpenMerges())
        if (merge->Adressen() == &adressen)
            return merge;
    return nullptr;
}

MehrfachbriefDoc* MehrfachbriefDoc::Open(FensterDoc& doc, Mehrfachbrief::Art art)
{
    if (!doc.Table() || !doc.QuerySaveRecord())
        return nullptr;
    const bool serial = art == Mehrfachbrief::Art::SerienEMail;
    if (serial && !HasEMailField(doc))
        return nullptr;
    // Made once, outside the loop, so that a failed attempt shows the same dialog again with the
    // template and range chosen in it.
    MehrfachbriefDialog dialog(doc, serial, briefvorlage::Gemerkt(doc.Path()));
    for (;;) {
        const int result = dialog.exec();
        if (result == MehrfachbriefDialog::NewTemplate)
            TextverarbeitungDoc::OpenInWindow({}, TextverarbeitungDoc::Modus::Neu, &doc);
        if (result != QDialog::Accepted)
            return nullptr;
        // One template is merged in one window at a time.
        const QString vorlage = QFileInfo(dialog.Vorlage()).absoluteFilePath();
        // Both paths are compared as text, so vorlage is made absolute first.
        for (MehrfachbriefDoc* open : OpenMerges()) {
            if (open->Path() == vorlage) {
                ShowMessageById(text::FileAlreadyOpen, Buttons::Ok, Icon::Information);
                CMainFrame::Instance()->Activate(*open);
                return nullptr;
            }
        }
        // Until release() below, each continue or return destroys this document and its window.
        // The destructor then also calls Documents::Remove for a document that was never added.
        std::unique_ptr<MehrfachbriefDoc> merge(new MehrfachbriefDoc(doc, art));
        MehrfachbriefFenster& view = *merge->m_view;
        QString fehler;
        if (!view.Merge().SetVorlage(vorlage, fehler)) {
            ShowMessageText(fehler, Buttons::Ok, Icon::Error);
            continue;
        }
        view.SetRange(dialog.Choice());
        // A cancelled reading brings the dialog back, as a reading that found no letter does.
        if (view.ReadRange() != Mehrfachbrief::Lesung::Gelesen)
            continue;
        if (view.Merge().Count() == 0) {
            ShowMessageById(serial ? text::MergeNoAddresses : text::MergeNoLetters);
            continue;
        }
        if (view.Merge().Pruefen() == platzhalter::Ergebnis::Leer &&
            ShowMessageById(text::NoMergeFields, Buttons::YesNo, Icon::Question) != Answer::Yes)
            return nullptr;
        // The template is remembered only now, after the last question, so a refused one does not
        // become the next suggestion.
        briefvorlage::Merken(doc.Path(), vorlage);
        TextverarbeitungDoc::AddRecentFile(vorlage);
        view.FillList();
        view.GoTo(view.Merge().Aktuell());
        // No smart pointer owns the document from here on; it deletes itself at the end of
        // CloseFile.
        MehrfachbriefDoc* opened = merge.release();
        Documents::Add(opened);
        CMainFrame* main = CMainFrame::Instance();
        QMdiSubWindow* sub = main->AddWindow(*opened);
        // Title and icon are copied by hand because FillList sent TitleChanged before the
        // connection below existed.
        sub->setWindowTitle(view.windowTitle());
        sub->setWindowIcon(view.windowIcon());
        connect(&view, &MehrfachbriefFenster::TitleChanged, sub, &QWidget::setWindowTitle);
        // The status bar tells page, line, column and letter whenever the window comes to the
        // front.
        connect(sub, &QMdiSubWindow::windowStateChanged, opened,
                [opened](Qt::WindowStates, Qt::WindowStates now) {
                    // Put off to the next turn of the event loop, when the activation is through.
                    // With the document as context, a pending call is dropped if the document is
                    // destroyed first.
                    if (now & Qt::WindowActive)
                        QTimer::singleShot(0, opened, &MehrfachbriefDoc::ShowStatusTexts);
                });
        QTimer::singleShot(0, opened, &MehrfachbriefDoc::ShowStatusTexts);
        // The address window's letter commands wait for this window.
        main->RefreshMenus();
        // The keys go to the new window at once, whatever the reading's progress left active.
        main->activateWindow();
        view.FocusPage();
        return opened;
    }
}

MehrfachbriefDoc::MehrfachbriefDoc(FensterDoc& adressen, Mehrfachbrief::Art art)
    : m_adressen(&adressen)
    , m_view(new MehrfachbriefFenster(adressen, art))
{
    InstallMergeCommands(*this);
    // The window does not know its document; its close event comes here through this hook, with
    // the questions asked.
    m_view->closing = [this] { return CloseFile(true); };
}

MehrfachbriefDoc::~MehrfachbriefDoc()
{
    Documents::Remove(this);
    delete m_view;
}

DocumentKind MehrfachbriefDoc::Kind() const
{
    return m_view && m_view->Serial() ? DocumentKind::SerialMail : DocumentKind::MailMerge;
}

QString MehrfachbriefDoc::Path() const
{
    return m_view ? m_view->Merge().Vorlage() : QString();
}

QWidget* MehrfachbriefDoc::Window()
{
    return m_view;
}

bool MehrfachbriefDoc::CloseFile(bool ask)
{
    // A second call while the document waits for its deletion has nothing left to do and reports
    // success.
    if (m_closing || !m_view)
        return true;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (ask && !m_view->MayClose())
        return false;
    m_closing = true;
    m_view->DropCombined();
    // Must come while the window lives, since Path() asks its merge for the template.
    if (m_adressen && !Path().isEmpty())
        briefvorlage::Merken(m_adressen->Path(), Path());
    Documents::Remove(this);
    if (CMainFrame* frame = CMainFrame::Instance()) {
        frame->Status().Clear();
        frame->RemoveWindow(*this);
    }
    m_view->hide();
    // Taken out of its parent, the window is deleted by the destructor alone. The deletion is put
    // off because this call may come from the window's own closeEvent, to which control still
    // returns.
    m_view->setParent(nullptr);
    deleteLater();
    return true;
}

void MehrfachbriefDoc::ShowStatusTexts()
{
    if (m_view)
        m_view->UpdateStatusTexts();
}
