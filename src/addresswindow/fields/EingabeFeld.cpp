#include "addresswindow/fields/EingabeFeld.h"

#include "addresswindow/fields/FieldStyle.h"
#include "foundation/controls/StorableText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

EingabeFeld::Companion CompanionOf(MaskKind kind)
{
    switch (kind) {
    case MaskKind::ComboBox:
        return EingabeFeld::Companion::Combo;
    case MaskKind::ListBox:
        return EingabeFeld::Companion::List;
    case MaskKind::CheckBox:
        return EingabeFeld::Companion::CheckBox;
    default:
        return EingabeFeld::Companion::None;
    }
}

} // namespace

EingabeFeld::EingabeFeld(const MaskObject& object, int index, bool readOnly, QWidget* parent)
    : QWidget(parent)
    , m_index(index)
    , m_card(object.card >= 0 && object.card <= 9 ? object.card : 0)
    , m_role(object.role >= 0 && object.role <= 26 ? object.role : 0)
    , m_group(object.roleSet >= 0 && object.roleSet <= 2 ? object.roleSet : 0)
    , m_fieldName(object.field.trimmed().toUpper())
    , m_visible(object.access != MaskAccess::Invisible)
    , m_quickSearch(object.quickSearch)
    , m_addressNumber(object.kind == MaskKind::AddressNumber)
    , m_dateField((object.kind == MaskKind::Edit || object.kind == MaskKind::AddressNumber) &&
                  object.type == 2)
    , m_presetToday(m_dateField && object.decimals == 1)
    , m_readOnly(readOnly)
    , m_companion(CompanionOf(object.kind))
{
    if (m_group == 2 && m_role < 19)
        m_role = m_group = 0;
    setObjectName(QStringLiteral("Feld%1").arg(3000 + index));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (object.kind == MaskKind::MultiLineEdit) {
        m_multiLine = new QPlainTextEdit(this);
        const int bars = object.decimals;
        m_multiLine->setVerticalScrollBarPolicy(bars == 1 || bars == 3 ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
        m_multiLine->setHorizontalScrollBarPolicy(bars == 2 || bars == 3 ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
        m_multiLine->setLineWrapMode(bars == 2 || bars == 3 ? QPlainTextEdit::NoWrap
                                                            : QPlainTextEdit::WidgetWidth);
        m_multiLine->setReadOnly(readOnly);
        m_multiLine->installEventFilter(this);
        connect(m_multiLine, &QPlainTextEdit::textChanged, this, [this] {
            if (m_settingText)
                return;
            if (RefuseUnstorable(m_multiLine->toPlainText())) {
                m_multiLine->undo();
                return;
            }
            emit Edited(m_index);
        });
        layout->addWidget(m_multiLine);
    } else {
        m_line = new QLineEdit(this);
        m_line->setReadOnly(readOnly);
        m_line->installEventFilter(this);
        connect(m_line, &QLineEdit::textEdited, this, [this](const QString& text) {
            // What is pasted is checked like what is typed.
            if (RefuseUnstorable(text)) {
                m_line->undo();
                return;
            }
            emit Edited(m_index);
        });
        layout->addWidget(m_line);
    }
    FieldStyle::Apply(*Editor(), object);
    setFocusProxy(Editor());
}

QWidget* EingabeFeld::Editor() const
{
    return m_multiLine ? static_cast<QWidget*>(m_multiLine) : m_line;
}

QString EingabeFeld::Text() const
{
    return m_multiLine ? m_multiLine->toPlainText() : m_line->text();
}

void EingabeFeld::SetText(const QString& text)
{
    m_settingText = true;
    if (m_multiLine)
        m_multiLine->setPlainText(text);
    else
        m_line->setText(text);
    m_settingText = false;
}

void EingabeFeld::SetMaxLength(int length)
{
    if (m_line && length > 0)
        m_line->setMaxLength(length);
}

bool EingabeFeld::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        emit Left(m_index);
    // A character the file cannot keep is refused where it is typed.
    if (event->type() == QEvent::KeyPress &&
        RefuseUnstorable(static_cast<QKeyEvent*>(event)->text()))
        return true;
    return QWidget::eventFilter(watched, event);
}
