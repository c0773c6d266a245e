/*
 * Edits one text in a line box and takes it over only in accept(), which trims it, refuses an
 * empty or unstorable one and asks before cutting a long one. The entry passed in stays the result
 * until every check has passed, so a cancelled dialog still returns it.
 */
#include "designer/ListeneintragDialog.h"

#include "designer/ListenEintraege.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/controls/StorableText.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/DesignerDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString TrimmedRight(const QString& text)
{
    return LString(text).TrimRight();
}

} // namespace

ListeneintragDialog::ListeneintragDialog(QWidget* parent, const QString& entry)
    : LDialog(parent)
    , m_entry(entry)
{
    setWindowTitle(text::EntryTitle);
    m_box = new QLineEdit(entry, this);
    m_box->setMinimumWidth(320);
    // The separators of the stored list cannot be part of an entry.
    m_box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\x1d\\x1e\\x1f]*")), m_box));
    auto* form = new QFormLayout;
    form->addRow(text::EntryPosition, m_box);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    m_ok = buttons->Ok();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Nothing in it grows with the window: one size, and so no resize strip under the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_box->setFocus();
}

void ListeneintragDialog::showEvent(QShowEvent* event)
{
    LDialog::showEvent(event);
    // The entry is shown for changing, not for typing over.
    QTimer::singleShot(0, m_box, [box = m_box] {
        // The zero delay puts this behind the events of showing, which could select the text
        // again. With the box as context, the call is dropped if the box is gone by then.
        box->deselect();
        box->end(false);
    });
}

void ListeneintragDialog::UpdateControls()
{
    // Tests the trimmed text, as accept() does, so blanks at the end do not count as an entry.
    m_ok->setEnabled(!TrimmedRight(m_box->text()).isEmpty());
}

void ListeneintragDialog::accept()
{
    QString entry = TrimmedRight(m_box->text());
    if (entry.isEmpty()) {
        ShowMessageById(text::EntryMissing);
        m_box->setFocus();
        return;
    }
    if (RefuseUnstorable(entry)) {
        m_box->setFocus();
        return;
    }
    // Measured after trimming, so 250 characters followed by blanks pass without a question. Any
    // answer but Yes goes back to the box with its text uncut.
    if (entry.size() > ListenEintraege::MaxLength) {
        if (ShowMessageById(text::EntryTooLong, Buttons::YesNo, Icon::Question) != Answer::Yes) {
            m_box->setFocus();
            return;
        }
        entry.truncate(ListenEintraege::MaxLength);
    }
    // Stored before the dialog closes, so that whatever reacts to the closing already finds the
    // new entry.
    m_entry = entry;
    LDialog::accept();
}
