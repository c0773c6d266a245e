/*
 * Shows the letters of a merge one at a time on one page and their records on the other, and runs
 * printing, saving and sending. Letters are not stored: GoTo has the merge write the template with
 * one record into m_brief, which the editor shows, so typed text is lost unless asked about
 * before. The address list's rows lead to letters through SourceRow, as sorting moves rows but not
 * letters. Whatever changes letters, template or page size must call DropCombined, and a change to
 * the list of letters needs FillList and then GoTo.
 */
#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/MarkedRecords.h"
#include "communication/EMailUebertragungDialog.h"
#include "communication/SendEMail.h"
#include "communication/SerienEMailEinstellung.h"
#include "communication/SmtpVerbindung.h"
#include "dbase/Table.h"
#include "foundation/CharacterWidths.h"
#include "foundation/CommandAction.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/filedialogs/FileDialogLook.h"
#include "foundation/printing/PrinterChoice.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LongRun.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "resources/commands/Merge.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Communication.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Letters.h"
#include "resources/texts/Merge.h"
#include "resources/texts/WordProcessor.h"
#include "shell/CMainFrame.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/formats/VorlagenRecht.h"
#include "wordprocessing/frame/TextDruck.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/links/TextLinks.h"
#include "wordprocessing/merge/BreitesteTexte.h"
#include "wordprocessing/merge/BriefeZusammenfassen.h"
#include "wordprocessing/merge/MehrfachbriefDruck.h"
#include "wordprocessing/merge/MehrfachbriefZoomBox.h"
#include "wordprocessing/merge/Nebeneinander.h"
#include "wordprocessing/merge/SerienEMail.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace {

// Where the serial e-mail keeps the widths of its attachment list's columns.
constexpr QStringView kSettingsSection = u"MehrfachBrief";
constexpr QStringView kAttachmentList = u"Zusatz";

// The roles whose fields the address list shows, in its order of columns after the e-mail.
constexpr int kSpaltenRollen[] = {1, 2, 4, 3, 15, 11, 12, 13};

// Web addresses and other links that are not local files are left out. An empty result tells
// eventFilter that the drag is not one for the attachment list.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (data)
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

// Before the letters are saved one by one under numbered names: true when none of the files is
// there yet or the user lets them be replaced. Such a file may hold a letter of another run, of
// another user, assigned to another record.
bool MayReplaceNumbered(const QStringList& names)
{
    QStringList there;
    for (const QString& name : names)
        if (QFileInfo::exists(name))
            there.append(name);
    // With nothing to replace there is no question. Otherwise the message names the folder and the
    // first file, and for several files their number; No is the preset answer.
    if (there.isEmpty())
        return true;
    const QFileInfo first(there.front());
    const QString folder = QDir::toNativeSeparators(first.absolutePath());
    return ShowMessageText(there.size() == 1
                               ? text::MergeFileThere.Str().arg(folder, first.fileName())
                               : text::MergeFilesThere.Str().arg(
                                     folder, GroupedNumber(there.size()), first.fileName()),
                           Buttons::YesNo, Icon::Warning, Answer::No) == Answer::Yes;
}

// The letters not sent, each with its reason; a long run's list stops where a message box
// would outgrow the screen and says how many more there are (eight of two lines each fit at 200 %).
QString FehlerListe(const QStringList& fehler)
{
    // With 11 failures the first eight are listed and the last line speaks of 3 more.
    constexpr qsizetype Shown = 8;
    if (fehler.size() <= Shown)
        return fehler.join(u'\n');
    return fehler.mid(0, Shown).join(u'\n') + u'\n' +
           text::MergeMoreNotSent.Str().arg(GroupedNumber(fehler.size() - Shown));
}

// The message with the notes that say something, each after one empty line.
QString MitHinweisen(const QString& meldung, std::initializer_list<QString> hinweise)
{
    // An empty note is skipped together with its blank line, so callers can pass notes without
    // testing them.
    QString text = meldung;
    for (const QString& hinweis : hinweise)
        if (!hinweis.isEmpty())
            text += QStringLiteral("\n\n") + hinweis;
    return text;
}

} // namespace

MehrfachbriefFenster::MehrfachbriefFenster(FensterDoc& doc, Mehrfachbrief::Art art)
    : m_doc(&doc)
    , m_merge(doc, art)
    , m_editor(new TextEditor(m_brief))
    , m_liste(new LListCtrl)
    , m_bar(new QListWidget)
    , m_caption(new QLabel)
    , m_pages(new QStackedWidget)
{
    // The bar on the left switches between the two pages.
    m_bar->setViewMode(QListView::IconMode);
    m_bar->setFlow(QListView::TopToBottom);
    m_bar->setMovement(QListView::Static);
    m_bar->setWrapping(false);
    m_bar->setIconSize(QSize(32, 32));
    m_bar->setSpacing(6);
    m_bar->setFixedWidth(112);
    m_bar->setWordWrap(true);
    m_bar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bar->setFrameShape(QFrame::NoFrame);
    m_bar->setBackgroundRole(QPalette::Mid);
    m_bar->setAutoFillBackground(true);
    // The order of these items must match the order in which the pages are added to m_pages below,
    // because SwitchPage uses one number as row of the bar and as index of the page.
    auto* letterItem = new QListWidgetItem(
        QIcon::fromTheme(Serial() ? QStringLiteral("mail-message")
                                  : QStringLiteral("document-edit")),
        Serial() ? text::MergePageEMail.Str() : text::MergePageLetter.Str(), m_bar);
    auto* listItem = new QListWidgetItem(QIcon::fromTheme(QStringLiteral("view-list-details")),
                                         text::MergePageAddresses, m_bar);
    for (QListWidgetItem* item : {letterItem, listItem}) {
        item->setTextAlignment(Qt::AlignHCenter);
        item->setSizeHint(QSize(104, 64));
    }
    connect(m_bar, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            SwitchPage(row);
    });

    QFont strip = m_caption->font();
    strip.setBold(true);
    m_caption->setFont(strip);
    m_caption->setContentsMargins(8, 4, 8, 4);
    m_caption->setBackgroundRole(QPalette::Dark);
    m_caption->setForegroundRole(QPalette::BrightText);
    m_caption->setAutoFillBackground(true);

    m_liste->SetZebraRows(true);
    m_liste->SetShowSelAlways(true);
    // Fitted to the first rows only, the widest texts further down are measured on their own.
    m_liste->horizontalHeader()->setResizeContentsPrecision(64);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter is there for the Delete key, which eventFilter turns into DeleteSelected.
    m_liste->installEventFilter(this);
    BuildAddressColumns();
    // Each row's source row is the index of its letter, which sorting the list keeps.
    connect(m_liste, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        const int letter = m_liste->SourceRow(index.row());
        if (letter != m_merge.Aktuell() && !MayDropTypedLetter()) {
            // The letter stays: so does the row that shows it.
            if (const int row = RowOfLetter(m_merge.Aktuell()); row >= 0)
                m_liste->SelectRow(row);
            return;
        }
        GoTo(letter);
        SwitchPage(BriefSeite);
    });
    connect(m_liste, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (m_liste->GetItemCount() == 0) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        QMenu menu(this);
        const std::vector<int> rows = m_liste->SelectedRows();
        const int selected = static_cast<int>(rows.size());
        QAction* all = MakeAction(command::TextSelectAll, &menu);
        menu.addAction(all);
        connect(all, &QAction::triggered, m_liste, &QAbstractItemView::selectAll);
        QAction* remove = MakeAction(command::DeleteLetter, &menu);
        menu.addAction(remove);
        // At least one letter has to stay: with 5 rows and all 5 selected the command is off, as
        // it is with a single letter. DeleteSelected tests the same again, since the Delete key
        // gets there without this menu.
        remove->setEnabled(m_merge.Count() > 1 && selected > 0 && selected < RowCount());
        connect(remove, &QAction::triggered, this, &MehrfachbriefFenster::DeleteSelected);
        menu.addSeparator();
        QAction* go = MakeAction(command::GoToLetterOfRow, &menu);
        menu.addAction(go);
        go->setEnabled(selected == 1);
        connect(go, &QAction::triggered, this, [this, rows] {
            const int letter = m_liste->SourceRow(rows.front());
            if (letter != m_merge.Aktuell() && !MayDropTypedLetter())
                return;
            GoTo(letter);
            SwitchPage(BriefSeite);
        });
        menu.exec(m_liste->viewport()->mapToGlobal(point));
    });

    m_pages->addWidget(BuildLetterPage());
    m_pages->addWidget(m_liste);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_caption);
    right->addWidget(m_pages, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addLayout(right, 1);

    m_editor->SetModus(TextEditor::ZoomModus::Breite);
    // The filter lets LetterKey see the editor's keys before the editor does.
    m_editor->installEventFilter(this);
    // The title marks a letter typed into, as the letter window's does.
    connect(&m_brief, &TextDokument::ModifiedChanged, this, &MehrfachbriefFenster::UpdateTitle);
    // A letter is saved under no name of its own, so only links with a whole path lead anywhere.
    connect(m_editor, &TextEditor::LinkClicked, this,
            [](const QString& target) { textlinks::Oeffnen(target, {}); });
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        QMenu menu(this);
        QAction* copy = MakeAction(command::TextCopy, &menu);
        copy->setEnabled(m_editor->TextCursor().hasSelection());
        connect(copy, &QAction::triggered, m_editor, &TextEditor::Copy);
        QAction* all = MakeAction(command::TextSelectAll, &menu);
        all->setEnabled(!m_brief.Text().isEmpty());
        connect(all, &QAction::triggered, this, &MehrfachbriefFenster::SelectAll);
        menu.addActions({copy, all});
        menu.exec(m_editor->mapToGlobal(point));
    });
    connect(m_editor, &TextEditor::ZoomChanged, this,
            [this] { MehrfachbriefZoomBox::ShowZoomOf(*this); });
    connect(m_editor, &TextEditor::CursorMoved, this, &MehrfachbriefFenster::UpdateStatusTexts);
    // Letters have no attachments, so files dropped on their text are ignored. Row -1 stands for a
    // drop beside the attachment list and appends the files.
    connect(m_editor, &TextEditor::FilesDropped, this, [this](const QStringList& files) {
        if (Serial())
            AddDroppedAttachments(files, -1);
    });
    // Comes last because it uses the items of the bar, the caption and both pages.
    SwitchPage(BriefSeite);
}

MehrfachbriefFenster::~MehrfachbriefFenster()
{
    // Widths fitted to the contents are fitted again next time; only the user's are kept.
    if (m_anlagen && (m_anlagenBreitenGegeben || m_anlagen->HoldsDraggedWidths())) {
        Settings settings;
        m_anlagen->SaveColumnWidths(settings, kSettingsSection, kAttachmentList);
    }
}

// Relies on m_anlagenPfade holding one path for each source row, in the same order, which
// FillAttachmentList sets up. The result is empty for a row that does not exist and for letters,
// which have no attachment list.
QString MehrfachbriefFenster::AttachmentAt(int row) const
{
    const int source = m_anlagen ? m_anlagen->SourceRow(row) : -1;
    return source >= 0 && source < m_anlagenPfade.size() ? m_anlagenPfade[source] : QString();
}

// For letters the page is the editor alone, and neither m_betreff nor m_anlagen is made. That is
// why the other methods test these two before they use them.
QWidget* MehrfachbriefFenster::BuildLetterPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (!Serial()) {
        layout->addWidget(m_editor, 1);
        return page;
    }
    auto* subjectRow = new QHBoxLayout;
    subjectRow->setContentsMargins(8, 6, 8, 0);
    auto* label = new QLabel(text::MergeSubjectLabel);
    m_betreff = new QLineEdit;
    label->setBuddy(m_betreff);
    connect(m_betreff, &QLineEdit::textChanged, this, [this] { DropCombined(); });
    subjectRow->addWidget(label);
    subjectRow->addWidget(m_betreff, 1);
    layout->addLayout(subjectRow);
    layout->addWidget(m_editor, 1);
    m_anlagen = new LListCtrl;
    m_anlagen->InsertColumn(0, text::ColumnFileName, Qt::AlignLeft, 200);
    m_anlagen->InsertColumn(1, text::AttachmentType, Qt::AlignLeft, 150);
    m_anlagen->InsertColumn(2, text::AttachmentCreated, Qt::AlignLeft, 100);
    m_anlagen->InsertColumn(3, text::ColumnChanged, Qt::AlignLeft, 100);
    // The widths the user gave the columns come back, in their share of the list. Until the user
    // gives some, the type and the dates show whole and the name takes the rest.
    const Settings settings;
    // The settings count columns from 1, so the keys run from ListeSpalteZusatz1 to
    // ListeSpalteZusatz4. A missing key reads as -1, and one width above 0 is enough to count the
    // widths as given by the user.
    for (int column = 1; column <= m_anlagen->ColumnCount(); ++column)
        m_anlagenBreitenGegeben =
            m_anlagenBreitenGegeben ||
            settings.Int(kSettingsSection,
                         QStringLiteral("ListeSpalte%1%2").arg(kAttachmentList).arg(column),
                         -1) > 0;
    if (m_anlagenBreitenGegeben)
        m_anlagen->RestoreColumnWidths(settings, kSettingsSection, kAttachmentList);
    else
        m_anlagen->FitColumnsToWidth({1, 2, 3}, 0);
    FitAttachmentListHeight();
    m_anlagen->setToolTip(text::MergeAttachmentsLabel.Str().remove(u'&'));
    m_anlagen->setAcceptDrops(true);
    m_anlagen->viewport()->setAcceptDrops(true);
    // Drags and drops reach the viewport of an item view, whereas key presses reach the list
    // itself. eventFilter handles both, so both need the filter.
    m_anlagen->viewport()->installEventFilter(this);
    m_anlagen->installEventFilter(this);
    m_anlagen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_anlagen, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (BusyState::Instance().IsBusy()) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        // A file's own commands for the row under the mouse, else the list's.
        QMenu menu(this);
        if (const QModelIndex at = m_anlagen->indexAt(point); at.isValid()) {
            // The path is looked up once and copied into the two actions, so they do not depend on
            // the row any more.
            const QString path = AttachmentAt(at.row());
            QAction* open = MakeAction(command::OpenAttachment, &menu);
            connect(open, &QAction::triggered, this, [path] {
                if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                    ErrorFeedback(Refusal::NotPossible);
            });
            QAction* explore = MakeAction(command::ExploreAttachment, &menu);
            connect(explore, &QAction::triggered, this, [path] {
                QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
            });
            menu.addActions({open, explore});
        } else {
            QAction* all = MakeAction(command::TextSelectAll, &menu);
            all->setEnabled(m_anlagen->GetItemCount() > 0);
            connect(all, &QAction::triggered, m_anlagen, &QAbstractItemView::selectAll);
            menu.addAction(all);
            menu.addAction(CommandRouter::Instance().Action(command::NewAttachment));
        }
        menu.exec(m_anlagen->viewport()->mapToGlobal(point));
    });
    connect(m_anlagen, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        // A path that no program opens, an empty one included, gives the same refusal as in the
        // menu.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(AttachmentAt(index.row()))))
            ErrorFeedback(Refusal::NotPossible);
    });
    layout->addWidget(m_anlagen);
    return page;
}

// Column 0 holds the letter's number and column n the field m_spaltenFelder[n - 1];
// FitAddressColumns counts on that shift by one. A role for which the mask has no field gets no
// column. Without a table no role is found, so the number column stands alone and the table
// pointer is never followed.
void MehrfachbriefFenster::BuildAddressColumns()
{
    // The last field of each role that the mask's first set of roles gives it fills a column.
    std::map<int, int> feldDerRolle;
    AdressTabelle* table = m_doc ? m_doc->Table() : nullptr;
    if (table)
        for (const MaskObject& object : m_doc->Mask())
            if (object.IsFieldObject() && object.role != 0 && object.roleSet == 0)
                if (const auto index = table->FieldIndex(object.field))
                    feldDerRolle[object.role] = *index;
    QStringList titles{text::MergeColumnNumber};
    m_spaltenFelder.clear();
    m_emailSpalte = false;
    std::vector<int> rollen;
    // The e-mail goes in front of the other roles and so becomes column 1, provided the mask has a
    // field for it. m_emailSpalte tells the row source whether it is there.
    if (Serial())
        rollen.push_back(22);
    rollen.insert(rollen.end(), std::begin(kSpaltenRollen), std::end(kSpaltenRollen));
    for (const int rolle : rollen) {
        const auto it = feldDerRolle.find(rolle);
        if (it == feldDerRolle.end())
            continue;
        m_spaltenFelder.push_back(it->second);
        m_emailSpalte = m_emailSpalte || rolle == 22;
        titles << FieldNameToGermanName(
            QString::fromLatin1(table->Table().Fields()[std::size_t(it->second)].name));
    }
    for (int column = 0; column < titles.size(); ++column)
        m_liste->InsertColumn(column, titles[column]);
    m_liste->AddNumericColumn(0);
    // The row source needs to know its fields before the list starts to ask it for rows.
    m_zeilen.SetSpalten(m_spaltenFelder, m_emailSpalte);
    m_liste->SetRowSource(&m_zeilen);
}

void MehrfachbriefFenster::SwitchPage(int page)
{
    // A page already shown is left alone, focus included, so callers may ask for a page without
    // testing first.
    if (page == m_page || page < BriefSeite || page > AdressenSeite)
        return;
    m_page = page;
    m_pages->setCurrentIndex(page);
    // Selecting the row would otherwise emit currentRowChanged, whose handler calls this method
    // again.
    const QSignalBlocker quiet(m_bar);
    m_bar->setCurrentRow(page);
    m_caption->setText(m_bar->item(page)->text());
    FocusPage();
    if (CMainFrame* main = CMainFrame::Instance())
        main->RefreshMenus();
    MehrfachbriefZoomBox::ShowZoomOf(*this);
}

// For serial e-mail the subject gets the keys, but only once the window is visible; before that,
// as in the constructor, the editor takes them. MehrfachbriefDoc::Open therefore calls this again
// after the window was added.
void MehrfachbriefFenster::FocusPage()
{
    if (m_page == BriefSeite && Serial() && isVisible())
        m_betreff->setFocus();
    else if (m_page == BriefSeite)
        m_editor->setFocus();
    else
        m_liste->setFocus();
}

// Has no mark for changes, since the questions on closing use it as plain text; UpdateTitle adds
// the mark.
QString MehrfachbriefFenster::Title() const
{
    return (Serial() ? text::MergeSerialTitle.Str() : text::MergeLettersTitle.Str()) +
           QDir::toNativeSeparators(m_merge.Vorlage()) +
           QStringLiteral(" (%1)").arg(GroupedNumber(m_merge.Count()));
}

void MehrfachbriefFenster::UpdateTitle()
{
    // Qt shows its sign for unsaved changes where "[*]" stands, and setWindowModified switches it
    // on and off. The sub-window gets the same text through the signal.
    const QString title = Title() + QStringLiteral("[*]");
    setWindowTitle(title);
    setWindowModified(m_brief.IsModified());
    emit TitleChanged(title);
}

void MehrfachbriefFenster::UpdateStatusTexts()
{
    CMainFrame* main = CMainFrame::Instance();
    if (!main || BusyState::Instance().IsBusy() || !isVisible())
        return;
    // The status bar is shared by all windows of the main frame, so only the active document may
    // write to it. The cursor can also move in a window that is not in front.
    Document* active = main->ActiveDocument();
    if (!active || active->Window() != this)
        return;
    StatusPanes& status = main->Status();
    status.SetText(0, m_status0);
    // A page number of 0 or less leaves the field empty instead of showing a wrong place.
    const int page = m_editor->CurrentPage();
    status.SetText(1, page > 0 ? WithNumbers(QStringLiteral("%d/%d"), {page, m_editor->PageCount()})
                               : QString());
    status.SetText(2, text::StatusLine.Str() + GroupedNumber(m_editor->CurrentLine()));
    // Columns and letters are counted from 0 inside and shown from 1: the first of 12 letters
    // reads 1:12.
    status.SetText(3, text::StatusColumn.Str() + GroupedNumber(m_editor->CurrentColumn() + 1));
    status.SetText(4, text::MergeStatusLetter.Str() +
                          QStringLiteral("%1:%2").arg(GroupedNumber(m_merge.Aktuell() + 1),
                                                      GroupedNumber(m_merge.Count())));
}

// Reads the records into the merge and, in the same pass, notes the longest texts of each column,
// so that FitAddressColumns need not read the file again. It changes neither the list nor the
// letter shown: callers go on with FillList and GoTo when the result is Gelesen.
Mehrfachbrief::Lesung MehrfachbriefFenster::ReadRange()
{
    std::optional<RecordRange> range;
    // For "Alle" the range stays unset and SetAlle does the reading. For any other choice a range
    // that cannot be found ends here, before the merge is touched.
    if (m_bereich != Datenbereich::Alle) {
        range = RangeOf(*m_doc, m_bereich);
        if (!range)
            return Mehrfachbrief::Lesung::Unlesbar;
    }
    std::vector<std::pair<std::size_t, std::size_t>> spalten; // each column's offset and length
    if (m_doc && m_doc->Table())
        for (const int feld : m_spaltenFelder) {
            const dbase::Field& field = m_doc->Table()->Table().Fields()[std::size_t(feld)];
            spalten.emplace_back(std::size_t(field.offset), std::size_t(field.length));
        }
    // Each stored character's width in the list's font.
    BreitesteTexte breiteste(CharacterWidths{QFontMetricsF(m_liste->font())}, std::move(spalten));
    // The callbacks refer to the local breiteste, so they may be used only while SetBereich or
    // SetAlle is running.
    const Mehrfachbrief::Mitlesen mitlesen{
        .beginn = [&](std::size_t teile) { breiteste.Beginn(teile); },
        .gelesen = [&](std::size_t teil, std::uint32_t recNo,
                       std::string_view stored) { breiteste.Gelesen(teil, recNo, stored); }};
    // "Alle" walks the sort order while the records are read.
    const Mehrfachbrief::Lesung read =
        range ? (m_merge.SetBereich(*range, mitlesen) ? Mehrfachbrief::Lesung::Gelesen
                                                      : Mehrfachbrief::Lesung::Abgebrochen)
              : m_merge.SetAlle(mitlesen);
    // Taken over only after a complete reading. After a cancelled one the old letters stay, and
    // the old notes go with them.
    if (read == Mehrfachbrief::Lesung::Gelesen)
        m_laengste = breiteste.Ergebnis();
    return read;
}

// resizeColumnsToContents measures just the first rows, as set in the constructor. The records
// with the longest texts, noted by ReadRange, are then looked up among the letters and widen their
// columns where needed. A record that has left the list since then is passed over.
void MehrfachbriefFenster::FitAddressColumns()
{
    m_liste->resizeColumnsToContents();
    const int count = m_merge.Count();
    if (count == 0)
        return;
    // The rows of the longest texts noted, where they are still listed.
    std::unordered_map<std::uint32_t, int> rowOf;
    std::vector<bool> noted;
    for (const auto& longest : m_laengste)
        for (const auto& [length, recNo] : longest) {
            // Each noted record is entered with -1 for "no letter found yet". noted is indexed by
            // record number and grows to the highest one: records 3 and 70 give 71 entries, two of
            // them set.
            rowOf.emplace(recNo, -1);
            noted.resize(std::max(noted.size(), std::size_t(recNo) + 1));
            noted[recNo] = true;
        }
    // The letters are looked through in stretches side by side, each noting its letters of
    // those records in order; the first stretch with a record gives its letter.
    const std::vector<Mehrfachbrief::Empfaenger>& liste = m_merge.Liste();
    std::vector<std::vector<std::pair<std::uint32_t, int>>> found(
        nebeneinander::StreckenVon(liste.size()));
    // A stretch writes only to its own entry of found and merely reads noted and liste, so the
    // stretches need no lock. found must have its full size beforehand, since growing it here
    // would move entries in use.
    nebeneinander::Durchgehen(liste.size(), [&](std::size_t strecke, std::size_t von,
                                                std::size_t bis) {
        for (std::size_t i = von; i < bis; ++i)
            if (const std::uint32_t recNo = liste[i].recNo; recNo < noted.size() && noted[recNo])
                found[strecke].emplace_back(recNo, int(i));
    });
    // The stretches are gone through in order and a row once set is kept, so a record with several
    // letters is represented by its first one.
    for (const auto& letters : found)
        for (const auto& [recNo, i] : letters)
            if (int& row = rowOf[recNo]; row < 0)
                row = i;
    const auto fit = [this](int column, int letter) {
        if (letter < 0)
            return;
        // The letter's index is turned into the row where it stands now, as the list may be
        // sorted. A column only gets wider here, never narrower than the first fit made it.
        const QModelIndex cell = m_liste->model()->index(RowOfLetter(letter), column);
        m_liste->setColumnWidth(column, std::max(m_liste->columnWidth(column),
                                                 m_liste->sizeHintForIndex(cell).width() + 1));
    };
    // The last letter's number is the widest.
    fit(0, count - 1);
    // The notes start with the first field, which is column 1 of the list, hence the 1 added.
    for (std::size_t column = 0; column < m_laengste.size(); ++column)
        for (const auto& [length, recNo] : m_laengste[column])
            fit(int(column) + 1, rowOf[recNo]);
}

// Has to follow each change to the merge's letters, and to come before GoTo, which selects the row
// of the letter among the rows the list then has.
void MehrfachbriefFenster::FillList()
{
    // The list reads the rows it shows, each time anew.
    m_zeilen.Forget();
    m_liste->SetRowSource(&m_zeilen);
    FitAddressColumns();
    UpdateTitle();
}

int MehrfachbriefFenster::RowCount() const
{
    return m_liste->GetItemCount();
}

// What is printed depends on the page in front: the address list, or the one letter shown with
// whatever was typed into it. All letters together are the business of PrintAll.
void MehrfachbriefFenster::Print(bool preview, bool withoutDialog)
{
    if (m_page == AdressenSeite) {
        const QString title = m_bar->item(AdressenSeite)->text();
        if (preview)
            m_liste->PrintPreview(title);
        else
            m_liste->Print(title, withoutDialog);
        return;
    }
    // The preview's print button prints as the tool bar's does, without asking.
    const auto print = [this](bool direct) {
        TextDruck paper(*m_editor);
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer);
        return paper.PrintOn(printer, this, direct);
    };
    if (preview) {
        TextDruck paper(*m_editor);
        paper.ShowPrintPreview(
            this, [print] { return print(true); },
            [&paper](QPrinter& printer) { paper.SetUp(printer); });
    } else {
        print(withoutDialog);
    }
}

void MehrfachbriefFenster::SelectAll()
{
    if (m_page == AdressenSeite)
        m_liste->selectAll();
    else
        m_editor->SelectAll();
}

// Turns the selected rows into letter indices; in a sorted list row 0 may well be letter 7.
std::vector<int> MehrfachbriefFenster::SelectedLetters() const
{
    std::vector<int> letters;
    for (const int row : m_liste->SelectedRows())
        letters.push_back(m_liste->SourceRow(row));
    return letters;
}

int MehrfachbriefFenster::RowOfLetter(int index) const
{
    if (index < 0 || index >= m_liste->GetItemCount())
        return -1;
    // Unsorted, the rows are the letters in order.
    if (m_liste->SourceRow(index) == index)
        return index;
    for (int row = 0; row < m_liste->GetItemCount(); ++row) {
        if (m_liste->SourceRow(row) == index)
            return row;
    }
    return -1;
}

// Makes letter i anew in m_brief and thereby overwrites what was typed there, without asking.
// Where the user moves to another letter, MayDropTypedLetter has to come first. An empty merge or
// a busy program leaves all as it is.
void MehrfachbriefFenster::GoTo(int i)
{
    if (m_merge.Count() == 0 || BusyState::Instance().IsBusy())
        return;
    m_merge.SetAktuell(i);
    QString fehler;
    // Making a letter can fail without a text, and then no message appears. The view is brought up
    // to date in either case.
    if (!m_merge.MacheBrief(m_merge.Aktuell(), m_brief, fehler) && !fehler.isEmpty())
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
    m_merge.ZurueckZumAktuellen();
    // Each letter is shown from its top, where its address stands, not where the template's
    // cursor was left.
    m_editor->verticalScrollBar()->setValue(0);
    m_editor->SetTextCursor(QTextCursor(&m_editor->Aktiv()));
    // The row of the letter shown becomes the selected one, unless several are selected.
    if (const int row = RowOfLetter(m_merge.Aktuell());
        row >= 0 && m_liste->SelectedRows().size() <= 1)
        m_liste->SelectRow(row);
    UpdateStatusTexts();
}

// The steps are 0 for the first letter, 1 for the previous, 2 for the next and 3 for the last.
void MehrfachbriefFenster::Navigate(int step)
{
    const int last = m_merge.Count() - 1;
    const int now = m_merge.Aktuell();
    static const Text* const said[] = {&text::MergeFirstLetter, &text::MergePreviousLetter,
                                       &text::MergeNextLetter, &text::MergeLastLetter};
    const int target = step == 0 ? 0 : step == 1 ? now - 1 : step == 2 ? now + 1 : last;
    // With 5 letters and the last one shown, step 2 gives target 5, which is beyond index 4, and
    // nothing happens. With no letters last is -1, so target 0 is refused as well. The question
    // about typed text stands last, so it appears only when there really is a move. The same test
    // keeps step within the bounds of said.
    if (step < 0 || step > 3 || target < 0 || target > last || target == now ||
        !MayDropTypedLetter())
        return;
    m_status0 = *said[step];
    GoTo(target);
    SwitchPage(BriefSeite);
}

void MehrfachbriefFenster::SetPageSetup(const TextSeite& masse)
{
    // The merge takes the measures for letters made later and m_brief for the one shown. The
    // letter is not made anew, so text typed into it stays.
    m_merge.SetSeitenMasse(masse);
    m_brief.SetSeitenMasse(masse);
    DropCombined();
    UpdateStatusTexts();
}

// Removes the whole folder that TempFile made for the combined file, so m_kombiniert must never
// hold a path from elsewhere. The folder is worked out from the name, which is why nothing may be
// removed when the name is empty. May be called at any time, also when there is no combined file.
void MehrfachbriefFenster::DropCombined()
{
    // A combined file would send letters of records no longer listed, or an older template.
    if (!m_kombiniert.isEmpty())
        QDir(QFileInfo(m_kombiniert).absolutePath()).removeRecursively();
    m_kombiniert.clear();
}

// On the letter page the letter shown goes, on the address page the selected rows. At least one
// letter always stays, so a lone letter or a selection of all rows is refused.
void MehrfachbriefFenster::DeleteSelected()
{
    const std::vector<int> selected = SelectedLetters();
    if (m_merge.Count() < 2 ||
        (m_page == AdressenSeite && (selected.empty() || int(selected.size()) >= RowCount()))) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    if (m_page == BriefSeite) {
        m_merge.Entfernen({m_merge.Aktuell()});
    } else {
        // What stays keeps the order that the list shows.
        std::vector<int> rest;
        // If the rows show the letters 2, 0, 1 and the middle row is selected, rest becomes 2, 1:
        // letter 0 goes and the sorted order becomes the order of the letters.
        const std::vector<int> selectedRows = m_liste->SelectedRows();
        for (int row = 0; row < m_liste->GetItemCount(); ++row)
            if (std::find(selectedRows.begin(), selectedRows.end(), row) == selectedRows.end())
                rest.push_back(m_liste->SourceRow(row));
        m_merge.Behalten(rest);
    }
    DropCombined();
    FillList();
    // The letter shown may be the one deleted, so the merge is asked for its current letter and
    // that one is made.
    GoTo(m_merge.Aktuell());
}

// Returns false only when the range could not be read. With the address document gone, while a run
// is busy or after a cancelled reading it returns true and the letters stay as they were.
bool MehrfachbriefFenster::Refresh()
{
    if (!m_doc || BusyState::Instance().IsBusy())
        return true;
    // A cancelled reading leaves the letters as they were.
    const Mehrfachbrief::Lesung read = ReadRange();
    if (read != Mehrfachbrief::Lesung::Gelesen)
        return read == Mehrfachbrief::Lesung::Abgebrochen;
    DropCombined();
    FillList();
    GoTo(m_merge.Aktuell());
    return true;
}

bool MehrfachbriefFenster::SwitchTemplate(const QString& path)
{
    // As a template that cannot be read is refused.
    if (CheckFileFormat(path).format != FileFormat::Brief) {
        ShowMessageById(text::MergeNotTemplate, Buttons::Ok, Icon::Error);
        return false;
    }
    // Kept because the test for merge fields needs the new template in place: if the user then
    // declines a template without fields, the old one is set again. History, title and letter are
    // touched only after that.
    const QString old = m_merge.Vorlage();
    QString fehler;
    if (!m_merge.SetVorlage(path, fehler)) {
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
        return false;
    }
    if (m_merge.Pruefen() == platzhalter::Ergebnis::Leer &&
        ShowMessageById(text::NoMergeFields, Buttons::YesNo, Icon::Question) != Answer::Yes) {
        m_merge.SetVorlage(old, fehler);
        return false;
    }
    TextverarbeitungDoc::AddRecentFile(path);
    DropCombined();
    UpdateTitle();
    GoTo(m_merge.Aktuell());
    SwitchPage(BriefSeite);
    return true;
}

// The end of a run over all letters: it brings a letter back into view, given by its index in the
// list as it is now.
void MehrfachbriefFenster::AfterRun(int shown)
{
    GoTo(shown);
    UpdateStatusTexts();
    // The address window shows what was added to its record's documents.
    if (m_doc && m_doc->EditState() == FensterDoc::State::Browse)
        m_doc->ShowRecord(false);
}

void MehrfachbriefFenster::SetUpPrinter(QPrinter& printer) const
{
    // Without a printer the output goes to PDF, so that the pages can still be laid out.
    if (!PrinterChoice::HasPrinter())
        printer.setOutputFormat(QPrinter::PdfFormat);
    TextDruck(*m_editor).SetUp(printer);
}

void MehrfachbriefFenster::PrintAll()
{
    // Works with a document and an editor of its own and makes each letter from the template. Text
    // typed into the letter shown is therefore not in this printout, unlike in that of Print.
    MehrfachbriefDruck druck(m_merge);
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    druck.PrintOn(printer, this);
    if (!druck.Fehler().isEmpty())
        ShowMessageText(druck.Fehler(), Buttons::Ok, Icon::Error);
    GoTo(m_merge.Aktuell());
}

// Keeps a save from overwriting the template the letters are made from. A refusal has already been
// explained when this returns false.
bool MehrfachbriefFenster::MayTakeName(const QString& path) const
{
    if (!paths::SameFileOrPath(path, m_merge.Vorlage()))
        return true;
    ShowMessageById(text::LetterNameSameAsTemplate);
    return false;
}

// Keeps the full path and the format of a save that failed; a save that worked clears the path, so
// an empty path means that nothing is pending.
void MehrfachbriefFenster::NoteSave(const QString& path, int format, bool saved)
{
    m_failedSave = saved ? QString() : QFileInfo(path).absoluteFilePath();
    m_failedFormat = format;
}

bool MehrfachbriefFenster::SaveLetter(const QString& path, int format)
{
    // The tests run from left to right and the first refusal ends the save with nothing written.
    if (!MayWriteDocument(path, format) || !MayTakeName(path) || !m_saved.MaySaveOver(path, true))
        return false;
    QString fehler;
    // A format of 0 or less means that none was chosen, and the letter is written as Word.
    const bool saved =
        m_brief.Save(path, format > 0 ? format : static_cast<int>(FileFormat::Word), fehler);
    NoteSave(path, format, saved);
    if (!saved) {
        TextverarbeitungDoc::ReportSaveFailure(path, fehler);
        return false;
    }
    m_saved.Remember(path);
    // AskAboutTypedLetter reads this flag to learn whether its save worked, so it may be cleared
    // only after the file was written.
    m_brief.SetModified(false);
    return true;
}

// Tells what became of text typed into the letter shown: Nichts when there was none, Behalten when
// the letter must stay, otherwise Verworfen or Gespeichert. The caller may replace the letter in
// all cases but Behalten.
MehrfachbriefFenster::Getippt MehrfachbriefFenster::AskAboutTypedLetter()
{
    // The letter shown is made anew from the template for each record: what was typed into it
    // exists nowhere else, so it goes only when the user says so, as a single letter asks.
    if (!m_brief.IsModified() || m_merge.Count() == 0)
        return Getippt::Nichts;
    switch (ShowMessageText(Title() + u'\n' + text::SaveChanges.Str(), Buttons::YesNoCancel,
                            Icon::Question, Answer::Yes)) {
    case Answer::Cancel:
        return Getippt::Behalten;
    case Answer::No:
        return Getippt::Verworfen;
    default:
        // The command gives no result back, so the flag for changes tells it: a file dialog that
        // was cancelled or a save that failed leaves it set, and the letter stays.
        CommandRouter::Instance().Trigger(command::SaveLetterAs.id);
        return m_brief.IsModified() ? Getippt::Behalten : Getippt::Gespeichert;
    }
}

bool MehrfachbriefFenster::MayDropTypedLetter()
{
    return AskAboutTypedLetter() != Getippt::Behalten;
}

// Compares subject and attachments with those of the last sending that reached all letters. After
// such a sending the answer is false until one of them changes, for instance by one more
// attachment. With both empty there is nothing to lose, whatever was sent before.
bool MehrfachbriefFenster::HoldsUnsentMail() const
{
    const QString betreff = m_betreff ? m_betreff->text() : QString();
    if (betreff.isEmpty() && m_anlagenPfade.isEmpty())
        return false;
    return betreff != m_gesendetBetreff || m_anlagenPfade != m_gesendeteAnlagen;
}

bool MehrfachbriefFenster::MayClose()
{
    switch (AskAboutTypedLetter()) {
    case Getippt::Behalten:
        return false;
    case Getippt::Verworfen:
        return true; // the user let the window's input go with the letter
    // Both an untouched and a saved letter come here: saving the letter has not saved the subject
    // or the attachments, so these are still asked about.
    default:
        break;
    }
    // The subject and the attachments of a serial e-mail are kept nowhere else and cannot be
    // saved: until they went out, they go only when the user says so. The question names what
    // there is to lose.
    if (!HoldsUnsentMail())
        return true;
    // HoldsUnsentMail made sure that one of the two is there. Without a subject it must be the
    // attachments, with a subject and no attachments it is the subject, otherwise both are named.
    const bool subject = m_betreff && !m_betreff->text().isEmpty();
    const Text& lost = !subject                   ? text::CloseUnsentAttachments
                       : m_anlagenPfade.isEmpty() ? text::CloseUnsentSubject
                                                  : text::CloseUnsentSerialMail;
    return ShowMessageText(Title() + u'\n' + lost.Str(), Buttons::YesNo, Icon::Question,
                           Answer::No) == Answer::Yes;
}

// Writes all letters into one file. A single letter goes through SaveLetter instead, which saves
// the document shown with the text typed into it, while several letters are made anew from the
// template.
bool MehrfachbriefFenster::SaveAll(const QString& path, int format)
{
    if (!MayWriteDocument(path, format) || !MayTakeName(path))
        return false;
    if (m_merge.Count() < 2)
        return SaveLetter(path, format);
    if (!m_saved.MaySaveOver(path, true))
        return false;
    QString fehler;
    const bool gut = BriefeZusammenfassen(
        m_merge, path, format > 0 ? format : static_cast<int>(FileFormat::Word), fehler);
    NoteSave(path, format, gut);
    if (gut)
        m_saved.Remember(path);
    if (!gut && !fehler.isEmpty())
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
    // Combining went through all the letters, so the current one is made again for the view.
    GoTo(m_merge.Aktuell());
    return gut;
}

// Saves each letter to a file of its own and enters that file with the letter's record. Returns
// true only when all letters were saved and assigned; after a stop the files and entries made so
// far remain.
bool MehrfachbriefFenster::SaveAllAndAssign(const QString& path, int format)
{
    if (m_merge.Count() == 0 || BusyState::Instance().IsBusy() || !MayWriteDocument(path, format))
        return false;
    const QFileInfo chosen(path);
    const QString suffix = chosen.suffix().toLower();
    QStringList names;
    for (int i = 0; i < m_merge.Count(); ++i) {
        // A name in a folder that itself holds a dot keeps that folder whole.
        names.append(chosen.dir().filePath(chosen.completeBaseName() +
                                           QStringLiteral(" %1").arg(i + 1) +
                                           (suffix.isEmpty() ? QString() : u'.' + suffix)));
    }
    if (!MayReplaceNumbered(names))
        return false;
    const int shown = m_merge.Aktuell();
    int saved = 0;
    QString fehler;
    {
        // The inner block ends the run, and with it its progress display, before a message about a
        // failure appears.
        LongRun run({.kind = ProgressKind::Save,
                     .title = text::MergeCombineCaption,
                     .label = text::MergeCombineLabel,
                     .total = m_merge.Count(),
                     .windowFrom = 25});
        for (int i = 0; i < m_merge.Count() && fehler.isEmpty(); ++i) {
            if (!run.Step(i))
                break;
            const QString& name = names[i];
            // Each letter gets a document of its own, so the one shown in the editor is not
            // touched during the run.
            TextDokument brief;
            if (!m_merge.MacheBrief(i, brief, fehler) || !brief.Save(name, format, fehler))
                break;
            // The file is written before the record refers to it, so no record names a letter that
            // could not be saved. A letter counts only when both steps worked.
            if (!m_merge.Zuordnen(i, name))
                break;
            ++saved;
        }
    }
    m_merge.ZurueckZumAktuellen();
    if (!fehler.isEmpty())
        ShowMessageText(fehler, Buttons::Ok, Icon::Error);
    AfterRun(shown);
    return saved == m_merge.Count();
}

// Writes one letter or all of them into a new folder below the temporary one and returns the path,
// or an empty string on failure. Qt replaces the XXXXXX by characters that make the folder unique,
// so two letters from the same template do not collide. After success the caller has to see to the
// removal of the folder.
QString MehrfachbriefFenster::TempFile(const QString& name, int format, bool all)
{
    QTemporaryDir folder(TempFolder::Path() + QStringLiteral("/merge-XXXXXX"));
    if (!folder.isValid())
        return {};
    const QString path = folder.filePath(name);
    QString fehler;
    const bool gut = all ? BriefeZusammenfassen(m_merge, path, format, fehler)
                         : m_brief.Save(path, format, fehler);
    if (!gut) {
        // On this way out the QTemporaryDir still removes its folder, with whatever was written
        // into it.
        if (!fehler.isEmpty())
            ShowMessageText(fehler, Buttons::Ok, Icon::Error);
        return {};
    }
    // The mail program reads the file after the send has returned.
    folder.setAutoRemove(false);
    return path;
}

void MehrfachbriefFenster::SendLetter(bool all, bool zip)
{
    const QString name = QFileInfo(m_merge.Vorlage()).completeBaseName() + QStringLiteral(".doc");
    QString path;
    if (all && m_merge.Count() > 1) {
        // The combined file is made once and sent again until DropCombined forgets it or it has
        // disappeared from the disk. A single letter is written anew for each send, as text may
        // have been typed into it meanwhile.
        if (m_kombiniert.isEmpty() || !QFileInfo::exists(m_kombiniert))
            m_kombiniert = TempFile(name, static_cast<int>(FileFormat::Word), true);
        path = m_kombiniert;
        GoTo(m_merge.Aktuell());
    } else {
        path = TempFile(name, static_cast<int>(FileFormat::Word), false);
    }
    if (path.isEmpty())
        return;
    // A letter the mail program did not take is not left in the temporary folder, also when that
    // is known only after the wait (a combined letter taken away is made anew for the next send);
    // the messages name it by its name, not by the folder it was made in.
    SendEMail({}, {}, {}, path, zip,
              {.shown = {name}, .remove = [path] { TempFolder::RemoveMade(path); }});
}

void MehrfachbriefFenster::SetSubject(const QString& subject)
{
    if (m_betreff)
        m_betreff->setText(subject);
}

// Ignores folders, missing files and files already attached. The absolute path is kept, so a file
// given once by a relative and once by its full path counts as one.
void MehrfachbriefFenster::AddAttachment(const QString& path)
{
    if (!m_anlagen || !QFileInfo(path).isFile())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (m_anlagenPfade.contains(absolute))
        return;
    m_anlagenPfade << absolute;
    DropCombined();
    FillAttachmentList();
}

// The files go in behind the attachment they were dropped on, where row is an index into
// m_anlagenPfade and not a row of the sorted list. Row -1 appends them.
void MehrfachbriefFenster::AddDroppedAttachments(const QStringList& paths, int row)
{
    // The attachments are the first letter's, which the others share.
    if (!Serial() || m_merge.Aktuell() != 0)
        return;
    // With 3 attachments a drop on index 0 inserts at 1, and a second file of the same drop at 2,
    // so the files keep their order. A drop on index 2, the last, gives 3, which is the end.
    int at = row < 0 || row >= m_anlagenPfade.size() - 1 ? int(m_anlagenPfade.size()) : row + 1;
    bool changed = false;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString absolute = info.absoluteFilePath();
        // Looks in the list that is just growing, so a file named twice in one drop is added once.
        if (path.isEmpty() || !info.isFile() || m_anlagenPfade.contains(absolute))
            continue;
        m_anlagenPfade.insert(at++, absolute);
        changed = true;
    }
    if (changed) {
        DropCombined();
        FillAttachmentList();
    }
}

// Builds the rows anew and drops paths whose files are gone, so that source row n and
// m_anlagenPfade[n] always belong together. Has to be called after each change to the paths.
void MehrfachbriefFenster::FillAttachmentList()
{
    if (!m_anlagen)
        return;
    m_anlagen->DeleteAllItems();
    const auto when = [](const QDateTime& time) {
        return time.isValid() ? LLocale::FormatDate(time.date()) : QString();
    };
    // The date as shown would not sort by time. The key puts the year first with a fixed number of
    // digits, so later times have greater keys. Some file systems know no creation time; such
    // files get 0 and sort before the others.
    const auto key = [](const QDateTime& time) {
        return time.isValid() ? time.toString(QStringLiteral("yyyyMMddHHmmss"))
                              : QStringLiteral("0");
    };
    QStringList present;
    for (const QString& path : std::as_const(m_anlagenPfade)) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        present << path;
        // The name without its extension and the size; the type column names the kind.
        const int row = m_anlagen->AddItem({info.completeBaseName() + QStringLiteral(" (") +
                                                FormatByteSize(double(info.size()), false) + u')',
                                            FileKindName(info), when(info.birthTime()),
                                            when(info.lastModified())});
        m_anlagen->SetItemImage(row, FileKindIcon(info));
        m_anlagen->SetItemSortKey(row, 2, key(info.birthTime()));
        m_anlagen->SetItemSortKey(row, 3, key(info.lastModified()));
    }
    // Set only after the loop, which walks the old list.
    m_anlagenPfade = present;
    FitAttachmentListHeight();
}

// Example: in a window 900 high with a frame of 30 and rows of 24, most is (300 - 30) / 24 = 11,
// so 20 attachments get 11 rows and a height of 294.
void MehrfachbriefFenster::FitAttachmentListHeight()
{
    if (!m_anlagen)
        return;
    // Every attachment shows, at least three rows, and at most a third of the window's height
    // (beyond that the list scrolls).
    const int row = m_anlagen->verticalHeader()->defaultSectionSize();
    const int frame = m_anlagen->horizontalHeader()->sizeHint().height() +
                      2 * m_anlagen->frameWidth() +
                      (m_anlagen->horizontalScrollBar()->isVisible()
                           ? m_anlagen->horizontalScrollBar()->sizeHint().height()
                           : 0);
    // A low window would give 0 or less, hence the lower bound of 3; std::clamp also requires that
    // its upper limit is not below the lower one. The inner max guards against a division by a row
    // height of 0.
    const int most = std::max(3, (height() / 3 - frame) / std::max(row, 1));
    const int rows = std::clamp(m_anlagen->GetItemCount(), 3, most);
    m_anlagen->setFixedHeight(frame + rows * row);
}

void MehrfachbriefFenster::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The upper limit is a share of the window's height, so it changes with it.
    FitAttachmentListHeight();
}

// Empty unless exactly one row is selected, so a command for a single attachment never has to
// choose between several.
QString MehrfachbriefFenster::SelectedAttachment() const
{
    if (!m_anlagen || m_anlagen->SelectedRows().size() != 1)
        return {};
    return AttachmentAt(m_anlagen->SelectedRows().front());
}

void MehrfachbriefFenster::RemoveSelectedAttachments()
{
    if (!m_anlagen || m_anlagen->SelectedRows().empty() || BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // Each row names its own path, so a path that another begins with stays.
    QStringList removed;
    // The paths are collected before the first is removed: AttachmentAt counts in m_anlagenPfade,
    // and removing at once would shift the entries behind.
    for (const int row : m_anlagen->SelectedRows())
        removed << AttachmentAt(row);
    for (const QString& path : std::as_const(removed))
        m_anlagenPfade.removeOne(path);
    DropCombined();
    FillAttachmentList();
}

// The event stays ignored even when closing succeeds, because CloseFile hides the window itself
// and has it deleted later.
void MehrfachbriefFenster::closeEvent(QCloseEvent* event)
{
    // The document closes the window, or refuses while a run is busy.
    event->ignore();
    if (closing)
        closing();
}

// Returns what a key would do without doing it, and an empty function for a key that stays with
// the editor. eventFilter asks twice for one key press: first to claim the key, then to run the
// action. Only combinations with Ctrl are taken.
std::function<void()> MehrfachbriefFenster::LetterKey(const QKeyEvent& key)
{
    // Keys of the number pad carry an extra modifier; without it they count like the others.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (!(mods & Qt::ControlModifier))
        return {};
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    const auto command = [](const Command& c) {
        // Holds the id itself, not the reference c, which ends with this call.
        return [id = c.id] { CommandRouter::Instance().Trigger(id); };
    };
    switch (key.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // With one letter there is nowhere to go: the caret moves in the letter instead.
        if (shift || m_merge.Count() < 2)
            return {};
        // The numbers are the steps of Navigate: Home 0, page up 1, page down 2 and End 3. With
        // Shift the keys were left to the editor above.
        const int step = key.key() == Qt::Key_Home       ? 0
                         : key.key() == Qt::Key_PageUp   ? 1
                         : key.key() == Qt::Key_PageDown ? 2
                                                         : 3;
        return [this, step] { Navigate(step); };
    }
    case Qt::Key_A:
        // Ctrl with Alt is left alone, since AltGr arrives as this pair on some systems.
        return alt ? std::function<void()>() : [this] { SelectAll(); };
    case Qt::Key_C:
        return alt ? std::function<void()>() : [this] { m_editor->Copy(); };
    case Qt::Key_Insert:
        return [this] { m_editor->Copy(); };
    case Qt::Key_Plus:
        return command(command::ZoomIn);
    case Qt::Key_Minus:
        return command(command::ZoomOut);
    default:
        return {};
    }
}

// F6, with or without Shift, moves the keys from the subject or the attachments into the text. On
// the address page it has no meaning here and is passed on.
void MehrfachbriefFenster::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F6 && !(mods & ~Qt::ShiftModifier) && m_page == BriefSeite) {
        m_editor->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Serves three watched widgets: files dragged onto the attachment list, the letter keys in the
// editor, and Delete in the two lists. True means that the event is dealt with and does not reach
// the widget.
bool MehrfachbriefFenster::eventFilter(QObject* watched, QEvent* event)
{
    if (m_anlagen && watched == m_anlagen->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // The events for entering and moving both derive from QDropEvent, so one cast serves
            // them. They must be accepted, or Qt sends no drop.
            auto* drag = static_cast<QDropEvent*>(event);
            if (!LocalFiles(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QModelIndex at = m_anlagen->indexAt(drop->position().toPoint());
            // The row under the mouse is turned into a source row, because the attachments are
            // inserted by their place in m_anlagenPfade. A drop below the last row gives -1 and
            // appends.
            AddDroppedAttachments(LocalFiles(drop->mimeData()),
                                  at.isValid() ? m_anlagen->SourceRow(at.row()) : -1);
            drop->acceptProposedAction();
            return true;
        }
    }
    if (watched == m_editor &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const std::function<void()> action = LetterKey(*key);
        if (!action)
            return QWidget::eventFilter(watched, event);
        // Taken before any short-cut of the main frame can have it.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            action();
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (watched == m_anlagen) {
            RemoveSelectedAttachments();
            return true;
        }
        if (watched == m_liste) {
            DeleteSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Sends each letter as an e-mail, with kopien as the pattern for copies on disk, or empty for
// none. All questions come before the connection is made, so the server does not wait for an
// answer. Afterwards the counts decide the message and which letters stay in the list.
void MehrfachbriefFenster::SendSerial(const QString& kopien)
{
    if (m_merge.Count() == 0 || BusyState::Instance().IsBusy())
        return;
    // Without a server, or a sender that the desktop does not give either, the outbox
    // settings come first.
    SerienEMailEinstellung einstellung = SerienEMailEinstellung::Lesen();
    if (einstellung.server.isEmpty() || einstellung.antwortAdresse.trimmed().isEmpty()) {
        if (einstellung.server.isEmpty())
            ShowMessage({text::NoSmtpServer.id,
                         text::NoSmtpServer.Str() + u' ' + text::SmtpServerWhere.Str(), Buttons::Ok,
                         Icon::Warning});
        if (EMailUebertragungDialog(this).exec() != QDialog::Accepted)
            return;
        // The dialog stores its values in the settings, so they are read again.
        einstellung = SerienEMailEinstellung::Lesen();
    }
    if (m_brief.Text().isEmpty() &&
        ShowMessageById(text::MergeEmptyText, Buttons::OkCancel, Icon::Question) != Answer::Ok) {
        SwitchPage(BriefSeite);
        return;
    }
    if (!kopien.isEmpty()) {
        // The copies are numbered from 1, like the letters in the list, and existing files are
        // asked about once for all of them.
        QStringList names;
        for (int i = 0; i < m_merge.Count(); ++i)
            names.append(KopieName(kopien, i + 1));
        if (!MayReplaceNumbered(names))
            return;
    }
    SmtpVerbindung smtp(einstellung.server);
    // A server slow to answer keeps the window waiting up to the time-out: the cursor says so.
    bool connected = false;
    {
        // The block ends the wait cursor before a message about a failed connection is shown.
        const LWaitCursor wait;
        connected = smtp.Connect();
    }
    if (!connected) {
        ShowMessageText(smtp.LastError(), Buttons::Ok, Icon::Error);
        return;
    }
    // Said with the counts when mails went out, so that nobody takes them for protected.
    const QString klartext =
        smtp.IsEncrypted() ? QString() : text::SentUnencrypted.Str().arg(smtp.ServerName());
    SerienEMailAuftrag auftrag{.absender = einstellung.antwortAdresse.trimmed(),
                               .betreff = m_betreff ? m_betreff->text() : QString(),
                               .anlagen = m_anlagenPfade,
                               .zip = m_zip,
                               .kopien = kopien};
    const int shown = m_merge.Aktuell();
    const SerienEMailErgebnis ergebnis = SendeSerienEMail(m_merge, auftrag, smtp);
    // Comes before the messages, so the connection is not held open until the user has read them.
    smtp.Disconnect();
    // With 10 letters and 7 sent, 3 are open. Cancelled and failed letters both count as open.
    const int offen = m_merge.Count() - ergebnis.gesendet;
    // The notes follow the message each after one empty line; a note with nothing to say
    // leaves no gap. A cancelled run has no failures to list.
    const QString fehlerListe =
        ergebnis.fehler.isEmpty() ? QString() : FehlerListe(ergebnis.fehler);
    // Only a sending that reached all letters marks subject and attachments as sent. After a
    // partial one HoldsUnsentMail still protects them on closing, for they are needed for the
    // rest.
    if (offen == 0) {
        m_gesendetBetreff = auftrag.betreff;
        m_gesendeteAnlagen = auftrag.anlagen;
    }
    // Without a mail sent there is nothing to say about encryption, so only the failures are
    // listed.
    if (ergebnis.gesendet == 0) {
        ShowMessageText(MitHinweisen(text::MergeNothingSent, {fehlerListe}), Buttons::Ok,
                        Icon::Warning);
    } else if (offen == 0) {
        ShowMessageText(
            MitHinweisen(text::MergeAllSent.Str().arg(GroupedNumber(ergebnis.gesendet)).trimmed(),
                         {klartext}),
            Buttons::Ok, Icon::Information);
    } else {
        ShowMessageText(MitHinweisen(text::MergePartlySent.Str()
                                         .arg(GroupedNumber(ergebnis.gesendet))
                                         .arg(GroupedNumber(offen)),
                                     {fehlerListe, klartext}),
                        Buttons::Ok, Icon::Warning);
        // Only the letters not sent stay, so that sending again reaches just those.
        m_merge.Entfernen(ergebnis.gesendeteBriefe);
        DropCombined();
        FillList();
        SwitchPage(AdressenSeite);
    }
    // After a partial sending the letters have new indices and shown may mean another one, so the
    // first of the rest is shown. If none or all were sent, the list is unchanged and the former
    // letter comes back.
    AfterRun(offen > 0 && ergebnis.gesendet > 0 ? 0 : shown);
}
