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
#include "resources/commands/FilterAssistant.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Search.h"
#include "search/FilterBedingung.h"
#include "search/FilterDateiWahl.h"
#include "search/Filterdatei.h"
#include "search/SuchAusdruck.h"
#include "shell/Session.h"

#include <QAction>
#include <QApplication>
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
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

#include <set>

namespace {

constexpr int kRecentCount = 4;
constexpr int kMarkRole = Qt::UserRole + 1;

QLabel* HintLine(const Text& hint)
{
    auto* label = new QLabel(hint);
    label->setWordWrap(true);
    label->setMargin(6);
    label->setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(0,0,128); background: rgb(255,255,220); border: 1px solid "
        "rgb(220,220,180); border-radius: 3px; }"));
    return label;
}

QIcon MarkIcon(int mark)
{
    switch (mark) {
    case 1:
        return QIcon::fromTheme(QStringLiteral("dialog-ok-apply"));
    case 2:
        return QIcon::fromTheme(QStringLiteral("dialog-cancel"));
    default:
        return QIcon::fromTheme(QStringLiteral("checkbox"));
    }
}

// The entries of the file's document catalogue, when it has one.
QStringList DocumentCatalogue(const QString& addressFile)
{
    QStringList entries;
    const QString path = paths::Companion(addressFile, u"dok");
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
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        if (table.Go(recNo) || table.Record().Deleted())
            continue;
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
    if (entries.isEmpty()) {
        auto* item = new QListWidgetItem(text::NoEntriesFound, list);
        item->setFlags(Qt::NoItemFlags);
    }
    return list;
}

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

// Draws a condition row as two columns: the operator, then what it means.
class ConditionDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QString text = row.text;
        row.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
        const QRegularExpressionMatch match = gap.match(text);
        const QString op = match.hasMatch() ? text.left(match.capturedStart()) : QString();
        const QString meaning = match.hasMatch() ? text.mid(match.capturedEnd()) : text.trimmed();
        const QRect area = row.rect.adjusted(4, 0, -4, 0);
        const int column = row.fontMetrics.horizontalAdvance(QStringLiteral(">=")) + 14;
        painter->save();
        painter->setPen(row.palette.color(
            row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, op);
        painter->drawText(area.adjusted(column, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          meaning);
        painter->restore();
    }
};

} // namespace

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
    layout->addWidget(toolBar);
    const auto action = [this](const Command& command, auto handler) {
        QAction* made = MakeAction(command, this);
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    QAction* run = action(command::RunFilter, [this] { accept(); });
    QAction* close = action(command::CloseAssistant, [this] { reject(); });
    QAction* open = action(command::OpenTemplate, [this] { OnOpen(); });
    m_save = action(command::SaveTemplate, [this] { OnSave(); });
    QAction* saveAs = action(command::SaveTemplateAs, [this] { OnSaveAs(); });
    m_add = action(command::AddCondition, [this] { OnAddCondition(); });
    QAction* joinAnd = action(command::JoinAnd, [this] { InsertText(QStringLiteral(".AND.")); });
    QAction* joinOr = action(command::JoinOr, [this] { InsertText(QStringLiteral(".OR.")); });
    m_not = action(command::JoinNot, [this] { OnNot(); });
    m_matchCaseAction =
        action(command::FilterMatchCase, [this] { m_matchCase = m_matchCaseAction->isChecked(); });
    m_matchCaseAction->setCheckable(true);
    m_undo = new QAction(QIcon::fromTheme(QStringLiteral("edit-undo")),
                         QStringLiteral("&Rückgängig"), this);
    QAction* cut = new QAction(QIcon::fromTheme(QStringLiteral("edit-cut")),
                               QStringLiteral("&Ausschneiden"), this);
    QAction* copy = new QAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                                QStringLiteral("&Kopieren"), this);
    QAction* paste = new QAction(QIcon::fromTheme(QStringLiteral("edit-paste")),
                                 QStringLiteral("&Einfügen"), this);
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
    new QListWidgetItem(QIcon::fromTheme(QStringLiteral("view-form")), text::PageFields, m_pages);
    new QListWidgetItem(QIcon::fromTheme(QStringLiteral("tag")), text::PageKeywords, m_pages);
    new QListWidgetItem(QIcon::fromTheme(QStringLiteral("document-multiple")), text::PageDocuments,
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

    // Page 0: conditions on the fields.
    auto* fieldsPage = new QWidget;
    auto* grid = new QGridLayout(fieldsPage);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->addWidget(HintLine(text::FieldsHint), 0, 0, 1, 2);
    auto* fieldsLabel = new QLabel(text::FieldsLabel);
    auto* conditionsLabel = new QLabel(text::ConditionsLabel);
    grid->addWidget(fieldsLabel, 1, 0);
    grid->addWidget(conditionsLabel, 1, 1);
    m_fields = new QListWidget;
    m_fields->setAlternatingRowColors(true);
    fieldsLabel->setBuddy(m_fields);
    const auto& tableFields = doc.Table()->Fields();
    std::set<QString> listed;
    for (const FensterView::Field& field : doc.View().Fields()) {
        const QString name = field.edit->FieldName();
        const auto at = doc.Table()->FieldIndex(name);
        if (!at || !field.edit->IsVisibleInMask() || !listed.insert(name).second)
            continue;
        const dbase::Field& definition = tableFields[size_t(*at)];
        auto* item = new QListWidgetItem(FieldNameToDisplayName(name), m_fields);
        item->setData(Qt::UserRole, name);
        item->setToolTip(
            DescribeFieldType(char(definition.type), definition.length, definition.decimals));
    }
    auto* notes = new QListWidgetItem(text::NotesRow, m_fields);
    notes->setData(Qt::UserRole, QStringLiteral("MEMO1"));
    notes->setToolTip(QStringLiteral("Memo"));
    grid->addWidget(m_fields, 2, 0, 3, 1);
    m_conditions = new QListWidget;
    m_conditions->setItemDelegate(new ConditionDelegate(m_conditions));
    conditionsLabel->setBuddy(m_conditions);
    for (const Text& row : ConditionRows())
        m_conditions->addItem(row);
    m_conditions->setCurrentRow(int(Bedingung::Enthaelt));
    grid->addWidget(m_conditions, 2, 1);
    auto* valueLabel = new QLabel(text::ValueLabel);
    m_value = new QLineEdit;
    valueLabel->setBuddy(m_value);
    grid->addWidget(valueLabel, 3, 1);
    grid->addWidget(m_value, 4, 1);
    auto* expressionLabel = new QLabel(text::ExpressionLabel);
    m_editor = new QPlainTextEdit;
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->setTabChangesFocus(true);
    expressionLabel->setBuddy(m_editor);
    grid->addWidget(expressionLabel, 5, 0, 1, 2);
    grid->addWidget(m_editor, 6, 0, 1, 2);
    grid->setRowStretch(2, 2);
    grid->setRowStretch(6, 1);
    m_stack->addWidget(fieldsPage);
    connect(m_conditions, &QListWidget::currentRowChanged, this,
            [this](int row) { m_value->setEnabled(TakesValue(Bedingung(std::max(0, row)))); });
    connect(cut, &QAction::triggered, m_editor, &QPlainTextEdit::cut);
    connect(copy, &QAction::triggered, m_editor, &QPlainTextEdit::copy);
    connect(paste, &QAction::triggered, m_editor, &QPlainTextEdit::paste);
    connect(m_undo, &QAction::triggered, m_editor, &QPlainTextEdit::undo);
    connect(m_editor, &QPlainTextEdit::undoAvailable, this, [this] { ScheduleUpdate(); });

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
        box->addWidget(HintLine(*hint));
        box->addWidget(list, 1);
        m_stack->addWidget(page);
        QListWidget* marks = list;
        connect(marks, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            SetMark(item, item->data(kMarkRole).toInt() == 0 ? 1 : 0);
        });
        marks->installEventFilter(this);
    }

    connect(m_pages, &QListWidget::currentRowChanged, this, [this](int row) { ShowPage(row); });
    m_pages->setCurrentRow(0);
    ShowPage(0);
    LoadRecentTemplates();
    m_fields->setFocus();
    if (m_fields->count() > 0)
        m_fields->setCurrentRow(0);
}

void FilterAssistentDialog::ShowPage(int page)
{
    if (page < 0 || page >= m_stack->count())
        return;
    m_stack->setCurrentIndex(page);
    if (m_pages->currentRow() != page)
        m_pages->setCurrentRow(page);
    for (int i = 0; i < m_goTo.size(); ++i)
        m_goTo[i]->setChecked(i == page);
    UpdateCaption();
    ScheduleUpdate();
}

void FilterAssistentDialog::UpdateCaption()
{
    const int page = m_stack->currentIndex();
    QString caption = m_pages->item(page)->text();
    if (page == Fields && !m_templatePath.isEmpty())
        caption += QStringLiteral(": ") + QDir::toNativeSeparators(m_templatePath);
    m_caption->setText(caption);
}

void FilterAssistentDialog::UpdateControls()
{
    const bool idle = !BusyState::Instance().IsBusy();
    const int page = m_stack->currentIndex();
    const auto selected = [](const QListWidget* list) {
        return list->currentItem() && (list->currentItem()->flags() & Qt::ItemIsEnabled);
    };
    m_save->setEnabled(idle && !m_templatePath.isEmpty());
    m_undo->setEnabled(idle && page == Fields && m_editor->document()->isUndoAvailable());
    for (QAction* action : m_editorOnly)
        action->setEnabled(idle && page == Fields);
    const bool markable =
        (page == Keywords && selected(m_keywords)) || (page == Documents && selected(m_documents));
    m_add->setEnabled(idle && (page == Fields || markable));
    m_not->setEnabled(idle && (page == Fields || markable));
}

void FilterAssistentDialog::InsertText(const QString& text)
{
    m_editor->insertPlainText(text);
    m_editor->setFocus();
}

void FilterAssistentDialog::OnAddCondition()
{
    const int page = m_stack->currentIndex();
    if (page != Fields) {
        QListWidget* list = page == Keywords ? m_keywords : m_documents;
        QListWidgetItem* item = list->currentItem();
        if (!item || !(item->flags() & Qt::ItemIsEnabled)) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        if (item->data(kMarkRole).toInt() != 1)
            SetMark(item, 1);
        return;
    }
    const QListWidgetItem* row = m_fields->currentItem();
    if (!row) {
        ShowMessageById(text::NoFieldChosen);
        m_fields->setFocus();
        return;
    }
    // The field is named by its own name, never by the text shown for it.
    const QString name = row->data(Qt::UserRole).toString();
    const auto at = m_doc.Table()->FieldIndex(name);
    if (!at) {
        ShowMessageText(text::FieldNotInFile.Str() + name);
        return;
    }
    const dbase::Field& field = m_doc.Table()->Fields()[size_t(*at)];
    const Bedingung condition = Bedingung(std::max(0, m_conditions->currentRow()));
    const BedingungsTerm term = ConditionTerm(field, name, condition, m_value->text(), m_matchCase);
    if (term.refusal) {
        ShowMessageById(*term.refusal);
        if (term.refusal == &text::NoComparisonValue)
            m_value->setFocus();
        else
            m_conditions->setFocus();
        return;
    }
    if (term.refused) {
        m_value->setFocus();
        return;
    }
    if (term.term.isEmpty())
        return;
    InsertText(
        TermToInsert(m_editor->toPlainText(), term.term, Verknuepfung::FromSettings().felder));
}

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

void FilterAssistentDialog::OnNot()
{
    const int page = m_stack->currentIndex();
    if (page == Fields) {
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
    if (list && (list == m_keywords || list == m_documents) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QListWidgetItem* item = list->currentItem();
        if (key == Qt::Key_Space && item) {
            SetMark(item, item->data(kMarkRole).toInt() == 0 ? 1 : 0);
            return true;
        }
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
    QString fields = m_editor->toPlainText();
    fields.remove(u' ');
    return CleanExpression(fields, true).isEmpty() && Marked(*m_keywords).empty() &&
           Marked(*m_documents).empty();
}

bool FilterAssistentDialog::Assemble()
{
    Suchbeschreibung parts;
    parts.felder = CleanExpression(m_editor->toPlainText(), true);
    parts.stichwoerter = JoinEntries(Marked(*m_keywords));
    parts.dokumente = JoinEntries(Marked(*m_documents));
    if (parts.Empty()) {
        ShowMessageById(text::NoCriteriaDefined, Buttons::Ok, Icon::Error);
        return false;
    }
    if (!DescriptionQuery(parts, Verknuepfung::FromSettings(), m_doc.Table()->Fields(),
                          std::nullopt)) {
        ShowMessageById(text::FilterFileInvalid, Buttons::Ok, Icon::Error);
        return false;
    }
    m_result = parts;
    return true;
}

bool FilterAssistentDialog::IsChanged() const
{
    return m_editor->document()->isModified() || m_marksChanged;
}

void FilterAssistentDialog::SetUnchanged()
{
    m_editor->document()->setModified(false);
    m_marksChanged = false;
}

bool FilterAssistentDialog::AskToSave()
{
    if (IsEmpty() || !IsChanged())
        return true;
    switch (ShowMessageById(text::SaveChanges, Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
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
    if (!Assemble() || !AskToSave())
        return;
    LDialog::accept();
}

void FilterAssistentDialog::reject()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (!AskToSave())
        return;
    LDialog::reject();
}

bool FilterAssistentDialog::OpenTemplate(const QString& path)
{
    const std::optional<Filterdatei> filter = ReadFilterFileFor(path, m_doc.Path());
    if (!filter)
        return false;
    QString fields = filter->beschreibung.felder;
    while (fields.endsWith(u' '))
        fields.chop(1);
    m_editor->setPlainText(fields);
    for (auto [list, part] : {std::pair{m_keywords, &filter->beschreibung.stichwoerter},
                              std::pair{m_documents, &filter->beschreibung.dokumente}}) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->flags() & Qt::ItemIsEnabled)
                SetMark(list->item(row), 0);
        }
        for (const Eintrag& entry : SplitEntries(*part)) {
            const auto found = list->findItems(entry.text, Qt::MatchFixedString);
            if (!found.isEmpty())
                SetMark(found.first(), entry.mark);
        }
    }
    SetUnchanged();
    m_templatePath = path;
    ShowPage(Fields);
    UpdateCaption();
    AddRecentTemplate(path);
    return true;
}

bool FilterAssistentDialog::WriteTemplate(const QString& path)
{
    if (path.isEmpty())
        return false;
    Suchbeschreibung parts = m_result;
    parts.felder = CleanExpression(m_editor->toPlainText(), false);
    const std::optional<QByteArray> bytes = Filterdatei::Write(m_doc.Path(), parts);
    QSaveFile file(path);
    if (!bytes || !file.open(QIODevice::WriteOnly)) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (file.write(*bytes) != bytes->size() || !file.commit()) {
        ShowMessageById(text::FileWriteFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    SetUnchanged();
    return true;
}

void FilterAssistentDialog::OnSave()
{
    if (BusyState::Instance().IsBusy())
        return;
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
    if (!Assemble())
        return;
    const QString path = ChooseFilterFile(this, false, text::SaveTemplateTitle);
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

QString FilterAssistentDialog::RecentSection() const
{
    return QStringLiteral("LastFilterFiles\\") + m_doc.Path();
}

void FilterAssistentDialog::LoadRecentTemplates()
{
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
        if (k == 0)
            m_recentActions << m_filterMenu->addSeparator();
        ++k;
        QAction* entry = m_filterMenu->addAction(QStringLiteral("&%1 %2").arg(k).arg(path));
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecent(path); });
        m_recentActions << entry;
    }
}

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
        if (!entry.isEmpty() && MakeUpperGerman(entry) != MakeUpperGerman(path))
            recent << entry;
    }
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
