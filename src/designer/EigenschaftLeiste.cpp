#include "designer/EigenschaftLeiste.h"

#include "designer/BarNumberBox.h"
#include "designer/DesignerEingaben.h"
#include "foundation/Messages.h"
#include "foundation/controls/FocusWithin.h"
#include "resources/texts/Designer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>

namespace {

// The rows of a box one can type into, spaced as those of the program's other boxes: the style
// lays those out as menu entries.
class MenuRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize row = QStyledItemDelegate::sizeHint(option, index);
        const QWidget* view = option.widget;
        if (!view)
            return row;
        QStyleOptionMenuItem item;
        item.initFrom(view);
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.text = index.data(Qt::DisplayRole).toString();
        item.font = option.font;
        const QSize menu = view->style()->sizeFromContents(
            QStyle::CT_MenuItem, &item, QSize(row.width(), option.fontMetrics.height()), view);
        return {row.width(), qMax(row.height(), menu.height())};
    }
};

// A field name of the address table has at most ten characters.
constexpr int kShortName = 10;

QFrame* Separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

EigenschaftLeiste::EigenschaftLeiste(const Aufbau& layout, QWidget* parent)
    : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* formatBox = new QWidget(this);
    auto* formatRow = new QHBoxLayout(formatBox);
    formatRow->setContentsMargins(0, 0, 0, 0);
    m_formats = new QComboBox(formatBox);
    m_formats->setObjectName(QStringLiteral("Formatliste"));
    // The boxes ask for room for a short name, not for the longest entry of their lists (which
    // open as wide as their entries): the bar stays narrow beside the page however long the
    // names, also on a small or scaled-up screen.
    m_formats->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_formats->setMinimumContentsLength(2 * kShortName);
    m_name = new QLineEdit(formatBox);
    m_name->setObjectName(QStringLiteral("Formatname"));
    m_name->setMaxLength(30);
    m_name->hide();
    formatRow->addWidget(m_formats);
    formatRow->addWidget(m_name);
    // The format's name heads the bar across its whole width, where a long name shows whole.
    form->addRow(new QLabel(layout.format.Str(), this));
    form->addRow(formatBox);
    form->addRow(Separator(this));

    // Without a current object the kind says so, greyed like the emptied boxes below it.
    m_kind = new QLabel(text::PropertyNothingMarked.Str(), this);
    m_kind->setObjectName(QStringLiteral("Objektart"));
    m_kind->setEnabled(false);
    form->addRow(layout.kind.Str(), m_kind);
    m_caption = new QLineEdit(this);
    m_caption->setObjectName(QStringLiteral("Bezeichnung"));
    form->addRow(layout.caption.Str(), m_caption);
    m_field = new QComboBox(this);
    m_field->setObjectName(QStringLiteral("Feldliste"));
    m_field->setEditable(true);
    m_field->setInsertPolicy(QComboBox::NoInsert);
    m_field->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_field->setMinimumContentsLength(kShortName);
    m_field->setItemDelegate(new MenuRowDelegate(m_field));
    // A field name as stored ("FIRMA") stays as it is when the box is left or its list opened:
    // Qt would otherwise take the entry that differs from it in case alone ("Firma").
    if (QCompleter* completer = m_field->completer())
        completer->setCaseSensitivity(Qt::CaseSensitive);
    form->addRow(layout.field.Str(), m_field);
    form->addRow(Separator(this));

    for (int i = 0; i < 4; ++i) {
        const Zahlenfeld& number = layout.numbers[size_t(i)];
        auto* box = new BarNumberBox(number.min, number.max, this);
        if (!number.editable) {
            // Shown only, it looks like the object kind above: no frame, no box of its own, and
            // neither Tab nor a click takes the focus into it.
            box->setReadOnly(true);
            box->setButtonSymbols(QAbstractSpinBox::NoButtons);
            box->setFrame(false);
            box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            box->setPalette(palette);
            box->setFocusPolicy(Qt::NoFocus);
            if (auto* edit = box->findChild<QLineEdit*>())
                edit->setFocusPolicy(Qt::NoFocus);
        }
        m_numbers[size_t(i)] = box;
        m_editable[size_t(i)] = number.editable;
        form->addRow(number.label.Str(), box);
        box->installEventFilter(this);
        connect(box, &QSpinBox::editingFinished, this, [this, i] { OnNumberLeft(i); });
        // Without keyboard tracking the value changes on an arrow, on Enter or when the box is
        // left: each commits at once.
        connect(box, &QSpinBox::valueChanged, this, [this, i] {
            if (!m_filling)
                OnNumberLeft(i);
        });
    }
    for (QWidget* box : {static_cast<QWidget*>(m_caption), static_cast<QWidget*>(m_name),
                         static_cast<QWidget*>(m_field), static_cast<QWidget*>(m_formats)})
        box->installEventFilter(this);
    m_field->lineEdit()->installEventFilter(this);

    connect(m_formats, &QComboBox::activated, this, [this](int index) {
        if (!m_filling && index >= 0)
            emit FormatChosen(index);
    });
    connect(m_caption, &QLineEdit::editingFinished, this, &EigenschaftLeiste::OnCaptionLeft);
    connect(m_field->lineEdit(), &QLineEdit::editingFinished, this,
            &EigenschaftLeiste::OnFieldLeft);
    connect(m_field, &QComboBox::activated, this, [this](int index) {
        if (!m_filling && index >= 0)
            OnFieldLeft();
    });
}

void EigenschaftLeiste::SetFormats(const QStringList& names, int current)
{
    const QSignalBlocker block(m_formats);
    m_filling = true;
    m_formats->clear();
    m_formats->addItems(names);
    m_formats->setCurrentIndex(current);
    m_filling = false;
}

void EigenschaftLeiste::ShowNameEdit(bool shown, const QString& name)
{
    m_filling = true;
    m_name->setText(name);
    m_name->setVisible(shown);
    m_name->setEnabled(shown);
    m_formats->setVisible(!shown);
    m_filling = false;
}

QString EigenschaftLeiste::EditedName() const
{
    return m_name->text().trimmed();
}

void EigenschaftLeiste::FocusNameEdit()
{
    if (m_name->isVisible())
        m_name->setFocus();
}

void EigenschaftLeiste::SetFieldChoices(const QStringList& choices)
{
    const QSignalBlocker block(m_field);
    const QString text = m_field->currentText();
    m_field->clear();
    m_field->addItems(choices);
    m_field->setCurrentIndex(-1);
    m_field->setEditText(text);
}

void EigenschaftLeiste::Fill(const QString& kind, const QString& caption, const QString& field)
{
    m_filling = true;
    const QSignalBlocker block(m_field);
    m_kind->setText(kind);
    m_kind->setEnabled(true);
    m_caption->setText(caption);
    m_field->setCurrentIndex(-1);
    m_field->setEditText(field);
    m_caption->setEnabled(true);
    m_field->setEnabled(true);
    for (size_t i = 0; i < 4; ++i)
        m_numbers[i]->setEnabled(true);
    m_filling = false;
}

void EigenschaftLeiste::SetNumber(Zahl which, int value)
{
    m_filling = true;
    m_numbers[size_t(which)]->SetValueInRange(value);
    m_filling = false;
}

void EigenschaftLeiste::EnableNumber(Zahl which, bool enabled)
{
    m_numbers[size_t(which)]->setEnabled(enabled);
}

void EigenschaftLeiste::EnableCaption(bool enabled)
{
    m_caption->setEnabled(enabled);
}

void EigenschaftLeiste::ShowTyped(const QString& text)
{
    m_filling = true;
    const QSignalBlocker block(m_field);
    if (m_caption->isEnabled())
        m_caption->setText(text);
    else if (m_field->isEnabled())
        m_field->setEditText(text);
    m_filling = false;
}

void EigenschaftLeiste::EnableField(bool enabled)
{
    m_field->setEnabled(enabled);
}

void EigenschaftLeiste::RememberValues()
{
    m_rememberedCaption = m_caption->text();
    m_rememberedField = m_field->currentText();
    for (size_t i = 0; i < 4; ++i)
        m_rememberedNumbers[i] = m_numbers[i]->value();
}

void EigenschaftLeiste::Clear()
{
    m_filling = true;
    const QSignalBlocker block(m_field);
    m_kind->setText(text::PropertyNothingMarked.Str());
    m_kind->setEnabled(false);
    m_caption->clear();
    m_caption->setEnabled(false);
    m_field->setEditText(QString());
    m_field->setEnabled(false);
    for (BarNumberBox* box : m_numbers) {
        box->ShowEmpty();
        box->setEnabled(false);
    }
    m_filling = false;
    RememberValues();
}

QString EigenschaftLeiste::Caption() const
{
    return m_caption->text();
}

QString EigenschaftLeiste::Field() const
{
    return m_field->currentText();
}

int EigenschaftLeiste::Number(Zahl which) const
{
    return m_numbers[size_t(which)]->value();
}

bool EigenschaftLeiste::CommitTyped(bool ask)
{
    for (int i = 0; i < 4; ++i) {
        BarNumberBox* box = m_numbers[size_t(i)];
        if (!m_editable[size_t(i)] || !box->isEnabled())
            continue;
        if (ask && !box->CheckOnEnter())
            return false;
        box->interpretText();
        if (box->InArrowRange())
            OnNumberLeft(i);
        else
            Restore(box);
    }
    OnCaptionLeft();
    OnFieldLeft();
    return true;
}

void EigenschaftLeiste::OnCaptionLeft()
{
    if (m_filling || !m_caption->isEnabled())
        return;
    QString text = m_caption->text();
    if (text.size() > kDesignerTextLimit) {
        ErrorFeedback(Refusal::NotPossible);
        text = CutDesignerText(text);
        m_filling = true;
        m_caption->setText(text);
        m_filling = false;
    }
    if (text == m_rememberedCaption)
        return;
    m_rememberedCaption = text;
    emit CaptionEdited(text);
}

void EigenschaftLeiste::OnFieldLeft()
{
    if (m_filling || !m_field->isEnabled())
        return;
    QString text = m_field->currentText();
    if (text.size() > kDesignerTextLimit) {
        ErrorFeedback(Refusal::NotPossible);
        text = CutFieldList(text);
        m_filling = true;
        m_field->setEditText(text);
        m_filling = false;
    }
    if (text == m_rememberedField)
        return;
    m_rememberedField = text;
    emit FieldEdited(text);
}

void EigenschaftLeiste::OnNumberLeft(int which)
{
    BarNumberBox* box = m_numbers[size_t(which)];
    if (m_filling || !m_editable[size_t(which)] || !box->isEnabled())
        return;
    if (!box->InArrowRange()) {
        // Still being typed in (a message or a menu took the focus) it stays as typed.
        if (!box->LeavingForGood())
            return;
        Restore(box);
        emit NumberPutBack(box->PutBackText());
        return;
    }
    const int value = box->value();
    if (value == m_rememberedNumbers[size_t(which)])
        return;
    const Zahl zahl = Zahl(which);
    if ((zahl == Zahl::X || zahl == Zahl::Y) && m_moveCheck &&
        !m_moveCheck(zahl, value - m_rememberedNumbers[size_t(which)])) {
        Restore(box);
        return;
    }
    m_rememberedNumbers[size_t(which)] = value;
    emit NumberEdited(Zahl(which), value);
}

void EigenschaftLeiste::Restore(QObject* box)
{
    m_filling = true;
    const QSignalBlocker blockField(m_field);
    if (box == m_caption) {
        m_caption->setText(m_rememberedCaption);
    } else if (box == m_field || box == m_field->lineEdit()) {
        m_field->setEditText(m_rememberedField);
    } else {
        for (size_t i = 0; i < 4; ++i) {
            if (box == m_numbers[i])
                m_numbers[i]->SetValueInRange(m_rememberedNumbers[i]);
        }
    }
    m_filling = false;
}

bool EigenschaftLeiste::eventFilter(QObject* watched, QEvent* event)
{
    // A click into the field box opens its list, as on the program's other boxes; typing a
    // name stays open after the list is closed. The list opens as the button is released, so
    // that the release takes no entry of it in place of the object's field.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_field->lineEdit() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_field->isEnabled() &&
        m_field->count() > 0 && !m_field->view()->isVisible()) {
        m_field->showPopup();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Restore(watched);
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            for (BarNumberBox* box : m_numbers) {
                if (box == watched && !box->CheckOnEnter())
                    return true;
            }
            // Leaving the box commits it; the focus moves on to the bar's next control.
            FocusNextWithin(*this, qobject_cast<QWidget*>(watched));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
