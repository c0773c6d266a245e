#include "sidewindows/catalogue/EintragEingabeDialog.h"

#include "addressfile/memo/EintragsListe.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Common.h"
#include "resources/texts/SideWindows.h"
#include "sidewindows/catalogue/TextTabelle.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

EintragEingabeDialog::EintragEingabeDialog(const Setup& setup, QWidget* parent)
    : LDialog(parent)
    , m_setup(setup)
{
    setWindowTitle(setup.title);
    auto* label = new QLabel(text::KeywordName, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    if (setup.multiLine) {
        m_lines = new QPlainTextEdit(this);
        m_lines->setPlainText(setup.text);
        m_lines->setTabChangesFocus(false);
        m_lines->setMinimumSize(420, 140);
        label->setBuddy(m_lines);
        layout->addWidget(m_lines, 1);
        connect(m_lines, &QPlainTextEdit::textChanged, this, &EintragEingabeDialog::ScheduleUpdate);
    } else {
        m_line = new QLineEdit(setup.text, this);
        m_line->setMinimumWidth(320);
        label->setBuddy(m_line);
        layout->addWidget(m_line);
        connect(m_line, &QLineEdit::textChanged, this, &EintragEingabeDialog::ScheduleUpdate);
    }
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    m_ok = buttons->Ok();
    m_ok->setDefault(!setup.multiLine);
    connect(buttons, &QDialogButtonBox::accepted, this, &EintragEingabeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The text box holds the longest entry the catalogue keeps: nothing grows with the window,
    // which keeps one size and so has no resize strip under its buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (m_line)
        m_line->setFocus();
    else
        m_lines->setFocus();
}

QString EintragEingabeDialog::Typed() const
{
    return m_line ? m_line->text() : m_lines->toPlainText();
}

void EintragEingabeDialog::UpdateControls()
{
    m_ok->setEnabled(!WithoutTrailingWhite(Typed()).isEmpty());
}

void EintragEingabeDialog::accept()
{
    QString text = WithoutTrailingWhite(Typed());
    QWidget* box = m_line ? static_cast<QWidget*>(m_line) : m_lines;
    if (text.isEmpty()) {
        ShowMessageById(m_setup.missing);
        box->setFocus();
        return;
    }
    const QString fitting = FitToStoredLength(text, m_setup.maxLength);
    if (fitting.size() < text.size()) {
        if (ShowMessageById(m_setup.tooLong, Buttons::YesNo, Icon::Question, Answer::Yes) !=
            Answer::Yes) {
            box->setFocus();
            return;
        }
        text = WithoutTrailingWhite(fitting);
    }
    m_result = text;
    LDialog::accept();
}
