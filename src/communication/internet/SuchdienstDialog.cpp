/*
 * Edits the name and address of one search service and hands back a cleaned copy. Each text change
 * schedules an update of the OK button, and accept repeats the same emptiness test before it
 * stores the result, which the caller reads after the dialog was accepted. Nothing is written to
 * the services table here.
 */
#include "communication/internet/SuchdienstDialog.h"

#include "communication/internet/SuchdienstTabelle.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Internet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Removes any white space at the end, tabs included, but leaves leading blanks alone. A text of
// blanks alone becomes empty, which the tests for missing entries rely on.
QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

SuchdienstDialog::SuchdienstDialog(const Suchdienst& service, QWidget* parent)
    : LDialog(parent)
    , m_name(new QLineEdit(service.name, this))
    , m_address(new QLineEdit(service.address, this))
{
    setWindowTitle(text::ServiceTitle);
    // The name is limited while typing. The address field gets no such limit, because accept asks
    // the user before it cuts.
    m_name->setMaxLength(SuchdienstTabelle::kNameLength);
    m_address->setMinimumWidth(420);
    auto* form = new QFormLayout;
    form->addRow(text::ServiceName, m_name);
    form->addRow(text::ServiceAddress, m_address);
    auto* hint = new QLabel(text::ServiceAddressHint, this);
    hint->setEnabled(false);
    form->addRow(QString(), hint);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    m_ok = buttons->Ok();
    connect(buttons, &QDialogButtonBox::accepted, this, &SuchdienstDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this, &SuchdienstDialog::ScheduleUpdate);
    connect(m_address, &QLineEdit::textChanged, this, &SuchdienstDialog::ScheduleUpdate);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Nothing in it grows with the window: one size, and so no resize strip under the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_name->setFocus();
    // A name to change is shown whole, not selected to be typed over.
    if (!service.name.isEmpty())
        QTimer::singleShot(0, m_name, [name = m_name] {
            // Runs from the event loop after the constructor has returned; with m_name as context,
            // the call is dropped if the field is destroyed first.
            name->deselect();
            name->end(false);
        });
}

void SuchdienstDialog::UpdateControls()
{
    m_ok->setEnabled(!WithoutTrailingBlanks(m_name->text()).isEmpty() &&
                     !WithoutTrailingBlanks(m_address->text()).isEmpty());
}

void SuchdienstDialog::accept()
{
    const QString name = WithoutTrailingBlanks(m_name->text());
    QString address = WithoutTrailingBlanks(m_address->text());
    // Filled fields enter the list as nullptr and are passed over. With both fields empty, the
    // name is reported first and the loop ends there.
    for (QLineEdit* empty :
         {name.isEmpty() ? m_name : nullptr, address.isEmpty() ? m_address : nullptr}) {
        if (empty) {
            ShowMessageById(text::EntryMissing);
            empty->setFocus();
            return;
        }
    }
    if (address.size() > SuchdienstTabelle::kAddressLength) {
        if (ShowMessageById(text::ServiceAddressTooLong, Buttons::YesNo, Icon::Question,
                            Answer::Yes) != Answer::Yes) {
            m_address->setFocus();
            return;
        }
        // The cut can leave a blank at the new end, so it is trimmed again: if character 250 is a
        // blank, 249 or fewer remain.
        address = WithoutTrailingBlanks(address.left(SuchdienstTabelle::kAddressLength));
    }
    // The tick is not edited here and stays false; the services manager works it out anew when it
    // saves.
    m_result = {name, address, false};
    LDialog::accept();
}
