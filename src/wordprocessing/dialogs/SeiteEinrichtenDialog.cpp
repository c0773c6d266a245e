#include "wordprocessing/dialogs/SeiteEinrichtenDialog.h"

#include "wordprocessing/dialogs/MassFeld.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct Papier
{
    const char16_t* name;
    int breite; // twips, upright
    int hoehe;
};

const Papier kPapiere[] = {
    {u"A4", 11906, 16837},      {u"A5", 8391, 11906},      {u"A3", 16837, 23811},
    {u"B5", 10318, 14570},      {u"Letter", 12240, 15840}, {u"Legal", 12240, 20160},
    {u"DIN lang", 6236, 12472}, {u"C5", 9184, 12983},
};

double Cm(int twips)
{
    return twips * 2.54 / 1440;
}

int Twips(double cm)
{
    return int(std::lround(cm / 2.54 * 1440));
}

} // namespace

SeiteEinrichtenDialog::SeiteEinrichtenDialog(const TextSeite& seite, QWidget* parent)
    : QDialog(parent)
    , m_seite(seite)
    , m_format(new QComboBox(this))
    , m_width(CentimetreBox(2, 60, this))
    , m_height(CentimetreBox(2, 60, this))
    , m_portrait(new QRadioButton(text::Portrait, this))
    , m_landscape(new QRadioButton(text::Landscape, this))
    , m_left(CentimetreBox(0, 20, this))
    , m_right(CentimetreBox(0, 20, this))
    , m_top(CentimetreBox(0, 20, this))
    , m_bottom(CentimetreBox(0, 20, this))
{
    setWindowTitle(text::PageSetupTitle);
    for (const Papier& papier : kPapiere)
        m_format->addItem(QString::fromUtf16(papier.name));
    m_format->addItem(text::PaperUser);
    m_width->setValue(Cm(seite.breite));
    m_height->setValue(Cm(seite.hoehe));
    m_left->setValue(Cm(seite.links));
    m_right->setValue(Cm(seite.rechts));
    m_top->setValue(Cm(seite.oben));
    m_bottom->setValue(Cm(seite.unten));
    (seite.breite > seite.hoehe ? m_landscape : m_portrait)->setChecked(true);
    MatchFormat();

    auto* paper = new QGroupBox(text::PaperSize, this);
    auto* paperForm = new QFormLayout(paper);
    paperForm->addRow(text::PaperFormat, m_format);
    paperForm->addRow(text::PaperWidth, m_width);
    paperForm->addRow(text::PaperHeight, m_height);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    paperForm->addRow(orientation);
    auto* margins = new QGroupBox(text::Margins, this);
    auto* marginGrid = new QFormLayout(margins);
    marginGrid->addRow(text::MarginTop, m_top);
    marginGrid->addRow(text::MarginBottom, m_bottom);
    marginGrid->addRow(text::MarginLeft, m_left);
    marginGrid->addRow(text::MarginRight, m_right);
    auto* row = new QHBoxLayout;
    row->addWidget(paper);
    row->addWidget(margins);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_format, &QComboBox::activated, this, &SeiteEinrichtenDialog::OnFormat);
    connect(m_portrait, &QRadioButton::toggled, this, &SeiteEinrichtenDialog::OnOrientation);
    for (QDoubleSpinBox* box : {m_width, m_height})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (m_updating)
                return;
            m_updating = true;
            (m_width->value() > m_height->value() ? m_landscape : m_portrait)->setChecked(true);
            m_updating = false;
            MatchFormat();
        });
}

void SeiteEinrichtenDialog::MatchFormat()
{
    const int width = Twips(m_width->value());
    const int height = Twips(m_height->value());
    int index = int(std::size(kPapiere));
    for (int n = 0; n < int(std::size(kPapiere)); ++n) {
        const Papier& p = kPapiere[n];
        const bool upright = std::abs(p.breite - width) < 30 && std::abs(p.hoehe - height) < 30;
        const bool turned = std::abs(p.hoehe - width) < 30 && std::abs(p.breite - height) < 30;
        if (upright || turned) {
            index = n;
            break;
        }
    }
    m_format->setCurrentIndex(index);
}

void SeiteEinrichtenDialog::OnFormat()
{
    const int index = m_format->currentIndex();
    if (index < 0 || index >= int(std::size(kPapiere)))
        return;
    const Papier& p = kPapiere[index];
    const bool landscape = m_landscape->isChecked();
    m_updating = true;
    m_width->setValue(Cm(landscape ? p.hoehe : p.breite));
    m_height->setValue(Cm(landscape ? p.breite : p.hoehe));
    m_updating = false;
}

void SeiteEinrichtenDialog::OnOrientation()
{
    if (m_updating)
        return;
    const bool landscape = m_landscape->isChecked();
    const double a = m_width->value();
    const double b = m_height->value();
    if ((a > b) == landscape)
        return;
    m_updating = true;
    m_width->setValue(b);
    m_height->setValue(a);
    m_updating = false;
}

TextSeite SeiteEinrichtenDialog::Result() const
{
    TextSeite seite = m_seite;
    seite.breite = Twips(m_width->value());
    seite.hoehe = Twips(m_height->value());
    seite.links = Twips(m_left->value());
    seite.rechts = Twips(m_right->value());
    seite.oben = Twips(m_top->value());
    seite.unten = Twips(m_bottom->value());
    return seite;
}
