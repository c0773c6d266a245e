/*
 * Lets the user put together a filter from field conditions, marked keywords and documents and,
 * where the file has them, conditions on secondary addresses. A page number means the same page in
 * the list at the left, the stack and the Go To menu, and ShowPage keeps the three in step.
 * Assemble gathers the pages into m_result and checks them; it must succeed before WriteTemplate,
 * which takes the marks from there. Running, closing and saving all rest on the changed state,
 * which SetUnchanged clears after a template was loaded or written.
 */
#include "search/FilterAssistentDialog.h"

#include "addressfile/AddressFileName.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/keywords/StichwortKatalog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "foundation/CommandAction.h"
#include "foundation/FieldDescription.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/progress/BusyState.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/commands/Editing.h"
#include "resources/commands/FilterAssistant.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Search.h"
#include "search/BedingungsSeite.h"
#include "search/FilterBedingung.h"
#include "search/FilterDateiWahl.h"
#include "search/Filterdatei.h"
#include "search/NebenSuche.h"
#include "search/SuchAusdruck.h"
#include "shell/Session.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

#include <set>

namespace {

// Number of template slots kept per address file, stored as Datei_1 to Datei_4.
constexpr int kRecentCount = 4;
// Item data holding the mark of a keyword or document: 0 unused, 1 chosen, 2 excluded.
constexpr int kMarkRole = Qt::UserRole + 1;

QIcon MarkIcon(int mark)
{
    switch (mark) {
    case 1:
        return QIcon::fromTheme(QStringLiteral("dialog-ok-apply"));
    case 2:
        return QIcon::fromTheme(QStringLiteral("dialog-cancel"));
    default: {
        // An unused entry shows no mark, in the place the mark takes.
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }
    }
}

// The entries of the file's document catalogue, when it has one.
QStringList DocumentCatalogue(const QString& addressFile)
{
    QStringList entries;
    const QString path = paths::Companion(addressFile, u"dok");
    // A missing or unreadable catalogue, or one without the expected field, gives an empty list,
    // and the page then shows its placeholder.
    if (!QFileInfo::exists(path))
        return entries;
    auto opened = dbase::Table::Open(NativePath(path));
    if (!opened)
        return entries;
    dbase::Table& table = **opened;
    const auto field = table.FieldIndex("DOKUMENT");
    if (!field)
        return entries;
    const std::uint32_t count = table.RecCount();
    // Record numbers start at 1. A record that cannot be reached is skipped like a deleted one, so
    // the rest of the catalogue still appears.
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        if (table.Go(recNo) || table.Record().Deleted())
            continue;
        // Character 31 is removed before the trailing blanks, so blanks that stood in front of one
        // at the end are cut as well.
        QString entry = cp1252::Decode(table.Record().Text(*field)).remove(QChar(char16_t(31)));
        while (entry.endsWith(u' '))
            entry.chop(1);
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}

QListWidget* MarkList(const QStringList& entries)
{
    auto* list = new QListWidget;
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(MarkIcon(0), entry, list);
        item->setData(kMarkRole, 0);
    }
    // The placeholder has no flags and no mark data. SetMark and the commands test the enabled
    // flag and so pass it by, and Marked reads its missing mark as 0.
    if (entries.isEmpty()) {
        auto* item = new QListWidgetItem(text::NoEntriesFound, list);
        item->setFlags(Qt::NoItemFlags);
    }
    return list;
}

// Collects chosen and excluded entries in list order, which is the form JoinEntries takes; unused
// ones are left out.
std::vector<Eintrag> Marked(const QListWidget& list)
{
    std::vector<Eintrag> entries;
    for (int row = 0; row < list.count(); ++row) {
        const int mark = list.item(row)->data(kMarkRole).toInt();
        if (mark == 1 || mark == 2)
            entries.push_back({.text = list.item(row)->text(), .mark = mark});
    }
    return entries;
}

// One opener shared by all dialogs, created on first use. It has to be set before a dialog is
// constructed, because the constructor adds the options menu only when it finds one.
std::function<void(QWidget*)>& OptionsOpener()
{
    static std::function<void(QWidget*)> opener;
    return opener;
}

} // namespace

void FilterAssistentDialog::SetOptionsOpener(std::function<void(QWidget*)> opener)
{
    OptionsOpener() = std::move(opener);
}

FilterAssistentDialog::FilterAssistentDialog(FensterDoc& doc, QWidget* parent)
    : LDialog(parent)
    , m_doc(doc)
{
    setWindowTitle(text::AssistantTitle);
    setSizeGripEnabled(true);
    resize(760, 540);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Menu and tool bar.
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    auto* toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(22, 22));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout->addWidget(toolBar);
    // For commands whose handler belongs to the dialog. Cut, copy, paste and undo are made without
    // it and connected further down, once the pages with their editors exist.
    const auto action = [this](const Command& command, auto handler) {
        QAction* made = MakeAction(command, this);
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    QAction* run = action(command::RunFilter, [this] { accept(); });
    QAction* close = action(command::CloseAssistant, [this] { OnClose(); });
    QAction* open = action(command::OpenTemplate, [this] { OnOpen(); });
    m_save = action(command::SaveTemplate, [this] { OnSave(); });
    QAction* saveAs = action(command::SaveTemplateAs, [this] { OnSaveAs(); });
    m_add = action(command::AddCondition, [this] { OnAddCondition(); });
    QAction* joinAnd = action(command::JoinAnd, [this] { InsertText(QStringLiteral(".AND.")); });
    QAction* joinOr = action(command::JoinOr, [this] { InsertText(QStringLiteral(".OR.")); });
    m_not = action(command::JoinNot, [this] { OnNot(); });
    // The handler reads the action through the member when it fires, by which time the member is
    // set. The flag is passed on with conditions added from then on; text already in an editor is
    // left alone.
    m_matchCaseAction =
        action(command::FilterMatchCase, [this] { m_matchCase = m_matchCaseAction->isChecked(); });
    m_matchCaseAction->setCheckable(true);
    // The editing commands of the two expression editors, in the words every window uses.
    m_undo = MakeAction(command::Undo, this);
    QAction* cut = MakeAction(command::ListCut, this);
    QAction* copy = MakeAction(command::ListCopy, this);
    QAction* paste = MakeAction(command::ListPaste, this);
    // UpdateControls enables these only on the two pages with an expression editor. Undo is
    // handled apart, as it also needs something to undo.
    m_editorOnly = {cut, copy, paste, joinAnd, joinOr};

    m_filterMenu = menuBar->addMenu(text::MenuFilter);
    m_filterMenu->addAction(run);
    m_filterMenu->addSeparator();
    m_filterMenu->addActions({open, m_save, saveAs});
    m_filterMenu->addSeparator();
    m_filterMenu->addAction(close);
    QMenu* editing = menuBar->addMenu(text::MenuEditing);
    editing->addActions({m_undo, cut, copy, paste});
    editing->addSeparator();
    editing->addAction(m_add);
    QMenu* goTo = menuBar->addMenu(text::MenuGoTo);
    m_goToMenu = goTo;
    // The order must be that of the pages in the stack, since the position in m_goTo is the page
    // number: 0 fields, 1 keywords, 2 documents. The secondary addresses follow as 3 when they
    // exist.
    for (const Command* page : {&command::GoFields, &command::GoKeywords, &command::GoDocuments}) {
        QAction* item = MakeAction(*page, this);
        item->setCheckable(true);
        const int index = int(m_goTo.size());
        connect(item, &QAction::triggered, this, [this, index] { ShowPage(index); });
        goTo->addAction(item);
        m_goTo << item;
    }
    QMenu* join = menuBar->addMenu(text::MenuJoin);
    join->addActions({joinAnd, joinOr, m_not});
    join->addSeparator();
    join->addAction(m_matchCaseAction);
    if (OptionsOpener()) {
        QMenu* extras = menuBar->addMenu(text::MenuExtrasAssistant);
        QAction* options = action(command::FilterOptions, [this] { OptionsOpener()(this); });
        extras->addAction(options);
    }

    toolBar->addActions({close, run});
    toolBar->addSeparator();
    toolBar->addActions({open, m_save, saveAs});
    toolBar->addSeparator();
    toolBar->addActions({cut, copy, paste, m_undo});
    toolBar->addSeparator();
    toolBar->addAction(m_add);
    toolBar->addSeparator();
    toolBar->addActions({joinAnd, joinOr, m_not});
    toolBar->addSeparator();
    toolBar->addAction(m_matchCaseAction);
    // No button goes behind the tool bar's extension arrow: the window is never narrower.
    toolBar->setMinimumWidth(toolBar->sizeHint().width());

    // The pages, chosen at the left.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(body, 1);
    m_pages = new QListWidget;
    m_pages->setViewMode(QListView::IconMode);
    m_pages->setFlow(QListView::TopToBottom);
    m_pages->setMovement(QListView::Static);
    m_pages->setIconSize(QSize(32, 32));
    m_pages->setGridSize(QSize(96, 70));
    m_pages->setFixedWidth(104);
    m_pages->setSpacing(2);
    new QListWidgetItem(QIcon::fromTheme(QStringLiteral("view-list-details")), text::PageFields,
                        m_pages);
    new QListWidgetItem(QIcon::fromTheme(QStringLiteral("tag")), text::PageKeywords, m_pages);
    new QListWidgetItem(QIcon::fromTheme(QStringLiteral("x-office-document")), text::PageDocuments,
                        m_pages);
    body->addWidget(m_pages);
    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    m_caption = new QLabel;
    m_caption->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; padding: 5px 8px; border-radius: 3px; "
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2f5f98, stop:1 "
        "#7fa6d6); }"));
    right->addWidget(m_caption);
    m_stack = new QStackedWidget;
    right->addWidget(m_stack, 1);

    // Page 0: conditions on the fields of the form the user may see, and on the notes.
    std::vector<Feldzeile> rows;
    // The form can show a field in several controls; the set gives it one row. It is filled last
    // in the condition, so a hidden control does not use up the name.
    std::set<QString> listed;
    for (const FensterView::Field& field : doc.View().Fields()) {
        const QString name = field.edit->FieldName();
        const auto at = doc.Table()->FieldIndex(name);
        if (!at || !field.edit->IsVisibleInMask() || !listed.insert(name).second)
            continue;
        rows.push_back({.shown = FieldNameToGermanName(name),
                        .operand = name,
                        .field = doc.Table()->Fields()[size_t(*at)]});
    }
    // The notes are added by hand as the last row, when the table has that field.
    if (const auto notes = doc.Table()->FieldIndex(QStringLiteral("MEMO1")))
        rows.push_back({.shown = text::Notes,
                        .operand = QStringLiteral("MEMO1"),
                        .field = doc.Table()->Fields()[size_t(*notes)]});
    m_fieldsPage = new BedingungsSeite(text::FieldsHint, rows);
    m_stack->addWidget(m_fieldsPage);
    // The page is looked up when a command fires, not when it is connected, so one action serves
    // both editors. On the list pages this would yield the fields editor, but there the commands
    // are disabled.
    const auto editor = [this] {
        return m_stack->currentIndex() == Secondary ? m_secondaryPage->Editor()
                                                    : m_fieldsPage->Editor();
    };
    connect(cut, &QAction::triggered, this, [editor] { editor()->cut(); });
    connect(copy, &QAction::triggered, this, [editor] { editor()->copy(); });
    connect(paste, &QAction::triggered, this, [editor] { editor()->paste(); });
    connect(m_undo, &QAction::triggered, this, [editor] { editor()->undo(); });
    // Undo depends on the editor's state, so the controls are refreshed when that changes.
    connect(m_fieldsPage->Editor(), &QPlainTextEdit::undoAvailable, this,
            [this] { ScheduleUpdate(); });

    // Pages 1 and 2: keywords and documents to carry or to lack.
    QStringList keywords;
    if (auto catalogue = StichwortKatalog::Open(doc.Path()))
        keywords = catalogue->Entries();
    m_keywords = MarkList(keywords);
    m_documents = MarkList(DocumentCatalogue(doc.Path()));
    for (auto [list, hint] : {std::pair{m_keywords, &text::KeywordsHint},
                              std::pair{m_documents, &text::DocumentsHint}}) {
        auto* page = new QWidget;
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 6, 0, 0);
        box->addWidget(BedingungsSeite::Hint(*hint));
        box->addWidget(list, 1);
        m_stack->addWidget(page);
        QListWidget* marks = list;
        // A double click chooses an unused entry and clears a chosen or excluded one.
        connect(marks, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            SetMark(item, item->data(kMarkRole).toInt() == 0 ? 1 : 0);
        });
        // Sends the list's key presses through eventFilter, where Space and Delete set marks.
        marks->installEventFilter(this);
    }

    // Page 3: conditions on the secondary addresses, when the file has them.
    m_secondary = NebenSuche::Open(doc);
    if (m_secondary) {
        std::vector<Feldzeile> secondaryRows;
        for (const dbase::Field& field : m_secondary->schema.fields) {
            const QString name = QString::fromStdString(field.name);
            // Memo fields, the two number fields and fields the search cannot use are not offered.
            if (field.type == dbase::FieldType::Memo || name == u"NUMER" || name == u"A_NUMER" ||
                !m_secondary->Usable(name))
                continue;
            // The alias in the operand tells these fields from those of the main table: alias NEB
            // and field ORT would give NEB->ORT.
            secondaryRows.push_back(
                {.shown = FieldNameToGermanName(name),
                 .operand = m_secondary->schema.alias + QStringLiteral("->") + name,
                 .field = field});
        }
        m_secondaryPage = new BedingungsSeite(text::FieldsHint, secondaryRows);
        m_stack->addWidget(m_secondaryPage);
        new QListWidgetItem(QIcon::fromTheme(QStringLiteral("system-users")), text::PageSecondary,
                            m_pages);
        QAction* item = MakeAction(command::GoSecondary, this);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this] { ShowPage(Secondary); });
        m_goToMenu->addAction(item);
        m_goTo << item;
        connect(m_secondaryPage->Editor(), &QPlainTextEdit::undoAvailable, this,
                [this] { ScheduleUpdate(); });
    }

    // Connected after the entries are in place, so filling the list does not switch pages.
    connect(m_pages, &QListWidget::currentRowChanged, this, [this](int row) { ShowPage(row); });
    m_pages->setCurrentRow(0);
    // Called directly as well, so that caption and menu ticks are set even if the row did not
    // change and no signal came.
    ShowPage(0);
    LoadRecentTemplates();
    m_fieldsPage->setFocus();
}

// The one way to change the page, used by the list, the menu and OpenTemplate. The range test also
// catches row -1, which the list reports when it has no current entry.
void FilterAssistentDialog::ShowPage(int page)
{
    if (page < 0 || page >= m_stack->count())
        return;
    m_stack->setCurrentIndex(page);
    // Setting the row signals back into this method with the same page; the comparison then finds
    // both equal and ends the round.
    if (m_pages->currentRow() != page)
        m_pages->setCurrentRow(page);
    // Choosing the menu item of the current page flips its tick off, and this loop puts it back.
    for (int i = 0; i < m_goTo.size(); ++i)
        m_goTo[i]->setChecked(i == page);
    UpdateCaption();
    ScheduleUpdate();
}

void FilterAssistentDialog::UpdateCaption()
{
    const int page = m_stack->currentIndex();
    QString caption = m_pages->item(page)->text();
    // The template's path is shown on the fields page only.
    if (page == Fields && !m_templatePath.isEmpty())
        caption += QStringLiteral(": ") + QDir::toNativeSeparators(m_templatePath);
    m_caption->setText(caption);
}

void FilterAssistentDialog::UpdateControls()
{
    const bool idle = !BusyState::Instance().IsBusy();
    const int page = m_stack->currentIndex();
    // A current row alone is not enough: the placeholder of an empty list can never be marked.
    const auto selected = [](const QListWidget* list) {
        return list->currentItem() && (list->currentItem()->flags() & Qt::ItemIsEnabled);
    };
    // Plain saving needs a known template path; until there is one, the user has Save As.
    m_save->setEnabled(idle && !m_templatePath.isEmpty());
    const bool writing = page == Fields || page == Secondary;
    // The tests run from left to right, so the secondary page is touched only when it is the
    // current page and therefore exists.
    m_undo->setEnabled(
        idle && writing &&
        (page == Fields ? m_fieldsPage : m_secondaryPage)->Editor()->document()->isUndoAvailable());
    for (QAction* action : m_editorOnly)
        action->setEnabled(idle && writing);
    const bool markable =
        (page == Keywords && selected(m_keywords)) || (page == Documents && selected(m_documents));
    m_add->setEnabled(idle && (writing || markable));
    m_not->setEnabled(idle && (writing || markable));
}

void FilterAssistentDialog::InsertText(const QString& text)
{
    (m_stack->currentIndex() == Secondary ? m_secondaryPage : m_fieldsPage)->InsertText(text);
}

void FilterAssistentDialog::OnAddCondition()
{
    const int page = m_stack->currentIndex();
    // Read anew for each condition, so a change of the settings takes effect while the dialog is
    // open.
    const Verknuepfung joins = Verknuepfung::FromSettings();
    if (page == Fields) {
        m_fieldsPage->AddCondition(m_matchCase, joins.felder);
        return;
    }
    if (page == Secondary) {
        m_secondaryPage->AddCondition(m_matchCase, joins.nebenadressen);
        return;
    }
    QListWidget* list = page == Keywords ? m_keywords : m_documents;
    QListWidgetItem* item = list->currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // An entry already chosen is left alone, as SetMark would report a change to the filter where
    // there is none.
    if (item->data(kMarkRole).toInt() != 1)
        SetMark(item, 1);
}

// Marks are changed through here, by the user and by a loaded template, so that data, icon and
// font agree. The call counts as a change even if the mark stays the same; OpenTemplate therefore
// resets the state afterwards.
void FilterAssistentDialog::SetMark(QListWidgetItem* item, int mark)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    item->setData(kMarkRole, mark);
    item->setIcon(MarkIcon(mark));
    // Also without icons the mark shows: chosen in bold, excluded struck through.
    QFont font = item->font();
    font.setBold(mark == 1);
    font.setStrikeOut(mark == 2);
    item->setFont(font);
    m_marksChanged = true;
}

// On an editor page this writes the operator at the text; on a list page it excludes the current
// entry. It is the counterpart of OnAddCondition, which chooses the entry.
void FilterAssistentDialog::OnNot()
{
    const int page = m_stack->currentIndex();
    if (page == Fields || page == Secondary) {
        InsertText(QStringLiteral(".NOT."));
        return;
    }
    QListWidget* list = page == Keywords ? m_keywords : m_documents;
    QListWidgetItem* item = list->currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (item->data(kMarkRole).toInt() != 2)
        SetMark(item, 2);
}

bool FilterAssistentDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QListWidget*>(watched);
    // Both lists share this filter, and other watched objects and events go on to the base class.
    if (list && (list == m_keywords || list == m_documents) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QListWidgetItem* item = list->currentItem();
        if (key == Qt::Key_Space && item) {
            SetMark(item, item->data(kMarkRole).toInt() == 0 ? 1 : 0);
            // Returning true keeps the key from the list, which would otherwise handle Space
            // itself.
            return true;
        }
        // Delete marks the entry as excluded; it does not remove it from the list.
        if (key == Qt::Key_Delete && item) {
            SetMark(item, 2);
            return true;
        }
    }
    return LDialog::eventFilter(watched, event);
}

void FilterAssistentDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter adds the condition (or marks the keyword) instead of ending the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnAddCondition();
        return;
    }
    LDialog::keyPressEvent(event);
}

bool FilterAssistentDialog::IsEmpty() const
{
    // Blanks are taken out of a copy for the test alone, so an editor holding nothing but blanks
    // counts as empty and its text stays as typed. A page that does not exist is blank too.
    const auto blank = [](const BedingungsSeite* page) {
        if (!page)
            return true;
        QString text = page->Editor()->toPlainText();
        text.remove(u' ');
        return CleanExpression(text, true).isEmpty();
    };
    return blank(m_fieldsPage) && blank(m_secondaryPage) && Marked(*m_keywords).empty() &&
           Marked(*m_documents).empty();
}

// Gathers the four parts and shows the reason itself when they are empty or make no valid query.
// On failure m_result keeps its earlier value, so callers must stop on false.
bool FilterAssistentDialog::Assemble()
{
    Suchbeschreibung parts;
    parts.felder = CleanExpression(m_fieldsPage->Editor()->toPlainText(), true);
    parts.stichwoerter = JoinEntries(Marked(*m_keywords));
    parts.dokumente = JoinEntries(Marked(*m_documents));
    if (m_secondaryPage)
        parts.nebenadressen = CleanExpression(m_secondaryPage->Editor()->toPlainText(), true);
    if (parts.Empty()) {
        ShowMessageById(text::NoCriteriaDefined, Buttons::Ok, Icon::Error);
        return false;
    }
    // Built here only to see whether the parts can be turned into a query; the query itself is not
    // kept. The schema is passed when there is one, so that conditions on secondary addresses can
    // be checked against it.
    if (!DescriptionQuery(parts, Verknuepfung::FromSettings(), m_doc.Table()->Fields(),
                          m_secondary ? std::optional(m_secondary->schema) : std::nullopt)) {
        ShowMessageById(text::FilterFileInvalid, Buttons::Ok, Icon::Error);
        return false;
    }
    m_result = parts;
    return true;
}

// Typed text is tracked by the editors' own documents, marks by a flag of the dialog; SetUnchanged
// has to reset the same three sources.
bool FilterAssistentDialog::IsChanged() const
{
    return m_fieldsPage->Editor()->document()->isModified() ||
           (m_secondaryPage && m_secondaryPage->Editor()->document()->isModified()) ||
           m_marksChanged;
}

void FilterAssistentDialog::SetUnchanged()
{
    m_fieldsPage->Editor()->document()->setModified(false);
    if (m_secondaryPage)
        m_secondaryPage->Editor()->document()->setModified(false);
    m_marksChanged = false;
}

// True means the caller may go on: there was nothing to save, it was saved, or the user declined.
// False keeps the dialog open.
bool FilterAssistentDialog::AskToSave()
{
    // An empty filter raises no question even when changed, since saving would refuse it anyway.
    if (IsEmpty() || !IsChanged())
        return true;
    switch (ShowMessageById(text::SaveChanges, Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
        // Success is read from the changed state, because OnSave returns nothing. Giving up the
        // choice of a file name leaves the state changed as well and so counts as a cancel.
        OnSave();
        // A template that could not be written keeps the dialog open with its contents.
        return !IsChanged();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void FilterAssistentDialog::accept()
{
    if (BusyState::Instance().IsBusy())
        return;
    if (IsEmpty()) {
        ShowMessageById(text::NoCriteriaDefined, Buttons::Ok, Icon::Error);
        return;
    }
    // The check comes first, so the user is not asked to save a filter that cannot run. Answering
    // No still runs it, as m_result is filled by then; Cancel returns to the dialog.
    if (!Assemble() || !AskToSave())
        return;
    LDialog::accept();
}

void FilterAssistentDialog::reject()
{
    // Escape closes as the close command does: a changed filter is asked about first.
    OnClose();
}

void FilterAssistentDialog::OnClose()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The base class is called by name: the dialog's own reject leads back here and would recurse
    // without end.
    if (AskToSave())
        LDialog::reject();
}

void FilterAssistentDialog::closeEvent(QCloseEvent* event)
{
    // The window system's close is refused at first, and OnClose ends the dialog itself if the
    // user agrees. Accepting the event here would close the window whatever the answer.
    event->ignore();
    OnClose();
}

// Replaces the contents of the pages by those of the template. If the file cannot be read for this
// address file, nothing in the dialog is touched.
bool FilterAssistentDialog::OpenTemplate(const QString& path)
{
    const std::optional<Filterdatei> filter = ReadFilterFileFor(path, m_doc.Path());
    if (!filter)
        return false;
    QString fields = filter->beschreibung.felder;
    while (fields.endsWith(u' '))
        fields.chop(1);
    m_fieldsPage->Editor()->setPlainText(fields);
    if (m_secondaryPage)
        m_secondaryPage->Editor()->setPlainText(filter->beschreibung.nebenadressen.trimmed());
    for (auto [list, part] : {std::pair{m_keywords, &filter->beschreibung.stichwoerter},
                              std::pair{m_documents, &filter->beschreibung.dokumente}}) {
        // Old marks are cleared first, because the loop below sets marks only for entries the
        // template names.
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->flags() & Qt::ItemIsEnabled)
                SetMark(list->item(row), 0);
        }
        for (const Eintrag& entry : SplitEntries(*part)) {
            // MatchFixedString compares without regard to case. An entry the list does not contain
            // sets no mark.
            const auto found = list->findItems(entry.text, Qt::MatchFixedString);
            if (!found.isEmpty())
                SetMark(found.first(), entry.mark);
        }
    }
    // Has to follow the filling above, which goes through SetMark and leaves the filter looking
    // changed.
    SetUnchanged();
    // Set before the page is shown, because the caption is built from it.
    m_templatePath = path;
    ShowPage(Fields);
    UpdateCaption();
    AddRecentTemplate(path);
    return true;
}

// Precondition: Assemble has just succeeded, since the keywords and documents come from m_result.
// The expressions are read from the editors again, with another second argument to CleanExpression
// than Assemble uses.
bool FilterAssistentDialog::WriteTemplate(const QString& path)
{
    if (path.isEmpty())
        return false;
    Suchbeschreibung parts = m_result;
    parts.felder = CleanExpression(m_fieldsPage->Editor()->toPlainText(), false);
    if (m_secondaryPage)
        parts.nebenadressen = CleanExpression(m_secondaryPage->Editor()->toPlainText(), false);
    const std::optional<QByteArray> bytes =
        Filterdatei::Write(m_doc.Path(), parts, m_secondaryPage != nullptr);
    if (!bytes) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (!WriteFilterFile(path, *bytes))
        return false;
    // Reached only when the file was written. AskToSave relies on this: after any failure above,
    // the filter still counts as changed.
    SetUnchanged();
    return true;
}

void FilterAssistentDialog::OnSave()
{
    if (BusyState::Instance().IsBusy())
        return;
    // The save command is disabled without a path, but AskToSave comes here too, and a new filter
    // then needs a name first.
    if (m_templatePath.isEmpty()) {
        OnSaveAs();
        return;
    }
    if (IsEmpty()) {
        ShowMessageById(text::NoCriteriaDefined, Buttons::Ok, Icon::Error);
        return;
    }
    if (Assemble())
        WriteTemplate(m_templatePath);
}

void FilterAssistentDialog::OnSaveAs()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (IsEmpty()) {
        ShowMessageById(text::NoCriteriaDefined, Buttons::Ok, Icon::Error);
        return;
    }
    // Checked before a file name is asked for, so the user does not choose one in vain.
    if (!Assemble())
        return;
    const QString path = ChooseFilterFile(this, false, text::SaveTemplateTitle);
    // An empty path means that nothing was chosen. In that case, or with a name that fails the
    // check, nothing is written and the known template path stays.
    if (path.isEmpty() || !CheckAddressFileName(path))
        return;
    // The template saved last is the one a later save writes.
    if (WriteTemplate(path)) {
        m_templatePath = path;
        AddRecentTemplate(path);
        UpdateCaption();
    }
}

void FilterAssistentDialog::OnOpen()
{
    if (BusyState::Instance().IsBusy())
        return;
    const QString path = ChooseFilterFile(this, true, text::OpenTemplateTitle);
    if (!path.isEmpty())
        OpenTemplate(path);
}

// The address file's path is part of the section, so each file has its own list of recent
// templates.
QString FilterAssistentDialog::RecentSection() const
{
    return QStringLiteral("LastFilterFiles\\") + m_doc.Path();
}

void FilterAssistentDialog::LoadRecentTemplates()
{
    // This can run while one of these very actions is being handled, by way of OpenRecent.
    // deleteLater keeps the action, and the path its handler holds, alive until that handler has
    // returned.
    for (QAction* action : m_recentActions) {
        m_filterMenu->removeAction(action);
        action->deleteLater();
    }
    m_recentActions.clear();
    const Settings settings;
    int k = 0;
    for (int i = 1; i <= kRecentCount; ++i) {
        QString path = settings.String(RecentSection(), QStringLiteral("Datei_%1").arg(i));
        while (path.endsWith(u' '))
            path.chop(1);
        if (path.isEmpty())
            continue;
        // The separator is made with the first entry, so an empty list leaves none behind. It is
        // kept among the actions to be removed with them next time.
        if (k == 0)
            m_recentActions << m_filterMenu->addSeparator();
        // Counts the entries shown, not the slots: with Datei_1 empty and Datei_2 filled, the
        // latter appears as number 1.
        ++k;
        QAction* entry = m_filterMenu->addAction(QStringLiteral("&%1 %2").arg(k).arg(path));
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecent(path); });
        m_recentActions << entry;
    }
}

// Puts the path first and moves the others down. With A, B, C, D stored, adding C gives C, A, B,
// D, while adding E gives E, A, B, C and drops D.
void FilterAssistentDialog::AddRecentTemplate(const QString& path)
{
    if (path.isEmpty())
        return;
    Settings settings;
    QStringList recent{path};
    for (int i = 1; i <= kRecentCount && recent.size() < kRecentCount; ++i) {
        QString entry = settings.String(RecentSection(), QStringLiteral("Datei_%1").arg(i));
        while (entry.endsWith(u' '))
            entry.chop(1);
        // Paths are compared in upper case, so the same file in another spelling of case is not
        // listed twice.
        if (!entry.isEmpty() && MakeUpperGerman(entry) != MakeUpperGerman(path))
            recent << entry;
    }
    // Writing starts after the old slots have been read, as it overwrites them. Slots beyond the
    // new list are emptied so that no old entry survives there.
    for (int i = 1; i <= kRecentCount; ++i)
        settings.SetValue(RecentSection(), QStringLiteral("Datei_%1").arg(i),
                          i <= recent.size() ? recent[i - 1] : QString());
    LoadRecentTemplates();
}

void FilterAssistentDialog::OpenRecent(const QString& path)
{
    if (QFileInfo::exists(path)) {
        OpenTemplate(path);
        return;
    }
    // A template that is gone is reported and its slot emptied. The gap may stay, because
    // LoadRecentTemplates skips empty slots and numbers the rest without a break.
    ShowMessageText(text::FileDoesNotExistColon.Str() + path, Buttons::Ok, Icon::Error);
    Settings settings;
    for (int i = 1; i <= kRecentCount; ++i) {
        const QString name = QStringLiteral("Datei_%1").arg(i);
        if (MakeUpperGerman(settings.String(RecentSection(), name).trimmed()) ==
            MakeUpperGerman(path)) {
            settings.SetValue(RecentSection(), name, QString());
            break;
        }
    }
    LoadRecentTemplates();
}
