#include "pictures/BildGroesseDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Pictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

BildGroesseDialog::BildGroesseDialog(const QSize& size, QWidget* parent)
    : LDialog(parent)
    , m_original(size)
    , m_width(new QSpinBox(this))
    , m_height(new QSpinBox(this))
    , m_keep(new QCheckBox(text::ResizeKeepRatio, this))
{
    setWindowTitle(text::ResizeTitle);
    for (QSpinBox* box : {m_width, m_height}) {
        box->setRange(1, 20000);
        box->setSuffix(u' ' + text::ResizePixels.Str());
    }
    m_width->setValue(size.width());
    m_height->setValue(size.height());
    m_keep->setChecked(true);
    connect(m_width, &QSpinBox::valueChanged, this, [this] { Follow(true); });
    connect(m_height, &QSpinBox::valueChanged, this, [this] { Follow(false); });
    auto* form = new QFormLayout;
    form->addRow(text::ResizeWidth, m_width);
    form->addRow(text::ResizeHeight, m_height);
    form->addRow(QString(), m_keep);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void BildGroesseDialog::Follow(bool widthChanged)
{
    if (m_following || !m_keep->isChecked() || m_original.isEmpty())
        return;
    m_following = true;
    if (widthChanged)
        m_height->setValue(std::max(
            1, qRound(double(m_width->value()) * m_original.height() / m_original.width())));
    else
        m_width->setValue(std::max(
            1, qRound(double(m_height->value()) * m_original.width() / m_original.height())));
    m_following = false;
}

QSize BildGroesseDialog::Size() const
{
    return {m_width->value(), m_height->value()};
}
