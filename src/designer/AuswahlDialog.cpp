/*
 * Builds a column of radio buttons whose group ids are the positions in the option list, so an
 * index passes between caller and button without a lookup table. OK and Cancel end the dialog
 * through accept and reject; the choice is read from the group afterwards.
 */
#include "designer/AuswahlDialog.h"

#include "foundation/dialogs/LButtonBox.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

AuswahlDialog::AuswahlDialog(QWidget* parent, const QString& title, const QString& group,
                             const std::vector<Option>& options, int index)
    : LDialog(parent)
    , m_group(new QButtonGroup(this))
{
    setWindowTitle(title);
    auto* box = new QGroupBox(group, this);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    for (int i = 0; i < int(options.size()); ++i) {
        auto* radio = new QRadioButton(options[i].text, box);
        m_group->addButton(radio, i);
        grid->addWidget(radio, i, 0);
        if (!options[i].picture.isNull()) {
            auto* picture = new QLabel(box);
            picture->setPixmap(options[i].picture);
            grid->addWidget(picture, i, 1);
        }
    }
    // Must come after the loop: the group finds a button by id only once it has been added.
    SetIndex(index);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons and only
    // stretches its fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The group reports -1 when nothing is checked, which happens with an empty option list; that
// becomes 0.
int AuswahlDialog::Index() const
{
    return std::max(m_group->checkedId(), 0);
}

// An index without a button falls back to the first option, and an empty list is left alone.
void AuswahlDialog::SetIndex(int index)
{
    QAbstractButton* button = m_group->button(index);
    if (!button)
        button = m_group->button(0);
    if (button)
        button->setChecked(true);
}
