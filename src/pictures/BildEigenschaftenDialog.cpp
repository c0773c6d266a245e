/*
 * Builds a fixed-size dialog of label and value rows from two sources. The path supplies what the
 * disk knows: name, folder, format, size and date. The image handed in supplies pixels, depth and
 * resolution, so a changed picture shows its present state, not that of its file. Rows that need a
 * file are left out when there is none.
 */
#include "pictures/BildEigenschaftenDialog.h"

#include "foundation/Numbers.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/picture/LPicture.h"
#include "resources/texts/Pictures.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

BildEigenschaftenDialog::BildEigenschaftenDialog(QWidget* parent, const QString& path,
                                                 const QImage& image)
    : LDialog(parent)
{
    setWindowTitle(text::PropertiesTitle);
    const QFileInfo info(path);
    // A grid, not a form: a form gives a wrapped value too little height in a dialog of one size.
    auto* form = new QGridLayout;
    form->setColumnStretch(1, 1);
    const auto add = [&](const Text& label, const QString& value) {
        // An empty QGridLayout already counts one row, so the first pair lands in row 1; each
        // later call takes the next row.
        const int row = form->rowCount();
        form->addWidget(new QLabel(label.Str(), this), row, 0, Qt::AlignRight | Qt::AlignTop);
        auto* shown = new QLabel(value, this);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        shown->setWordWrap(true);
        form->addWidget(shown, row, 1, Qt::AlignTop);
    };
    if (path.isEmpty() || !info.exists()) {
        add(text::PropertiesFile, text::PropertiesNotSaved);
    } else {
        add(text::PropertiesFile, info.fileName());
        add(text::PropertiesFolder, QDir::toNativeSeparators(info.absolutePath()));
        // The format is read from the file itself; one that QImageReader does not know leaves the
        // value empty.
        add(text::PropertiesFormat, QString::fromLatin1(QImageReader::imageFormat(path)).toUpper());
    }
    add(text::PropertiesDimensions,
        text::PropertiesPixels.Str().arg(image.width()).arg(image.height()));
    add(text::PropertiesDepth, text::PropertiesBits.Str().arg(LPicture::BitsPerPixel(image)));
    // QImage holds dots per metre, and an inch is 0.0254 m: 3780 gives 96.012, shown as 96.
    if (image.dotsPerMeterX() > 0)
        add(text::PropertiesResolution, text::PropertiesDpi.Str()
                                            .arg(qRound(image.dotsPerMeterX() * 0.0254))
                                            .arg(qRound(image.dotsPerMeterY() * 0.0254)));
    if (info.exists()) {
        add(text::PropertiesSize,
            text::PropertiesBytes.Str().arg(FormatNumber(double(info.size()), 0)));
        add(text::PropertiesChanged,
            info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
    }
    auto* buttons = new LButtonBox(LButtonBox::Kind::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Nothing in it grows with the window: one size, and so no resize strip under the button.
    const QMargins margins = layout->contentsMargins();
    // The margins come off so that the dialog as a whole is at least 380 wide.
    buttons->setMinimumWidth(380 - margins.left() - margins.right());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
