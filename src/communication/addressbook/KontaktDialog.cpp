/*
 * Builds a tabbed form of line edits from a contact's values and gives the edited values back,
 * trimmed and with a display name composed where none was typed. The edits hold all the input: the
 * constructor fills them by slot number, Values reads them, and accept closes the dialog only when
 * Values yields a display name. Storing is left to the caller, which can show the same dialog
 * again with its input intact.
 */
#include "communication/addressbook/KontaktDialog.h"

#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/Common.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace vcard;

KontaktDialog::KontaktDialog(Art art, const std::array<QString, kSlotCount>& values,
                             QWidget* parent)
    : LDialog(parent)
{
    setWindowTitle(art == Art::Neu ? text::NewContactTitle : text::ContactTitle);
    auto* tabs = new QTabWidget(this);
    auto page = [&](const Text& title, std::initializer_list<int> shown) {
        auto* widget = new QWidget(tabs);
        auto* form = new QFormLayout(widget);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The three lists below must together name each slot once (6 + 8 + 7 = 21): Values reads
        // through every entry of m_edits, and a slot left out would stay a null pointer.
        for (const int slot : shown) {
            auto* edit = new QLineEdit(values[std::size_t(slot)], widget);
            auto* label = new QLabel(text::ContactLabels[std::size_t(slot)], widget);
            label->setBuddy(edit);
            form->addRow(label, edit);
            m_edits[std::size_t(slot)] = edit;
        }
        tabs->addTab(widget, title);
    };
    page(text::ContactPageName, {DisplayName, Title, GivenName, Surname, EMail, Company});
    page(text::ContactPageHome,
         {HomeStreet, HomePostalCode, HomeCity, HomeCountry, HomePhone, HomeFax, Mobile, HomePage});
    page(text::ContactPageBusiness, {BusinessStreet, BusinessPostalCode, BusinessCity,
                                     BusinessCountry, BusinessPhone, BusinessFax, BusinessPage});
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &KontaktDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Nothing in it grows with the window: one size, and so no resize strip under the buttons.
    tabs->setMinimumWidth(440 - layout->contentsMargins().left() -
                          layout->contentsMargins().right());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_edits[DisplayName]->setFocus();
}

std::array<QString, kSlotCount> KontaktDialog::Values() const
{
    std::array<QString, kSlotCount> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = m_edits[i]->text().trimmed();
    // Anna and Berg give "Anna Berg", Berg alone stays "Berg", and without a surname the company
    // is taken. A given name alone composes nothing.
    if (values[DisplayName].isEmpty()) {
        if (!values[Surname].isEmpty())
            values[DisplayName] = values[GivenName].isEmpty()
                                      ? values[Surname]
                                      : values[GivenName] + u' ' + values[Surname];
        else
            values[DisplayName] = values[Company];
    }
    return values;
}

void KontaktDialog::accept()
{
    // The composed name counts, so a surname or a company is enough. Whether the name is already
    // taken is checked by the caller after the dialog has closed.
    if (Values()[DisplayName].isEmpty()) {
        ShowMessageById(text::ContactNeedsName, Buttons::Ok, Icon::Warning);
        m_edits[DisplayName]->setFocus();
        return;
    }
    LDialog::accept();
}
