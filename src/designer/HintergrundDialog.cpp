/*
 * Edits a copy of a mask's background and redraws a preview after each change. The picture, its
 * path, the tile number and the colour are written into m_values by the handlers, while the
 * picture mode and the fill switch live in their buttons. Values() merges the two, and Refresh
 * stores the merged result and passes it to the preview. A handler that changes m_values therefore
 * ends with Refresh.
 */
#include "designer/HintergrundDialog.h"

#include "designer/HintergrundVorschau.h"
#include "designer/KachelVorlagenView.h"
#include "foundation/Messages.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/filedialogs/LPictureFileDialog.h"
#include "foundation/picture/LPicture.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Controls.h"
#include "resources/texts/DesignerDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

HintergrundDialog::HintergrundDialog(QWidget* parent, const MaskenHintergrund& values,
                                     const QString& tileFolder)
    : LDialog(parent)
    , m_values(values)
    , m_modes(new QButtonGroup(this))
{
    setWindowTitle(text::BackgroundTitle);

    auto* pictureBox = new QGroupBox(text::PictureGroup, this);
    auto* pictureLayout = new QVBoxLayout(pictureBox);
    // The array position becomes the button id, and pictureMode is both looked up and read back by
    // that id. The order of these texts must therefore match the mode values.
    const Text modes[] = {text::NoPicture, text::TilePicture, text::CentrePicture};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(modes[i], pictureBox);
        m_modes->addButton(radio, i);
        pictureLayout->addWidget(radio);
    }
    // A mode without a button leaves all three unchecked; Values() then reports mode 0.
    if (QAbstractButton* mode = m_modes->button(values.pictureMode))
        mode->setChecked(true);
    m_pictureButton = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")),
                                      text::PictureFileButton, pictureBox);
    pictureLayout->addWidget(m_pictureButton, 0, Qt::AlignLeft);

    auto* fillBox = new QGroupBox(text::FillGroup, this);
    auto* fillLayout = new QGridLayout(fillBox);
    m_noFill = new QCheckBox(text::NoFillColour, fillBox);
    m_noFill->setChecked(!values.fillOn);
    const QColor face = palette().color(QPalette::Button);
    m_color = new LColorButton(QIcon::fromTheme(QStringLiteral("color-fill")), face, fillBox);
    m_color->setToolTip(text::ColourChoice);
    // Without a valid colour the button shows the palette's button colour, but m_values.fillColor
    // stays invalid until one is picked.
    m_color->SetColor(values.fillColor.isValid() ? values.fillColor : face);
    fillLayout->addWidget(m_noFill, 0, 0, 1, 2);
    auto* colourLabel = new QLabel(text::ColourLabel, fillBox);
    colourLabel->setBuddy(m_color);
    fillLayout->addWidget(colourLabel, 1, 0);
    fillLayout->addWidget(m_color, 1, 1, Qt::AlignLeft);

    auto* previewBox = new QGroupBox(text::PreviewGroup, this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    m_preview = new HintergrundVorschau(previewBox);
    previewLayout->addWidget(m_preview);

    auto* galleryBox = new QGroupBox(text::TileGallery, this);
    auto* galleryLayout = new QVBoxLayout(galleryBox);
    auto* scroll = new QScrollArea(galleryBox);
    m_gallery = new KachelVorlagenView(tileFolder, values.tile, scroll);
    scroll->setWidget(m_gallery);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is fixed to the gallery, the vertical scroll bar and the frame on both sides,
    // because with the horizontal bar switched off anything wider would be out of reach.
    scroll->setFixedWidth(m_gallery->width() + scroll->verticalScrollBar()->sizeHint().width() +
                          2 * scroll->frameWidth());
    // As high as the settings beside it, two rows of tiles at least.
    scroll->setMinimumHeight(2 * KachelVorlagenView::Cell + 2 * scroll->frameWidth() + 4);
    scroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // One step of the scroll bar moves by one tile cell.
    scroll->verticalScrollBar()->setSingleStep(KachelVorlagenView::Cell);
    galleryLayout->addWidget(scroll);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Settings, preview and tiles side by side: the dialog stays low enough for a screen of
    // 800 x 500 (1600 x 1000 at 200 %).
    auto* settings = new QVBoxLayout;
    settings->addWidget(pictureBox);
    settings->addWidget(fillBox);
    settings->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(settings);
    top->addWidget(previewBox, 1);
    top->addWidget(galleryBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);

    // idClicked comes only from a user's click, not from setChecked, so code that switches the
    // mode itself has to call Refresh.
    connect(m_modes, &QButtonGroup::idClicked, this, &HintergrundDialog::Refresh);
    connect(m_noFill, &QCheckBox::toggled, this, &HintergrundDialog::Refresh);
    connect(m_color, &LColorButton::ColorPicked, this, [this](const QColor& color) {
        // Picking the colour already set changes nothing while the fill is on. With "no fill"
        // checked the same pick still counts, as it turns the fill on.
        if (color == m_values.fillColor && !m_noFill->isChecked())
            return;
        m_values.fillColor = color;
        m_noFill->setChecked(false);
        // Unchecking emits toggled, and so refreshes, only if the box was checked; this call
        // covers a new colour picked while the fill was already on.
        Refresh();
    });
    connect(m_gallery, &KachelVorlagenView::TileChosen, this, &HintergrundDialog::OnTile);
    connect(m_pictureButton, &QPushButton::clicked, this, [this] {
        LPictureFileDialog dialog(this, true);
        if (dialog.DoModal() && !dialog.SelectedPath().isEmpty())
            LoadPicture(dialog.SelectedPath());
    });
    // The first call fills the preview, which has been given no values until now.
    Refresh();
}

MaskenHintergrund HintergrundDialog::Values() const
{
    MaskenHintergrund values = m_values;
    // checkedId() is -1 when no button is checked, which becomes 0 here.
    values.pictureMode = std::max(m_modes->checkedId(), 0);
    values.fillOn = !m_noFill->isChecked();
    return values;
}

// m_values is touched only after the file has loaded, so a failed load leaves the previous picture
// and path in place.
bool HintergrundDialog::LoadPicture(const QString& path)
{
    LPicture picture;
    // One message names the file: a file that holds no picture is no unexpected error.
    if (picture.LoadFile(path, false) != 0) {
        ShowMessageText(text::FileCannotBeOpened.Str() + path, Buttons::Ok, Icon::Error);
        return false;
    }
    m_values.picture = picture.Image();
    m_values.pictureFile = path;
    Refresh();
    return true;
}

// A negative index stands for no tile and drops both the picture and its path; the chosen mode
// stays as it is.
void HintergrundDialog::OnTile(int index)
{
    m_values.tile = index;
    if (index < 0) {
        m_values.picture = QImage();
        m_values.pictureFile.clear();
    } else {
        m_values.picture = m_gallery->Tile(index);
        m_values.pictureFile = m_gallery->TilePath(index);
        // A tile picked while the mode is "no picture" would not show, so the mode changes to
        // tiled. If centred is already chosen, it is kept.
        if (m_modes->checkedId() == MaskenHintergrund::KeinBild)
            m_modes->button(MaskenHintergrund::Gekachelt)->setChecked(true);
    }
    Refresh();
}

void HintergrundDialog::Refresh()
{
    // Values() starts from m_values, so picture, tile and colour pass through unchanged and only
    // the mode and the fill switch are read anew.
    m_values = Values();
    m_preview->SetValues(m_values);
}
