/*
 * Copies the editing settings into input fields when the page is built and copies them back in
 * Store; in between, nothing outside the page changes. Each field filled in the constructor has
 * its counterpart in Store, so a new option needs a line in both, and a new check box also a place
 * in the list that lays the boxes out.
 */
#include "app/options/EinstellungenBearbeiten.h"

#include "foundation/LUpperCaseEdit.h"
#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Makes a box that suggests the entries but takes any text. The entries come as one string parted
// by semicolons, so "A;B" gives two, and an entry cannot itself contain a semicolon.
QComboBox* EditableCombo(const QString& entries, const QString& current, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // Without this, pressing Enter would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(entries.split(u';'));
    // This follows addItems, which makes the first entry current in an empty box. In an editable
    // box the text is shown even if it is not among the entries.
    combo->setCurrentText(current);
    return combo;
}

} // namespace

EinstellungenBearbeiten::EinstellungenBearbeiten(QWidget* parent)
    : EinstellungenSeite(parent)
{
    const ProgramSettings& s = ProgramSettings::Current();
    auto* group = new QGroupBox(text::EditingGroup, this);
    m_letterSalutation = EditableCombo(text::LetterSalutations, s.letterSalutation, group);
    m_salutation = EditableCombo(text::PersonSalutations, s.salutation, group);
    m_countryCode = new LUpperCaseEdit(3, group);
    // The stored code is padded with blanks; "D  " is shown as "D", so nobody has to delete blanks
    // before typing.
    m_countryCode->setText(s.countryCode.trimmed());
    m_countryCode->setFixedWidth(fontMetrics().averageCharWidth() * 8);
    m_country = new QLineEdit(s.country, group);

    const auto box = [group](const QString& caption, bool checked) {
        auto* check = new QCheckBox(caption, group);
        check->setChecked(checked);
        return check;
    };
    m_confirmSave = box(text::ConfirmSave, s.confirmSave);
    m_notes = box(text::DuplicateNotes, s.duplicateNotes);
    m_documents = box(text::DuplicateDocuments, s.duplicateDocuments);
    m_secondary = box(text::DuplicateSecondary, s.duplicateSecondaryAddresses);
    m_optimise = box(text::OptimiseAccess, s.optimise);
    m_duplicates = box(text::DuplicateCheckOption, s.duplicateCheck);
    m_leadingZeros = box(text::LeadingZeros, s.leadingZeros);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy is set by hand because the country row holds a layout, for which the form could
    // not find the field that the label's access key should lead to.
    const auto label = [group](const QString& caption, QWidget* buddy) {
        auto* shown = new QLabel(caption, group);
        shown->setBuddy(buddy);
        return shown;
    };
    form->addRow(label(text::LetterSalutation, m_letterSalutation), m_letterSalutation);
    form->addRow(label(text::PersonSalutation, m_salutation), m_salutation);
    auto* country = new QHBoxLayout;
    country->addWidget(m_countryCode);
    country->addWidget(m_country, 1);
    form->addRow(label(text::CountryCode, m_countryCode), country);

    auto* checks = new QVBoxLayout;
    // The order in this list is the order on the page.
    for (QCheckBox* check : {m_confirmSave, m_notes, m_documents, m_secondary, m_optimise,
                             m_duplicates, m_leadingZeros})
        checks->addWidget(check);
    auto* inner = new QVBoxLayout(group);
    inner->addLayout(form);
    inner->addSpacing(8);
    inner->addLayout(checks);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}

// Padding and cutting bring the country code to exactly three characters: "D" becomes "D  " and an
// empty field three blanks. The constructor's trimming is the reverse.
void EinstellungenBearbeiten::Store()
{
    ProgramSettings& s = ProgramSettings::Current();
    s.letterSalutation = m_letterSalutation->currentText();
    s.salutation = m_salutation->currentText();
    // The country code keeps its three places, as stored records have it.
    s.countryCode = m_countryCode->text().leftJustified(3, u' ', true);
    s.country = m_country->text();
    s.confirmSave = m_confirmSave->isChecked();
    s.duplicateNotes = m_notes->isChecked();
    s.duplicateDocuments = m_documents->isChecked();
    s.duplicateSecondaryAddresses = m_secondary->isChecked();
    s.optimise = m_optimise->isChecked();
    s.duplicateCheck = m_duplicates->isChecked();
    // The sheet compares this setting before and after the pages are stored, and has the open
    // address windows show their numbers anew if it changed.
    s.leadingZeros = m_leadingZeros->isChecked();
}
