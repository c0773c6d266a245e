#include "pictures/BildGroesseDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Pictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

BildGroesseDialog::BildGroesseDialog(const QSize& size, QWidget* parent)
    : LDialog(parent)
    , m_original(size)
    , m_width(new CheckedSpinBox(this))
    , m_height(new CheckedSpinBox(this))
    , m_keep(new QCheckBox(text::ResizeKeepRatio, this))
{
    setWindowTitle(text::ResizeTitle);
    // A size typed outside 1 to 20000 stays as typed until OK refuses it.
    for (CheckedSpinBox* box : {m_width, m_height}) {
        box->SetArrowRange(1, 20000);
        box->setSuffix(u' ' + text::UnitPixels.Str());
    }
    m_width->SetValueInRange(size.width());
    m_height->SetValueInRange(size.height());
    m_keep->setChecked(true);
    connect(m_width, &QSpinBox::valueChanged, this, [this] { Follow(true); });
    connect(m_height, &QSpinBox::valueChanged, this, [this] { Follow(false); });
    for (CheckedSpinBox* box : {m_width, m_height})
        connect(box, &QAbstractSpinBox::editingFinished, this, [this] { m_typedInto = nullptr; });
    auto* form = new QFormLayout;
    form->addRow(text::ResizeWidth, m_width);
    form->addRow(text::ResizeHeight, m_height);
    form->addRow(QString(), m_keep);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &BildGroesseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BildGroesseDialog::Follow(bool widthChanged)
{
    if (m_following || !m_keep->isChecked() || m_original.isEmpty())
        return;
    m_following = true;
    // A size that follows is no larger than may be typed. Only a size OK takes is followed: a
    // text that is no number ("1a5", "2,5") or a size out of range ("0", "-5") gives the other
    // back what it showed before the typing began.
    const auto follow = [this](const CheckedSpinBox* from, CheckedSpinBox* to, int part,
                               int whole) {
        if (m_typedInto != from) {
            m_typedInto = from;
            m_linkedBefore = to->value();
        }
        if (!from->InArrowRange()) {
            to->setValue(m_linkedBefore);
            return;
        }
        const double size = std::round(double(from->value()) * part / whole);
        to->setValue(int(std::clamp(size, 1.0, double(to->maximum()))));
    };
    if (widthChanged)
        follow(m_width, m_height, m_original.height(), m_original.width());
    else
        follow(m_height, m_width, m_original.width(), m_original.height());
    m_following = false;
}

QSize BildGroesseDialog::Size() const
{
    return {m_width->value(), m_height->value()};
}

void BildGroesseDialog::accept()
{
    if (m_width->CheckArrowRange() && m_height->CheckArrowRange())
        LDialog::accept();
}
