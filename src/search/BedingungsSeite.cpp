/*
 * Builds the page in one grid and turns the user's choices into terms of a filter expression. The
 * constructor fills both lists, and from then on the row numbers tie things together: a row of the
 * field list is an index into m_rows, a row of the condition list is a Bedingung value.
 * AddCondition reads the chosen rows and the value, has ConditionTerm make the term, and passes
 * the result to InsertText, which writes it at the caret. ConditionDelegate only changes how a
 * condition row is painted.
 */
#include "search/BedingungsSeite.h"

#include "foundation/FieldDescription.h"
#include "foundation/Messages.h"
#include "resources/texts/Search.h"
#include "search/FilterBedingung.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyledItemDelegate>

namespace {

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
        // The style paints the row without its text, so background and selection come from it and
        // the text is not drawn twice.
        row.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
        static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
        const QRegularExpressionMatch match = gap.match(text);
        // The first run of two or more blanks separates the columns: "=  gleich" gives "=" and
        // "gleich". A row without such a gap has no operator and appears whole in the second
        // column.
        const QString op = match.hasMatch() ? text.left(match.capturedStart()) : QString();
        const QString meaning = match.hasMatch() ? text.mid(match.capturedEnd()) : text.trimmed();
        const QRect area = row.rect.adjusted(4, 0, -4, 0);
        // The second column starts at the width of ">=" plus 14 pixels in each row, so that the
        // meanings line up.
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

// The label is returned without a parent; the constructor's grid takes it over when it is added.
QLabel* BedingungsSeite::Hint(const Text& hint)
{
    auto* label = new QLabel(hint);
    label->setWordWrap(true);
    label->setMargin(6);
    label->setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(0,0,128); background: rgb(255,255,220); border: 1px solid "
        "rgb(220,220,180); border-radius: 3px; }"));
    return label;
}

BedingungsSeite::BedingungsSeite(const Text& hint, const std::vector<Feldzeile>& rows,
                                 QWidget* parent)
    : QWidget(parent)
    , m_rows(rows)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->addWidget(Hint(hint), 0, 0, 1, 2);
    auto* fieldsLabel = new QLabel(text::FieldsLabel);
    auto* conditionsLabel = new QLabel(text::ConditionsLabel);
    grid->addWidget(fieldsLabel, 1, 0);
    grid->addWidget(conditionsLabel, 1, 1);
    m_fields = new QListWidget;
    m_fields->setAlternatingRowColors(true);
    fieldsLabel->setBuddy(m_fields);
    for (const Feldzeile& row : m_rows) {
        auto* item = new QListWidgetItem(row.shown, m_fields);
        item->setToolTip(
            row.field.type == dbase::FieldType::Memo
                ? QStringLiteral("Memo")
                : DescribeFieldType(char(row.field.type), row.field.length, row.field.decimals));
    }
    // With a field chosen from the start, AddCondition works without a click in the list; an empty
    // list keeps row -1.
    if (!m_rows.empty())
        m_fields->setCurrentRow(0);
    grid->addWidget(m_fields, 2, 0, 3, 1);
    m_conditions = new QListWidget;
    m_conditions->setItemDelegate(new ConditionDelegate(m_conditions));
    conditionsLabel->setBuddy(m_conditions);
    for (const Text& row : ConditionRows())
        m_conditions->addItem(row);
    // The enum value serves as row number, so ConditionRows must keep the order of Bedingung.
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
    // Tab leaves the editor instead of writing a tab into the expression.
    m_editor->setTabChangesFocus(true);
    expressionLabel->setBuddy(m_editor);
    grid->addWidget(expressionLabel, 5, 0, 1, 2);
    grid->addWidget(m_editor, 6, 0, 1, 2);
    grid->setRowStretch(2, 2);
    grid->setRowStretch(6, 1);
    // Connected after the first choice above, which therefore does not run it. Row -1, no
    // condition chosen, is treated as row 0.
    connect(m_conditions, &QListWidget::currentRowChanged, this,
            [this](int row) { m_value->setEnabled(TakesValue(Bedingung(std::max(0, row)))); });
}

void BedingungsSeite::InsertText(const QString& text)
{
    m_editor->insertPlainText(text);
    m_editor->setFocus();
}

void BedingungsSeite::AddCondition(bool matchCase, bool orJoined)
{
    const int at = m_fields->currentRow();
    if (at < 0 || at >= int(m_rows.size())) {
        ShowMessageById(text::NoFieldChosen);
        m_fields->setFocus();
        return;
    }
    // The field is named by its own name, never by the text shown for it.
    const Feldzeile& row = m_rows[size_t(at)];
    const Bedingung condition = Bedingung(std::max(0, m_conditions->currentRow()));
    const BedingungsTerm term =
        ConditionTerm(row.field, row.operand, condition, m_value->text(), matchCase);
    if (term.refusal) {
        ShowMessageById(*term.refusal);
        // The address is compared, not the wording, so ConditionTerm has to point at the constant
        // itself for the focus to land on the value.
        if (term.refusal == &text::NoComparisonValue)
            m_value->setFocus();
        else
            m_conditions->setFocus();
        return;
    }
    // A refusal without a text shows no message here; the focus moves to the value and the editor
    // stays as it is.
    if (term.refused) {
        m_value->setFocus();
        return;
    }
    if (!term.term.isEmpty())
        InsertText(TermToInsert(m_editor->toPlainText(), term.term, orJoined));
}
