/*
 * Turns a confirmed search into a window holding one browser page per service, and keeps that
 * window in step with the address window it came from. A search enters through one of the two
 * OnSearchInInternet methods, which either activate a window with the same words, have Open build
 * a new one, or let SetSearch refill the current one. SetSearch creates the pages and hooks up
 * their callbacks; from then on the pages report progress, status and navigation back by
 * themselves. Names, addresses and pages are parallel lists sharing one index, and m_current is
 * the index shown, -1 when there is none. Status bar output is limited to the active window.
 */
#include "communication/internet/InternetDoc.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "communication/internet/BrowserFabrik.h"
#include "communication/internet/BrowserLader.h"
#include "communication/internet/BrowserSeite.h"
#include "communication/internet/DienstAuswahl.h"
#include "communication/internet/InternetRegeln.h"
#include "communication/internet/InternetSucheDialog.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/Internet.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

void InternetDoc::OnSearchInInternet(FensterDoc& doc)
{
    if (doc.OperationMode() == FensterDoc::Mode::Criteria)
        doc.EndCriteriaEntry(true);
    // The browser is loaded now, the first time: without it there is nothing to search in.
    if (!BrowserLader::Fabrik()) {
        ShowMessageText(BrowserLader::Reason(), Buttons::Ok, Icon::Error);
        return;
    }
    InternetSucheDialog dialog(&doc.View(), SelectedWords(doc));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Suche suche{dialog.Words(), dialog.Ticked()};
    // The words alone decide the match: an open window comes to the front with the services it
    // already has, whatever was ticked this time.
    if (InternetDoc* open = FindByWords(internet::ShownWords(suche.words))) {
        CMainFrame::Instance()->Activate(*open);
        return;
    }
    Open(&doc, suche);
}

QString InternetDoc::SelectedWords(FensterDoc& doc)
{
    if (!doc.InTableMode()) {
        const FensterView& view = doc.View();
        for (int i = 0; i < int(view.Fields().size()); ++i) {
            const QWidget* shown = view.ShownControl(i);
            // Visibility is asked relative to the view, so a control on a hidden card is skipped
            // even though it may still hold a selection.
            if (!shown || !shown->isVisibleTo(&doc.View()))
                continue;
            const FensterView::Field& field = view.Fields()[i];
            QString selected;
            // A selector without a line edit cannot hold selected text and falls through to the
            // plain edit field, if there is one.
            if (field.selector && field.selector->lineEdit())
                selected = field.selector->lineEdit()->selectedText();
            else if (field.edit)
                selected = field.edit->SelectedText();
            if (!selected.isEmpty())
                return selected;
        }
    }
    // The notes bar is found by its name: it belongs to a feature of its own.
    if (auto* notes = doc.Window()->findChild<QWidget*>(QStringLiteral("Notizen"))) {
        // QTextCursor separates selected paragraphs with U+2029 instead of a newline; as blanks
        // they let SearchWords split the words there.
        if (auto* editor = notes->findChild<QTextEdit*>())
            return editor->textCursor()
                .selectedText()
                .replace(QChar::ParagraphSeparator, u' ')
                .trimmed();
    }
    return {};
}

InternetDoc* InternetDoc::FindByWords(const QString& shownWords)
{
    for (Document* document : Documents::OfKind(DocumentKind::Internet)) {
        // The cast relies on InternetDoc being the class that reports DocumentKind::Internet.
        auto* doc = static_cast<InternetDoc*>(document);
        if (doc->ShownWords() == shownWords)
            return doc;
    }
    return nullptr;
}

InternetDoc* InternetDoc::Open(FensterDoc* owner, const Suche& suche)
{
    // Tested here as well because the search from inside a window calls Open without asking for
    // the browser first.
    if (!BrowserLader::Fabrik()) {
        ShowMessageText(BrowserLader::Reason(), Buttons::Ok, Icon::Error);
        return nullptr;
    }
    auto* doc = new InternetDoc(owner);
    Documents::Add(doc);
    CMainFrame::Instance()->AddWindow(*doc);
    // The search runs last, when the window is already registered and in the frame: title, service
    // counter and progress reach the status bar only if the frame knows this as its active
    // document.
    doc->SetSearch(suche);
    return doc;
}

InternetDoc::InternetDoc(FensterDoc* owner)
    : m_owner(owner)
    , m_ownerNumber(owner ? owner->CurrentNumber() : 0)
    , m_stack(new QStackedWidget(this))
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("internet-web-browser")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    if (QWidget* area = CMainFrame::Instance() ? &CMainFrame::Instance()->WindowArea() : nullptr)
        resize(area->size() * 0.9);
    else
        resize(960, 640);
    setWindowTitle(text::InternetTitle);
    InstallCommands();
    if (owner) {
        const FensterDoc::Mode mode = owner->OperationMode();
        // A record being entered has no number of its own yet, so m_ownerNumber is provisional
        // until FollowOwnerEntry settles it.
        m_ownerEntering = mode == FensterDoc::Mode::New || mode == FensterDoc::Mode::Duplicate;
        connect(owner, &FensterDoc::StateChanged, this, &InternetDoc::FollowOwnerEntry);
    }
}

// Runs at every state change of the owner but settles the number only once. Example: the window
// showed 12 when a new record was begun. Saved as 57, the owner reports 57, which is taken over;
// given up, it reports 12 again outside entry mode, and the number becomes 0 for no record. While
// entry goes on with the number unchanged or 0, nothing happens.
void InternetDoc::FollowOwnerEntry()
{
    if (!m_ownerEntering || !m_owner)
        return;
    // The record entered when the search began is the one the page belongs to: saved, it has
    // its number; given up, the number the window showed before is not the record searched for.
    const int number = m_owner->CurrentNumber();
    const FensterDoc::Mode mode = m_owner->OperationMode();
    if (number != 0 && number != m_ownerNumber) {
        m_ownerNumber = number;
        m_ownerEntering = false;
    } else if (mode != FensterDoc::Mode::New && mode != FensterDoc::Mode::Duplicate) {
        m_ownerNumber = 0;
        m_ownerEntering = false;
    }
}

InternetDoc::~InternetDoc()
{
    // The pages go before the window's widgets: each owns its view.
    m_pages.clear();
    Documents::Remove(this);
}

bool InternetDoc::CloseFile(bool)
{
    // While the program is busy the window stays open and false tells the caller so.
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (CMainFrame* frame = CMainFrame::Instance()) {
        if (m_progressShown)
            frame->Status().End();
        // Panes 0 to 4 include the page's status text and the service counter, which would
        // otherwise outlast the window.
        for (int pane = 0; pane < 5; ++pane)
            frame->Status().SetText(pane, {});
        frame->RemoveWindow(*this);
    }
    Documents::Remove(this);
    // Deletion waits for the event loop, so a handler of this window that led here can still
    // return through it.
    deleteLater();
    return true;
}

FensterDoc* InternetDoc::Owner() const
{
    return m_owner;
}

QString InternetDoc::ShownWords() const
{
    return internet::ShownWords(m_words);
}

BrowserSeite* InternetDoc::Page(int index) const
{
    // Null for -1 too, so callers can compare Page(m_current) with a page without testing the
    // index first.
    return index >= 0 && index < Count() ? m_pages[index].get() : nullptr;
}

// Replaces pages and words but leaves the owner and its number alone, so a repeated search still
// belongs to the same record.
void InternetDoc::SetSearch(const Suche& suche)
{
    BrowserFabrik* fabrik = BrowserLader::Fabrik();
    if (!fabrik)
        return;
    m_pages.clear();
    m_names.clear();
    m_urls.clear();
    m_words = suche.words;
    for (const Suchdienst& service : suche.services) {
        std::unique_ptr<BrowserSeite> page = fabrik->CreatePage(m_stack);
        // The callbacks need a pointer that stays valid after the unique_ptr is moved into
        // m_pages; they belong to the page itself.
        BrowserSeite* raw = page.get();
        raw->onProgress = [this, raw](int percent) { ShowProgress(raw, percent); };
        // A failed load counts as finished too, so that it does not leave the progress display
        // standing.
        raw->onLoaded = [this, raw](bool) { ShowProgress(raw, 100); };
        // Zurück and Vorwärts show at once where the page can go, without waiting for the
        // user's next key or click.
        raw->onNavigated = [] { CommandRouter::Instance().ScheduleUpdate(); };
        raw->onStatus = [this, raw](const QString& status) {
            if (Page(m_current) == raw && CMainFrame::Instance() &&
                CMainFrame::Instance()->ActiveDocument() == this)
                CMainFrame::Instance()->Status().SetText(0, status);
        };
        m_stack->addWidget(raw->Widget());
        const QUrl url = internet::SearchUrl(service.address, m_words);
        m_names << service.name;
        m_urls << url;
        m_pages.push_back(std::move(page));
        // Loading starts after the callbacks are set and the page is in the lists, so even an
        // early report finds its page.
        raw->Load(url);
    }
    // Without the reset, ShowService(0) would take the new first page for the one already shown
    // and return.
    m_current = -1;
    ShowService(0);
    // Needed for a search without services: ShowService then returns early, and the title would
    // keep the old words.
    UpdateTitle();
}

void InternetDoc::ShowService(int index)
{
    BrowserSeite* page = Page(index);
    if (!page || index == m_current)
        return;
    m_current = index;
    m_stack->setCurrentWidget(page->Widget());
    page->Widget()->setFocus();
    UpdateTitle();
}

void InternetDoc::OnPreviousService()
{
    // Stepping stops at the first and last service instead of wrapping round.
    if (m_current > 0)
        ShowService(m_current - 1);
}

void InternetDoc::OnNextService()
{
    if (m_current + 1 < Count())
        ShowService(m_current + 1);
}

void InternetDoc::OnSearchInInternet()
{
    InternetSucheDialog dialog(this, {});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Suche suche{dialog.Words(), dialog.Ticked()};
    // A window opened on a page of its own (the manual) keeps it, with its way back and its
    // start page: the search opens a window of its own, as one from an address window does.
    if (m_words.isEmpty()) {
        if (InternetDoc* open = FindByWords(internet::ShownWords(suche.words)))
            CMainFrame::Instance()->Activate(*open);
        else
            Open(nullptr, suche);
        return;
    }
    SetSearch(suche);
}

void InternetDoc::UpdateTitle()
{
    QString title = text::InternetTitle;
    // For the words "red" and "car" the title ends in the service name followed by " (red+car)".
    if (m_current >= 0 && m_current < Count())
        // A page opened without search words (the manual) is named by itself.
        title = m_words.isEmpty()
                    ? m_names[m_current]
                    : title + m_names[m_current] + QStringLiteral(" (") + ShownWords() + u')';
    setWindowTitle(title);
    ShowServiceState();
}

void InternetDoc::ShowStatusTexts()
{
    CMainFrame* frame = CMainFrame::Instance();
    if (!frame)
        return;
    // The index counts from 0 and the display from 1: the second of three services reads "2:3".
    frame->Status().SetText(
        4, m_current >= 0 ? text::InternetService.Str() +
                                WithNumbers(QStringLiteral("%d:%d"), {m_current + 1, Count()})
                          : QString());
}

void InternetDoc::ShowServiceState()
{
    CMainFrame* frame = CMainFrame::Instance();
    if (!frame || frame->ActiveDocument() != this)
        return;
    ShowStatusTexts();
    DienstAuswahl::ShowServicesOf(*this);
}

void InternetDoc::ShowProgress(BrowserSeite* page, int percent)
{
    CMainFrame* frame = CMainFrame::Instance();
    // Only the page shown in the active window has its progress in the status bar.
    const bool shown = frame && frame->ActiveDocument() == this && Page(m_current) == page;
    // The first report from 1 to 99 begins the display and later ones only move it; 0 and 100
    // count as not loading.
    if (shown && percent > 0 && percent < 100) {
        if (!m_progressShown)
            frame->Status().Begin(2, {}, 100, 100);
        m_progressShown = true;
        frame->Status().SetPosition(percent);
    } else if (m_progressShown && frame) {
        frame->Status().End();
        m_progressShown = false;
    }
}

void InternetDoc::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->key() == Qt::Key_Escape) {
        // Hidden pages are stopped as well, since all of them load at the same time.
        for (const auto& page : m_pages)
            page->Trigger(BrowserSeite::Aktion::Stop);
        return;
    }
    // With Shift held, the keys go on to the base class like any other key.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::ShiftModifier)) {
        switch (event->key()) {
        case Qt::Key_PageUp:
            OnPreviousService();
            return;
        case Qt::Key_PageDown:
            OnNextService();
            return;
        case Qt::Key_Home:
            OnFirstService();
            return;
        case Qt::Key_End:
            OnLastService();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}
