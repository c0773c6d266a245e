/*
 * Puts a keyword box on top of the range dialog, so that one dialog gives both the keyword and the
 * records. The constructor fills the box from the catalogue and the preset; accept() turns the
 * typed text into the storable m_keyword and only then lets the base class close the dialog. For a
 * deletion the box is just a display: m_keyword stays empty and the caller works with the preset.
 */
#include "sidewindows/keywords/StichwortDatenbereichDialog.h"

#include "addressfile/keywords/StichwortKatalog.h"
#include "addressfile/memo/Memo2.h"
#include "foundation/Messages.h"
#include "foundation/controls/combos/LAutoCompleteCombo.h"
#include "resources/texts/SideWindows.h"
#include "sidewindows/keywords/StichwortAenderung.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

StichwortDatenbereichDialog::StichwortDatenbereichDialog(Art art, const DatenbereichLage& lage,
                                                         const QStringList& catalogue,
                                                         const QStringList& preset, QWidget* parent)
    : DatenbereichDialog(lage, parent,
                         art == Art::New      ? text::KeywordNew.Str()
                         : art == Art::Change ? text::KeywordChange.Str()
                                              : text::KeywordDelete.Str())
    , m_art(art)
    , m_preset(preset)
    , m_box(new LAutoCompleteCombo(this))
{
    m_box->setEditable(true);
    m_box->setInsertPolicy(QComboBox::NoInsert);
    m_box->addItem(QString());
    m_box->addItems(catalogue);
    m_box->setMinimumWidth(280);
    if (art == Art::Change && !preset.isEmpty())
        m_box->setEditText(preset.first());
    // The joined text is never split again, so a comma inside a keyword does no harm.
    if (art == Art::Delete) {
        m_box->setEditText(preset.join(QStringLiteral(", ")));
        m_box->setEnabled(false);
    }
    auto* row = new QFormLayout;
    row->addRow(text::KeywordBox, m_box);
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->insertLayout(0, row);
    auto* ok = findChild<QDialogButtonBox*>()->buttons().front();
    const auto update = [this, ok] {
        ok->setEnabled(m_art == Art::Delete || !m_box->currentText().trimmed().isEmpty());
    };
    connect(m_box, &QComboBox::editTextChanged, this, update);
    // The signal reports only later edits, so the button's first state has to be set by hand.
    update();
    m_box->setFocus();
}

void StichwortDatenbereichDialog::accept()
{
    if (m_art != Art::Delete) {
        QString typed = CleanKeyword(m_box->currentText());
        if (typed.isEmpty()) {
            ShowMessageById(text::KeywordMissing);
            m_box->setFocus();
            return;
        }
        // The length is tested before StorableKeyword() cuts the text, or the question could never
        // come up: 53 characters ask first, and Yes keeps at most 50.
        if (typed.size() > StichwortLaenge &&
            ShowMessageById(text::KeywordTooLong, Buttons::YesNo, Icon::Question, Answer::Yes) !=
                Answer::Yes) {
            m_box->setFocus();
            return;
        }
        m_keyword = StorableKeyword(typed);
        // Making the text storable can remove what was left of it, so emptiness is tested a second
        // time.
        if (m_keyword.isEmpty()) {
            ShowMessageById(text::KeywordMissing);
            m_box->setFocus();
            return;
        }
    }
    DatenbereichDialog::accept();
}
