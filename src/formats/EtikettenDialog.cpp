/*
 * Lets the user narrow the label-type table by printer, then kind, then type, and returns a copy
 * of the chosen type. A change at one level refills the levels below it: FillKinds ends in
 * FillTypes, and FillTypes ends in ShowInformation. The facts shown, the OK button and the result
 * all depend on Selected, so they agree on what counts as a choice. The refills block the signals
 * of the widget they fill, so that the chain runs once and on complete lists.
 */
#include "formats/EtikettenDialog.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Numbers.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Common.h"
#include "resources/texts/Printing.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Indexes into m_info. The order must match the captions in the constructor, and the count must
// match the array's size of 10.
enum Info
{
    Typ,
    Papier,
    Breite,
    Hoehe,
    InZeile,
    InSpalte,
    ObererRand,
    Seitenrand,
    Vertikal,
    Horizontal,
};

QString Length(double centimetres)
{
    return FormatNumber(centimetres, 2) + text::Centimetres.Str();
}

} // namespace

std::optional<Etikettentyp> EtikettenDialog::Run(QWidget* parent)
{
    std::optional<Etikettentypen> types;
    {
        // The inner block ends the wait cursor before the dialog opens.
        LWaitCursor wait;
        types = Etikettentypen::Read(Etikettentypen::DefaultPath());
    }
    if (!types)
        return std::nullopt;
    EtikettenDialog dialog(std::move(*types), parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.Selected())
        return std::nullopt;
    // Copied into the result while the dialog, which owns the table, still exists.
    return *dialog.Selected();
}

EtikettenDialog::EtikettenDialog(Etikettentypen types, QWidget* parent)
    : QDialog(parent)
    , m_types(std::move(types))
    , m_laser(new QRadioButton(text::LaserPrinter, this))
    , m_needle(new QRadioButton(text::NeedlePrinter, this))
    , m_kinds(new QComboBox(this))
    , m_list(new QListWidget(this))
{
    setWindowTitle(text::LabelTypesTitle);
    auto* printer = new QGroupBox(text::LabelPrinterGroup, this);
    auto* printers = new QHBoxLayout(printer);
    printers->addWidget(m_laser);
    printers->addWidget(m_needle);
    printers->addStretch();
    // Set before the signals are connected, so this fills nothing yet; the FillKinds call at the
    // end of the constructor does the first filling.
    m_laser->setChecked(true);

    auto* choice = new QVBoxLayout;
    for (auto [caption, field] : {std::pair<Text, QWidget*>{text::LabelKind, m_kinds},
                                  std::pair<Text, QWidget*>{text::LabelType, m_list}}) {
        auto* label = new QLabel(caption.Str(), this);
        label->setBuddy(field);
        choice->addWidget(label);
        choice->addWidget(field);
    }
    m_kinds->setMinimumContentsLength(22);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 10);

    auto* information = new QGroupBox(text::LabelInformation, this);
    auto* facts = new QFormLayout(information);
    const Text captions[] = {text::LabelInfoType,      text::LabelInfoPaper,
                             text::LabelInfoWidth,     text::LabelInfoHeight,
                             text::LabelInfoPerRow,    text::LabelInfoPerColumn,
                             text::LabelInfoTopMargin, text::LabelInfoSideMargin,
                             text::LabelInfoGapDown,   text::LabelInfoGapAcross};
    for (size_t i = 0; i < m_info.size(); ++i) {
        m_info[i] = new QLabel(information);
        m_info[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        facts->addRow(captions[i].Str(), m_info[i]);
    }
    // Wide enough for the longest description and paper, so that the box keeps its size
    // whichever type is shown.
    int widest = 0;
    // Takes the maximum over the whole table, not just the printer kind shown: with texts 180 and
    // 240 pixels wide the result is 240.
    for (const Etikettentyp& type : m_types.All())
        widest = qMax(widest, qMax(m_info[Typ]->fontMetrics().horizontalAdvance(type.description),
                                   m_info[Papier]->fontMetrics().horizontalAdvance(type.paper)));
    // One label is enough, as the form layout keeps its fields in one column.
    m_info[Typ]->setMinimumWidth(widest);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    // Must be set before the first FillKinds, whose chain ends in ShowInformation and uses this
    // pointer.
    m_ok = buttons->Ok();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(printer);
    left->addLayout(choice);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(information, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addWidget(buttons);

    // The two radio buttons exclude each other, so choosing the needle printer also toggles this
    // one; a second connection would fill the lists twice.
    connect(m_laser, &QRadioButton::toggled, this, [this] { FillKinds(); });
    connect(m_kinds, &QComboBox::currentIndexChanged, this, [this] { FillTypes(); });
    // A click makes the row current before it selects it: the information follows both.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { ShowInformation(); });
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { ShowInformation(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    FillKinds();
    m_list->setFocus();
}

bool EtikettenDialog::Laser() const
{
    return m_laser->isChecked();
}

void EtikettenDialog::FillKinds()
{
    // Without the block, clearing and adding items would start FillTypes through
    // currentIndexChanged while the box is still being filled. FillTypes is called once at the end
    // instead.
    const QSignalBlocker block(m_kinds);
    m_kinds->clear();
    m_kinds->addItems(m_types.Kinds(Laser()));
    m_kinds->setCurrentIndex(m_kinds->count() > 0 ? 0 : -1);
    m_kinds->setEnabled(m_kinds->count() > 0);
    FillTypes();
}

// With no kinds the list stays empty and disabled, its row is -1, Selected gives null and OK is
// disabled.
void EtikettenDialog::FillTypes()
{
    const QSignalBlocker block(m_list);
    m_list->clear();
    if (m_kinds->count() > 0)
        m_list->addItems(m_types.Types(Laser(), m_kinds->currentText()));
    // Making the first row current also selects it, so a type is normally chosen as soon as the
    // list is filled.
    m_list->setCurrentRow(m_list->count() > 0 ? 0 : -1);
    m_list->setEnabled(m_list->count() > 0);
    ShowInformation();
}

const Etikettentyp* EtikettenDialog::Selected() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // The current row need not be selected: Ctrl+click can deselect it and leave it current.
    if (!item || !item->isSelected() || item->text().isEmpty())
        return nullptr;
    return m_types.Find(Laser(), m_kinds->currentText(), item->text());
}

void EtikettenDialog::ShowInformation()
{
    const Etikettentyp* type = Selected();
    // Runs on each change of row or selection, which keeps OK in step with the choice.
    m_ok->setEnabled(type != nullptr);
    if (!type) {
        for (QLabel* label : m_info)
            label->clear();
        return;
    }
    m_info[Typ]->setText(type->description);
    m_info[Papier]->setText(type->paper);
    m_info[Breite]->setText(Length(type->width));
    m_info[Hoehe]->setText(Length(type->height));
    m_info[InZeile]->setText(QString::number(type->perRow));
    m_info[InSpalte]->setText(QString::number(type->perColumn));
    m_info[ObererRand]->setText(Length(type->top));
    m_info[Seitenrand]->setText(Length(type->side));
    m_info[Vertikal]->setText(Length(type->pitchDown));
    m_info[Horizontal]->setText(Length(type->pitchAcross));
}

void EtikettenDialog::accept()
{
    // A double click calls this directly, whatever the state of OK, so the choice is checked here
    // again. The OK button arrives here too, since QDialog::accept is virtual.
    if (!Selected())
        return;
    QDialog::accept();
}
