#include "addresswindow/table/FensterTabelle.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/FieldValue.h"
#include "addressfile/FremdeAenderung.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/FeldLink.h"
#include "addresswindow/fields/FieldKeys.h"
#include "addresswindow/fields/FieldRoles.h"
#include "addresswindow/table/TabellenModell.h"
#include "foundation/ClipboardKeys.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/MenuEntry.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/grid/MarkingDelegate.h"
#include "foundation/controls/grid/RowMarks.h"
#include "foundation/dialogs/KalenderDialog.h"
#include "foundation/progress/BusyState.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Notes.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Table.h"
#include "shell/ProgramSettings.h"
#include "shell/RightRefusal.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The record clipboard's command of a key.
int RecordClipboardCommand(const QKeyEvent& event)
{
    switch (ClipboardKeyOf(event)) {
    case ClipboardKey::Cut:
        return command::CutRecord.id;
    case ClipboardKey::Copy:
        return command::CopyRecord.id;
    case ClipboardKey::Paste:
        return command::PasteRecord.id;
    case ClipboardKey::None:
        break;
    }
    return 0;
}

// The refusal of a record clipboard command whose right the user lacks, as the command itself
// gives it; none when the rights allow it.
const Text* MissingRightOf(int id)
{
    const Session& session = Session::Current();
    if (id == command::PasteRecord.id && !session.Has(Right::Add))
        return &text::NotAllowedToAdd;
    if (id == command::CutRecord.id && (!session.Has(Right::Delete) || !session.Has(Right::Export)))
        return &text::NotAllowedToCut;
    if (id == command::CopyRecord.id && !session.Has(Right::Export))
        return &text::NoRightToExport;
    return nullptr;
}

bool MayChange()
{
    return Session::Current().Has(Right::Change);
}

// Copying a cell's text, or cutting it, takes it out of the record: that needs the copy right.
bool MayCopy()
{
    return Session::Current().Has(Right::Export);
}

// The cell editor: a line for texts, numbers and dates that accepts only what the column can
// hold, a list for choice columns. It writes through the grid when the edit ends with Enter or
// Tab and stays open when the grid refuses the text.
class ZellenEditor : public MarkingDelegate
{
public:
    explicit ZellenEditor(FensterTabelle& grid)
        : MarkingDelegate(&grid)
        , m_grid(grid)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const AnsichtsSpalte* column = Column(index);
        if (!column || !m_grid.RowEditable(index.row()) || !MayChange())
            return nullptr;
        m_grid.SetEditing(true);
        m_grid.BeginCellEdit(index.row(), index.column());
        QWidget* editor = nullptr;
        if (column->kind == SpaltenArt::Auswahl) {
            auto* list = new QComboBox(parent);
            list->addItem(QString());
            list->addItems(column->choices);
            editor = list;
        } else {
            auto* line = new QLineEdit(parent);
            line->setFrame(false);
            if (column->addressNumber)
                line->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9]*")), line));
            else if (column->kind == SpaltenArt::Zahl)
                line->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9,.\\-]*")), line));
            editor = line;
        }
        editor->setProperty("row", index.row());
        editor->setProperty("column", index.column());
        editor->installEventFilter(const_cast<ZellenEditor*>(this));
        Q_UNUSED(option);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString shown = index.data(Qt::EditRole).toString();
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            const int at = list->findText(shown);
            list->setCurrentIndex(at >= 0 ? at : 0);
            QMetaObject::invokeMethod(list, &QComboBox::showPopup, Qt::QueuedConnection);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // A typed key that opened the editor replaces the text; F2 keeps it.
            if (line->text().isEmpty())
                line->setText(shown);
        }
    }

    // No focus frame around the current cell; the cell whose menu is open is outlined, black
    // outside and white inside, when it is high enough to show it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        MarkRow(painter, plain, index);
        const AnsichtsSpalte* column = Column(index);
        if (column && column->kind == SpaltenArt::Logisch && column->layout.alignment != 0)
            PaintCheckBox(painter, plain, index, column->layout.alignment);
        else
            QStyledItemDelegate::paint(painter, plain, index);
        if (index != m_grid.MenuCell() || option.rect.height() <= 5)
            return;
        painter->save();
        painter->setPen(Qt::black);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->setPen(Qt::white);
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }

    // Stored in eventFilter, where a refusal can keep the editor open.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        m_grid.SetEditing(false);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    // The editing pop-up of a text cell's line, as a field's on the form: cutting and copying
    // take the text out of the record and follow the copy right.
    static void ShowLineMenu(QLineEdit& line, const QPoint& at)
    {
        const bool selection = line.hasSelectedText();
        QMenu menu(&line);
        const auto add = [&menu, &line](const Command& command, bool enabled, auto run) {
            AddMenuEntry(menu, command, enabled, &line, run);
        };
        add(command::FieldUndo, line.isUndoAvailable(), [&line] { line.undo(); });
        menu.addSeparator();
        add(command::FieldCut, selection && MayCopy(), [&line] { line.cut(); });
        add(command::FieldCopy, selection && MayCopy(), [&line] { line.copy(); });
        add(command::FieldPaste, !QGuiApplication::clipboard()->text().isEmpty(),
            [&line] { line.paste(); });
        add(command::FieldDelete, selection, [&line] { line.del(); });
        menu.addSeparator();
        add(command::FieldSelectAll, !line.text().isEmpty(), [&line] { line.selectAll(); });
        menu.exec(at);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (!editor)
            return QStyledItemDelegate::eventFilter(object, event);
        const auto store = [&] {
            const int row = editor->property("row").toInt();
            const int column = editor->property("column").toInt();
            QString text;
            if (auto* list = qobject_cast<QComboBox*>(editor))
                text = list->currentText();
            else if (auto* line = qobject_cast<QLineEdit*>(editor))
                text = line->text();
            if (index(row, column).data(Qt::EditRole).toString() == text)
                return true;
            // A question while storing takes the focus from the editor: that is no second end
            // of the edit.
            const QScopedValueRollback asking(m_asking, true);
            return m_grid.StoreCell(row, column, text);
        };
        if (m_asking && event->type() == QEvent::FocusOut)
            return false;
        if (event->type() == QEvent::ContextMenu) {
            if (auto* line = qobject_cast<QLineEdit*>(editor)) {
                ShowLineMenu(*line, static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            {
                // Nor does the box of a refused key end it: the typed text stays open.
                const QScopedValueRollback asking(m_asking, true);
                if (RefusedCopyKey(*key))
                    return true;
            }
            if (FieldKeys::TypesNoText(*key))
                return true;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if (!store())
                    return true; // refused: the editor stays open
                emit closeEditor(editor, key->key() == Qt::Key_Tab       ? EditNextItem
                                         : key->key() == Qt::Key_Backtab ? EditPreviousItem
                                                                         : NoHint);
                return true;
            case Qt::Key_Escape:
                emit closeEditor(editor, RevertModelCache);
                return true;
            default:
                break;
            }
        } else if (event->type() == QEvent::FocusOut &&
                   !editor->isAncestorOf(QApplication::focusWidget())) {
            if (qobject_cast<QComboBox*>(editor) &&
                editor->isAncestorOf(QApplication::activePopupWidget()))
                return false;
            // Leaving for another window or user keeps a refused or cancelled text open.
            if (store())
                emit closeEditor(editor, NoHint);
            return false;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // A message is shown from within the edit.
    bool m_asking = false;

    // A check box stands where the column's alignment puts it (1 centred, 2 right).
    void PaintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index, int alignment) const
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        QStyleOptionViewItem box(cell);
        const QRect at =
            style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, widget);
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        box.rect = QStyle::alignedRect(Qt::LeftToRight,
                                       (alignment == 1 ? Qt::AlignHCenter : Qt::AlignRight) |
                                           Qt::AlignVCenter,
                                       at.size(), option.rect.adjusted(2, 0, -2, 0));
        box.state &= ~(QStyle::State_On | QStyle::State_Off);
        box.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
    }

    const AnsichtsSpalte* Column(const QModelIndex& index) const
    {
        if (m_grid.CurrentSheet() < 0)
            return nullptr;
        const auto& columns = m_grid.Sheet(m_grid.CurrentSheet()).columns;
        return index.column() < int(columns.size()) ? &columns[size_t(index.column())] : nullptr;
    }
    QModelIndex index(int row, int column) const { return m_grid.model()->index(row, column); }

    FensterTabelle& m_grid;
};

} // namespace

FensterTabelle::FensterTabelle(FensterDoc& doc)
    : LGridCtrl(nullptr)
    , m_doc(doc)
    , m_model(new TabellenModell(*doc.Table(), this))
    , m_tabs(new QTabBar)
{
    setObjectName(QStringLiteral("FensterTabelle"));
    setModel(m_model);
    setItemDelegate(new ZellenEditor(*this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A million rows with every second one marked are drawn as fast as a few.
    MarkWholeRows();
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setCornerButtonEnabled(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_model->SetLeadingZeros(ProgramSettings::Current().leadingZeros);

    // The sheets' tabs under the grid; the two share a frame that takes the form's place.
    m_box = new QWidget;
    auto* layout = new QVBoxLayout(m_box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(this, 1);
    layout->addWidget(m_tabs, 0, Qt::AlignLeft);
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (m_changingSheet || tab < 0)
            return;
        m_lastClick = {};
        if (m_editing) {
            ErrorFeedback(Refusal::NotPossible);
            m_changingSheet = true;
            m_tabs->setCurrentIndex(m_sheet);
            m_changingSheet = false;
            return;
        }
        ShowSheet(tab);
        setFocus();
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FensterTabelle::UpdateCountPane);
    // Another user wrote the file: the rows on the screen are read again as they are drawn.
    connect(m_model, &TabellenModell::StoredChanged, viewport(), qOverload<>(&QWidget::update));
    // A double click on a row's header shows that record in the form, as one on its cells does.
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int row) {
        if (BusyState::Instance().IsBusy() || row < 0 || row >= RowCount())
            return;
        m_lastClick = {};
        GoToRow(row);
        m_doc.SetTableMode(false, true);
    });
    // The row under the thumb while it is dragged.
    connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, [this](int value) {
        QToolTip::showText(
            QCursor::pos(),
            text::ScrollRow.Str() + QStringLiteral(" %1 ").arg(GroupedNumber(value + 1)), this);
    });
}

FensterTabelle::~FensterTabelle() = default;

void FensterTabelle::Release()
{
    m_model->Detach();
}

QSize FensterTabelle::minimumSizeHint() const
{
    const QSize least = LGridCtrl::minimumSizeHint();
    const int rows = horizontalHeader()->sizeHint().height() +
                     verticalHeader()->defaultSectionSize() +
                     horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
    return {least.width(), std::max(least.height(), rows)};
}

QWidget* FensterTabelle::Box() const
{
    return m_box;
}

void FensterTabelle::SetSheets(std::vector<AnsichtsBlatt> sheets)
{
    m_model->SetSheet(nullptr);
    m_sheets = std::move(sheets);
    m_sheet = -1;
    m_changingSheet = true;
    while (m_tabs->count())
        m_tabs->removeTab(0);
    for (const AnsichtsBlatt& sheet : m_sheets)
        m_tabs->addTab(sheet.format.name);
    m_changingSheet = false;
}

void FensterTabelle::KeepLayout()
{
    if (m_sheet < 0 || !LayoutChanged())
        return;
    AnsichtsBlatt& sheet = m_sheets[size_t(m_sheet)];
    for (int c = 0; c < int(sheet.columns.size()); ++c) {
        if (!isColumnHidden(c))
            sheet.columns[size_t(c)].layout.width = columnWidth(c);
    }
    if (sheet.format.titleRow)
        sheet.format.titleRowHeight = horizontalHeader()->height();
    if (sheet.format.cursorColumn)
        sheet.format.cursorColumnWidth = verticalHeader()->width();
    sheet.format.rowHeight = verticalHeader()->defaultSectionSize();
    sheet.layoutChanged = true;
    ClearLayoutChanged();
}

void FensterTabelle::ShowSheet(int sheet)
{
    if (sheet < 0 || sheet >= SheetCount())
        return;
    KeepLayout();
    const int current = m_currentRow >= 0 ? m_currentRow : m_wantedRow;
    m_sheet = sheet;
    m_model->SetSheet(&m_sheets[size_t(sheet)]);
    m_changingSheet = true;
    m_tabs->setCurrentIndex(sheet);
    m_changingSheet = false;
    ApplySheetLayout();
    if (current >= 0 && current < RowCount())
        GoToRow(current);
}

void FensterTabelle::ApplySheetLayout()
{
    const AnsichtsBlatt& sheet = m_sheets[size_t(m_sheet)];
    const TabellenFormat& format = sheet.format;
    // Every sheet keeps its first column in place while the others scroll sideways.
    SetFirstColumnLocked(true);
    SetOneRowHeight(format.equalRowHeights);
    const bool sizing = blockSignals(true);
    for (int c = 0; c < int(sheet.columns.size()); ++c) {
        setColumnHidden(c, sheet.columns[size_t(c)].hidden);
        setColumnWidth(c, qMax(kMinColumnWidth, sheet.columns[size_t(c)].layout.width));
    }
    blockSignals(sizing);
    // Token names as the layout stores them: the cursor column is the row heading, the title row
    // the column heading.
    verticalHeader()->setVisible(format.cursorColumn);
    if (format.cursorColumn)
        SetSideHeadingWidth(format.cursorColumnWidth);
    horizontalHeader()->setVisible(format.titleRow);
    if (format.titleRow)
        SetTopHeadingHeight(qMax(format.titleRowHeight, fontMetrics().height() + 4));
    // Rows are as high as the layout says, as in the table designer: a row raised to its font
    // here would be stored a pixel higher with the next change of the layout.
    verticalHeader()->setDefaultSectionSize(qMax(kMinRowHeight, format.rowHeight));
    ClearLayoutChanged();
}

int FensterTabelle::TabWidth() const
{
    return m_tabs->maximumWidth() >= QWIDGETSIZE_MAX ? m_tabs->width() : m_tabs->maximumWidth();
}

void FensterTabelle::SetTabWidth(int width)
{
    m_tabs->setMaximumWidth(width);
    m_tabs->setMinimumWidth(qMin(width, m_tabs->sizeHint().width()));
}

void FensterTabelle::SetRows(std::vector<std::uint32_t> recNos, int currentRow)
{
    m_currentRow = -1;
    m_wantedRow = currentRow;
    m_lastClick = {};
    m_model->SetRows(std::move(recNos));
    if (currentRow >= 0 && currentRow < RowCount())
        GoToRow(currentRow);
    UpdateCountPane();
}

int FensterTabelle::RowCount() const
{
    return m_model->Rows();
}

std::uint32_t FensterTabelle::RowNumber(int row) const
{
    return row >= 0 && row < RowCount() ? m_model->Number(row) : 0;
}

int FensterTabelle::RowOfRecord(std::uint32_t recNo) const
{
    for (int row = 0; row < RowCount(); ++row) {
        if (m_model->RecNo(row) == recNo)
            return row;
    }
    return -1;
}

void FensterTabelle::SetMarkedColour(std::vector<bool> marked)
{
    m_model->SetMarked(std::move(marked));
}

void FensterTabelle::SetLeadingZeros(bool on)
{
    m_model->SetLeadingZeros(on);
}

bool FensterTabelle::HasMarkingColour(int row) const
{
    return m_model->IsMarked(row);
}

void FensterTabelle::GoToRow(int row)
{
    if (row < 0 || row >= RowCount() || m_model->columnCount() == 0)
        return;
    const int column = qMax(0, currentIndex().column());
    const bool same = currentIndex().row() == row;
    setCurrentIndex(m_model->index(row, column));
    // The row gone to is the one marked, whatever keys are held: the record keys (Ctrl+Page
    // Down, Ctrl+End) would otherwise add each row passed to the marked ones.
    selectionModel()->select(m_model->index(row, column),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(m_model->index(row, column));
    if (same && m_currentRow != row)
        OnCurrentRowChanged(row);
}

std::vector<std::uint32_t> FensterTabelle::MarkedRecNos() const
{
    std::vector<std::uint32_t> recNos;
    ForEachMarkedRow([&](int row) {
        if (const std::uint32_t recNo = m_model->KnownRecNo(row))
            recNos.push_back(recNo);
        return true;
    });
    return recNos;
}

void FensterTabelle::MarkRecords(const KeptMarks& marks)
{
    std::vector<bool> rows(static_cast<size_t>(RowCount()));
    for (int row = 0; row < RowCount(); ++row)
        rows[size_t(row)] = marks.Has(m_model->RecNo(row));
    Marks()->SetRows(rows, false);
}

const AnsichtsSpalte* FensterTabelle::Column(int column) const
{
    if (m_sheet < 0 || column < 0 || column >= int(m_sheets[size_t(m_sheet)].columns.size()))
        return nullptr;
    return &m_sheets[size_t(m_sheet)].columns[size_t(column)];
}

void FensterTabelle::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    LGridCtrl::currentChanged(current, previous);
    if (!m_reverting && current.isValid() && current.row() != m_currentRow)
        OnCurrentRowChanged(current.row());
}

void FensterTabelle::OnCurrentRowChanged(int row)
{
    // Unsaved notes belong to the record shown until now; while they cannot be written there,
    // that record stays shown.
    if (!CommitNotes()) {
        if (m_currentRow >= 0 && m_currentRow < RowCount()) {
            m_reverting = true;
            selectionModel()->setCurrentIndex(
                m_model->index(m_currentRow, qMax(0, currentIndex().column())),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_reverting = false;
        }
        return;
    }
    ShowRowRecord(row);
    UpdateCountPane();
}

dbase::Error FensterTabelle::TakeRowRecord(int row)
{
    AdressTabelle& table = *m_doc.Table();
    dbase::Error error{dbase::ErrorKind::NotFound};
    // Twice at most: a record that holds another number now (the file was packed) is looked for
    // again by its number.
    for (int attempt = 0; attempt < 2 && error.kind == dbase::ErrorKind::NotFound; ++attempt) {
        if (attempt)
            m_model->Reread(row);
        if (!m_model->RecordOf(row)) {
            if (m_model->Unread(row))
                error.kind = dbase::ErrorKind::Locked;
            break;
        }
        error = table.GoToRecNoOf(m_model->RecNo(row), int(m_model->Number(row)));
    }
    return error;
}

bool FensterTabelle::OnRowRecord(int row)
{
    const dbase::Error error = TakeRowRecord(row);
    if (!error)
        return true;
    ReturnToCurrentRow();
    m_doc.ReportReadError(error);
    return false;
}

void FensterTabelle::ReturnToCurrentRow()
{
    if (m_currentRow >= 0 && m_currentRow < RowCount())
        TakeRowRecord(m_currentRow);
}

bool FensterTabelle::ShowRowRecord(int row)
{
    m_waitingRow = -1;
    AdressTabelle& table = *m_doc.Table();
    const std::uint32_t before = table.AtEnd() ? 0 : table.RecNo();
    const dbase::Error error = TakeRowRecord(row);
    if (!error) {
        m_currentRow = row;
        m_model->SetCurrentRow(row);
        // What the status bar said before it told why a row was not shown, unless something
        // else has been said since; a side bar that cannot show its share tells it anew.
        if (m_paneBefore && (m_doc.StatusText(0) == text::RecordDeletedMeanwhile.Str() ||
                             m_doc.StatusText(0) == text::RecordLockedRead.Str()))
            m_doc.SetStatusText(0, *m_paneBefore);
        m_paneBefore.reset();
        m_doc.ShowRecord(true);
        return true;
    }
    // The table stays on the record the side bars show.
    if (before)
        table.GoToRecNo(before);
    SayRowNotShown(error);
    if (error.kind == dbase::ErrorKind::NotFound)
        return false;
    m_waitingRow = row;
    QTimer::singleShot(TabellenModell::kReadAgainMs, this, [this] {
        if (m_waitingRow >= 0 && m_waitingRow == currentIndex().row() &&
            m_waitingRow != m_currentRow && !BusyState::Instance().IsBusy() && CommitNotes()) {
            ShowRowRecord(m_waitingRow);
            UpdateCountPane();
        }
    });
    return false;
}

void FensterTabelle::SayRowNotShown(const dbase::Error& error)
{
    if (!m_paneBefore)
        m_paneBefore = m_doc.StatusText(0);
    m_doc.SetStatusText(0, error.kind == dbase::ErrorKind::NotFound ? text::RecordDeletedMeanwhile
                                                                    : text::RecordLockedRead);
}

bool FensterTabelle::RowEditable(int row)
{
    // What the row shows may be older than the file: its record is read again, by its record
    // number, so that a record another user deleted a moment ago takes no typing.
    m_model->Reread(row);
    if (m_model->RecordOf(row)) {
        // The editor does not open to show what would not be stored.
        return !RefusesChange(row);
    }
    SayRowNotShown(
        dbase::Error{m_model->Unread(row) ? dbase::ErrorKind::Locked : dbase::ErrorKind::NotFound});
    ErrorFeedback(Refusal::NotPossible);
    return false;
}

bool FensterTabelle::RefusesChange(int row)
{
    // The record shown is asked as the form asks it (no right to change, an unreadable memo, a
    // network drive with optimised access), said once for the record whichever view was typed
    // into first; another row only for the drive.
    if (row == m_currentRow)
        return m_doc.RefusesTyping(-1) || !MayChange();
    if (!MayChange())
        return true;
    if (!m_doc.RefusedOnNetwork())
        return false;
    ShowNetworkRefusal();
    return true;
}

void FensterTabelle::UpdateCountPane()
{
    if (m_editing) {
        m_doc.SetStatusText(3, QStringLiteral(" "));
        return;
    }
    const int marked = qMax(1, GetSelectedRowCount());
    m_doc.SetStatusText(3, u' ' + GroupedNumber(marked) + u':' + GroupedNumber(RowCount()));
}

bool FensterTabelle::CommitNotes()
{
    // A side bar's edit (the notes) made the shown record an edited one: it is saved as the form
    // saves, into the record it was made on, before another is shown. False while it could not
    // be, and that record stays shown.
    if (m_doc.EditState() != FensterDoc::State::Edit)
        return true;
    return m_doc.QuerySaveRecord();
}

bool FensterTabelle::WriteBackRecord()
{
    if (!MayChange())
        return true;
    dbase::Error index;
    const dbase::Error error = m_doc.Table()->UpdateRecord(Session::Current().UserName(), &index);
    if (error) {
        // A typed text stays in the cell's editor; a value chosen otherwise is simply chosen
        // again.
        RecordWriteFailure failure{.path = m_doc.Table()->Path()};
        if (m_editing)
            failure.kept = text::CellInputKept, failure.then = text::CellSaveAgain;
        ReportWriteError(error, failure);
        return false;
    }
    ReportIndexUnwritten(index, m_doc.Table()->Table());
    return true;
}

void FensterTabelle::BeginCellEdit(int row, int column)
{
    const AnsichtsSpalte* shown = Column(column);
    const int field = shown ? shown->FirstField() : -1;
    m_began = Began{row, field, field >= 0 ? ShownBytes(row, field) : std::nullopt};
}

std::optional<std::string> FensterTabelle::ShownBytes(int row, int field) const
{
    const std::string* record = m_model->RecordOf(row);
    if (!record || field < 0)
        return std::nullopt;
    const dbase::Field& definition = m_doc.Table()->Fields()[size_t(field)];
    return record->substr(size_t(definition.offset), size_t(definition.length));
}

bool FensterTabelle::WriteField(int row, int field, const std::string& bytes)
{
    std::optional<std::string> began = m_began && m_began->row == row && m_began->field == field
                                           ? m_began->bytes
                                           : ShownBytes(row, field);
    if (!OnRowRecord(row))
        return false;
    AdressTabelle& table = *m_doc.Table();
    const std::uint32_t recNo = table.RecNo();
    const int number = table.CurrentNumber();
    for (;;) {
        if (const dbase::Error lock = table.Table().LockRecord(recNo)) {
            ReturnToCurrentRow();
            ShowMessageById(lock.kind == dbase::ErrorKind::Locked ? text::RecordLockedForChange
                                                                  : text::RecordLockFailed);
            return false;
        }
        // Read again under the lock: a value another user stored since it was shown is not
        // written over unasked, and a record deleted (or deleted and taken by a new record)
        // meanwhile is not written at all.
        const dbase::Error read = table.Table().Go(recNo);
        if (read || table.Table().Record().Deleted() || table.CurrentNumber() != number) {
            table.Table().UnlockRecord(recNo);
            m_model->Reread(row);
            ReturnToCurrentRow();
            ShowMessageById(read ? text::RecordLockedRead : text::RecordDeletedMeanwhile);
            return false;
        }
        if (!began || table.Record().Bytes(field) == *began)
            break;
        began = std::string(table.Record().Bytes(field));
        table.Table().UnlockRecord(recNo);
        // The question names the field; the cell is the only one this user changed.
        FremdeAenderung change{{field}, {}};
        if (bytes != *began)
            change.both = {field};
        const QString name =
            FieldNameToGermanName(QString::fromStdString(table.Fields()[size_t(field)].name));
        const Answer answer = ShowMessageText(change.Question([&](int) { return name; }),
                                              Buttons::YesNoCancel, Icon::Warning, Answer::Cancel);
        if (answer == Answer::Yes)
            continue;
        if (answer == Answer::No) {
            // The other user's value is shown; the edit is over.
            m_model->Reread(row);
            ShowCurrentRowAgain(row);
            return true;
        }
        ReturnToCurrentRow();
        return false;
    }
    bool written = false;
    const bool memo = table.Fields()[size_t(field)].type == dbase::FieldType::Memo;
    if (!(memo ? table.Record().SetMemo(field, bytes) : table.Record().SetBytes(field, bytes)))
        written = WriteBackRecord();
    else
        ErrorFeedback(Refusal::NotPossible);
    table.Table().UnlockRecord(recNo);
    m_model->Reread(row);
    ShowCurrentRowAgain(row);
    return written;
}

void FensterTabelle::ShowCurrentRowAgain(int written)
{
    if (written != m_currentRow) {
        ReturnToCurrentRow();
        return;
    }
    if (!TakeRowRecord(written))
        m_doc.ShowRecord(true);
}

QString FensterTabelle::GetCellText(int row, int column, bool forPrint) const
{
    return m_model->Text(row, column, forPrint);
}

QString FensterTabelle::GetPrintCellText(int row, int column) const
{
    return GetCellText(row, column, true);
}

bool FensterTabelle::StoreCell(int row, int column, const QString& text)
{
    const AnsichtsSpalte* shown = Column(column);
    if (!shown || !MayChange() || !shown->Editable() || RefusesChange(row))
        return false;
    const int field = shown->FirstField();
    if (field < 0)
        return false;
    if (shown->addressNumber)
        return CheckAddressNumber(column, row, text);
    const dbase::Field& definition = m_doc.Table()->Fields()[size_t(field)];
    // What is typed is read as the form reads it; a text that does not read stores nothing.
    if (definition.type == dbase::FieldType::Date && !text.trimmed().isEmpty() &&
        !LLocale::ParseDate(text).isValid()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if ((definition.type == dbase::FieldType::Numeric ||
         definition.type == dbase::FieldType::Float) &&
        !text.trimmed().isEmpty()) {
        static const QRegularExpression number(QStringLiteral("^\\s*-?[0-9.]*,?[0-9]*\\s*$"));
        if (!number.match(text).hasMatch() ||
            !text.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
            ErrorFeedback(Refusal::NotPossible);
            return false;
        }
    }
    QString typed = text;
    if (definition.type == dbase::FieldType::Logical) {
        // The check box's own texts ("1", "0", as copied from such a cell) read as yes and no;
        // an empty text (cut) is no.
        static const QStringList yesOrNo = {
            QStringLiteral("J"), QStringLiteral("JA"),   QStringLiteral("Y"), QStringLiteral("T"),
            QStringLiteral("N"), QStringLiteral("NEIN"), QStringLiteral("F"), QString()};
        typed = text.trimmed().toUpper();
        if (typed == u'1' || typed == u'0')
            typed = typed == u'1' ? QStringLiteral("J") : QStringLiteral("N");
        if (!yesOrNo.contains(typed)) {
            ErrorFeedback(Refusal::NotPossible);
            return false;
        }
    }
    qsizetype bad = -1;
    const std::optional<std::string> bytes = FieldValue::FromTyped(definition, typed, &bad);
    if (!bytes) {
        if (bad >= 0)
            ShowMessageText(LString::Format(text::CharacterNotStorable, QString(typed[bad])),
                            Buttons::Ok, Icon::Warning);
        else
            ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    return WriteField(row, field, *bytes);
}

bool FensterTabelle::CheckAddressNumber(int column, int row, const QString& text)
{
    const AnsichtsSpalte* shown = Column(column);
    if (!shown || shown->FirstField() < 0)
        return false;
    const int field = shown->FirstField();
    AdressTabelle& table = *m_doc.Table();
    const dbase::Field& definition = table.Fields()[size_t(field)];
    const QString name = QString::fromStdString(definition.name);
    std::optional<qint64> number = CleanAddressNumber(text);
    if (number && *number > HighestAddressNumber - 1)
        number.reset();
    if (number) {
        if (!OnRowRecord(row))
            return false;
        bool taken = false;
        const dbase::Error error =
            AddressNumberTaken(table.Table(), name, *number, table.RecNo(), taken);
        ReturnToCurrentRow();
        if (error) {
            ReportCheckNotMade(text::AddressNumberNotChecked, error);
            return false;
        }
        if (taken) {
            if (ShowMessageById(text::AddressNumberInUse, Buttons::OkCancel, Icon::Question) !=
                Answer::Ok)
                return false;
            dbase::Error error;
            const std::optional<qint64> next = table.NextFieldNumber(name, error);
            if (!next) {
                // An exhausted counter stores nothing.
                ShowMessageById(error.kind == dbase::ErrorKind::Invalid
                                    ? text::AddressNumberExhausted
                                    : text::RecordLockedRead);
                return false;
            }
            number = next;
        }
    }
    std::string bytes = number ? AddressNumberText(*number, true).toStdString() : std::string();
    bytes.resize(size_t(std::max(0, definition.length)), ' ');
    return WriteField(row, field, bytes);
}

void FensterTabelle::ToggleLogical(int row, int column)
{
    const AnsichtsSpalte* shown = Column(column);
    if (!shown || shown->kind != SpaltenArt::Logisch || !shown->Editable() || RefusesChange(row))
        return;
    const std::string* record = m_model->RecordOf(row);
    if (!record)
        return;
    const dbase::Field& field = m_doc.Table()->Fields()[size_t(shown->FirstField())];
    const bool was = FieldValue::IsTrue(record->substr(size_t(field.offset), size_t(field.length)));
    WriteField(row, shown->FirstField(), was ? "N" : "Y");
}

void FensterTabelle::mousePressEvent(QMouseEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        LGridCtrl::mousePressEvent(event);
        return;
    }
    CommitNotes();
    const QModelIndex cell = indexAt(event->position().toPoint());
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    LGridCtrl::mousePressEvent(event);
    if (!cell.isValid()) {
        m_lastClick = {};
        return;
    }
    if (event->button() != Qt::LeftButton || !plain)
        return;
    const AnsichtsSpalte* shown = Column(cell.column());
    if (!shown)
        return;
    switch (shown->kind) {
    case SpaltenArt::Logisch:
        ToggleLogical(cell.row(), cell.column());
        m_lastClick = cell;
        break;
    case SpaltenArt::Text:
    case SpaltenArt::Zahl:
    case SpaltenArt::Datum:
    case SpaltenArt::Auswahl:
        // A second, separate click on the same cell opens its editor.
        if (m_lastClick != cell) {
            m_lastClick = cell;
        } else {
            m_lastClick = {};
            if (shown->Editable())
                edit(cell);
        }
        break;
    default:
        break;
    }
}

void FensterTabelle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (BusyState::Instance().IsBusy() ||
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (!cell.isValid())
        return;
    CommitNotes();
    m_lastClick = {};
    GoToRow(cell.row());
    m_doc.SetTableMode(false, true);
}

bool FensterTabelle::event(QEvent* event)
{
    // The clipboard keys come here before the window's entries take them: the grid writes its
    // notes away first.
    if (event->type() == QEvent::ShortcutOverride &&
        RecordClipboardCommand(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return LGridCtrl::event(event);
}

void FensterTabelle::keyPressEvent(QKeyEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        LGridCtrl::keyPressEvent(event);
        return;
    }
    CommitNotes();
    m_lastClick = {};
    // In the grid the clipboard keys act on the marked records; the cells have their context
    // menu for their texts.
    if (const int id = RecordClipboardCommand(*event)) {
        if (const Text* refusal = MissingRightOf(id))
            ShowMessageById(*refusal);
        else
            CommandRouter::Instance().Trigger(id);
        return;
    }
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (state() != EditingState) {
            m_doc.SetTableMode(false, true);
            return;
        }
        break;
    case Qt::Key_Delete:
        if (!Session::Current().Has(Right::Delete)) {
            ShowMessageById(text::NotAllowedToDelete);
            return;
        }
        m_doc.OnDeleteRecord();
        return;
    case Qt::Key_Space:
        if (!modified && currentIndex().isValid() && Column(currentIndex().column()) &&
            Column(currentIndex().column())->kind == SpaltenArt::Logisch) {
            ToggleLogical(currentIndex().row(), currentIndex().column());
            return;
        }
        break;
    default:
        break;
    }
    // A typed character, or F2, opens the current cell's editor. Without a current cell it does
    // nothing; a record that takes no change (no right to change) refuses it as the form does,
    // said once for the record; in a cell that cannot be edited (several fields, the row number,
    // a protected field) it is refused.
    const bool typed = !event->text().isEmpty() && event->text()[0].isPrint() && !modified;
    if ((typed || (event->key() == Qt::Key_F2 && !modified)) &&
        (!currentIndex().isValid() || RefusesChange(currentIndex().row())))
        return;
    if (typed) {
        if (!currentIndex().isValid())
            return;
        const AnsichtsSpalte* shown = Column(currentIndex().column());
        if (!shown || !shown->Editable() || shown->kind == SpaltenArt::Logisch) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
    }
    LGridCtrl::keyPressEvent(event);
}

void FensterTabelle::contextMenuEvent(QContextMenuEvent* event)
{
    CommitNotes();
    const QModelIndex cell = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (BusyState::Instance().IsBusy() || !cell.isValid()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_lastClick = {};
    ShowCellMenu(cell, event->globalPos());
}

void FensterTabelle::ShowCellMenu(const QModelIndex& cell, const QPoint& global)
{
    const AnsichtsSpalte* shown = Column(cell.column());
    if (!shown)
        return;
    const int row = cell.row();
    if (!OnRowRecord(row))
        return;
    ReturnToCurrentRow();
    const QString textShown = GetCellText(row, cell.column(), false).trimmed();
    const bool change = MayChange() && shown->Editable();
    const bool hasField = shown->FirstField() >= 0;
    const QString clipboard = QGuiApplication::clipboard()->text();

    QMenu menu(this);
    const auto add = [&](const Command& command, bool enabled, auto action) {
        return AddMenuEntry(menu, command, enabled, this, action);
    };
    const auto copy = [this, row, cell] {
        const QString value = GetCellText(row, cell.column(), false);
        if (!MayCopy()) {
            ShowMessageById(text::NoRightToExport);
            return;
        }
        if (value.isEmpty()) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        QGuiApplication::clipboard()->setText(value);
    };
    const auto clear = [this, row, cell] { StoreCell(row, cell.column(), QString()); };
    add(command::FieldCut, change && MayCopy() && hasField && !textShown.isEmpty(), [copy, clear] {
        if (!MayCopy()) {
            ShowMessageById(text::NoRightToExport);
            return;
        }
        copy();
        clear();
    });
    add(command::FieldCopy, MayCopy() && hasField && !textShown.isEmpty(), copy);
    add(command::FieldPaste, change && hasField && !clipboard.isEmpty(), [this, row, cell] {
        QString pasted = QGuiApplication::clipboard()->text();
        pasted.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            .replace(u'\n', u' ')
            .replace(u'\t', u' ');
        if (pasted.isEmpty()) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        // Pasted text is read as typed text: a date, number or address number that does not read
        // is refused.
        StoreCell(row, cell.column(), pasted);
    });
    add(command::FieldInsertTextModule,
        change && hasField && EingabeFeld::OffersTextModules() &&
            shown->kind != SpaltenArt::Zusammengesetzt && shown->kind != SpaltenArt::Zeilennummer,
        [this, row, cell] {
            const QString chosen = EingabeFeld::PickTextModule(this);
            if (!chosen.isEmpty())
                StoreCell(row, cell.column(), chosen);
        });
    add(command::FieldSelectAll, RowCount() > 0, [this] { selectAll(); });

    const int role = shown->role;
    if (shown->kind == SpaltenArt::Datum) {
        menu.addSeparator();
        add(command::FieldCalendar, change, [this, row, cell, textShown] {
            const QRect place(viewport()->mapToGlobal(visualRect(cell).bottomLeft()), QSize(1, 1));
            KalenderDialog calendar(this, textShown, true, place);
            if (calendar.exec() != QDialog::Accepted)
                return;
            const QString chosen = LLocale::FormatDate(calendar.Date());
            if (chosen != textShown)
                StoreCell(row, cell.column(), chosen);
        });
    } else if (role >= 17 && role <= 21) {
        // Dialling and faxing are the telephony's commands: run from here they find the number in
        // the cell of the open menu (MenuCell), with the table on its record. While nothing
        // handles them, the entries stay greyed.
        menu.addSeparator();
        const bool fax = role == role::Fax;
        const Command& command = fax ? command::Fax : command::Telephone;
        const ProgramSettings& lines = ProgramSettings::Current();
        add(fax ? command::FieldSendFax : command::FieldPhone,
            !textShown.isEmpty() && (fax ? lines.faxLine == 1 : lines.telephoneLine != 0) &&
                CommandRouter::Instance().IsEnabled(command.id),
            [this, row, id = command.id] {
                if (OnRowRecord(row))
                    CommandRouter::Instance().Trigger(id);
            });
    } else if (role == role::EMail) {
        menu.addSeparator();
        add(command::FieldSendMail, FeldLink::MailTo(textShown).has_value(), [textShown] {
            if (const auto link = FeldLink::MailTo(textShown))
                QDesktopServices::openUrl(*link);
            else
                ErrorFeedback(Refusal::NotPossible);
        });
    } else if (role == role::Internet) {
        menu.addSeparator();
        add(command::FieldOpenPage, FeldLink::WebPage(textShown).has_value(), [textShown] {
            if (const auto link = FeldLink::WebPage(textShown))
                QDesktopServices::openUrl(*link);
            else
                ErrorFeedback(Refusal::NotPossible);
        });
    }
    m_menuCell = cell;
    viewport()->update(visualRect(cell));
    menu.exec(global);
    if (m_menuCell.isValid()) {
        viewport()->update(visualRect(m_menuCell));
        m_menuCell = QPersistentModelIndex();
    }
}
