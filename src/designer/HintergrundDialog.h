// "Hintergrund...": the background of a mask, with a live preview and the gallery of tiles. It
// works on a copy; the designer takes the values over after OK when DiffersFrom says so, and
// records the undo step.
#pragma once

#include "designer/MaskenHintergrund.h"
#include "foundation/dialogs/LDialog.h"

class HintergrundVorschau;
class KachelVorlagenView;
class LColorButton;
class QButtonGroup;
class QCheckBox;
class QPushButton;

class HintergrundDialog : public LDialog
{
    Q_OBJECT

public:
    // The tiles come from the folder (the program folder's GRAFIK).
    HintergrundDialog(QWidget* parent, const MaskenHintergrund& values, const QString& tileFolder);

    // The values as the dialog shows them; after OK, the result.
    MaskenHintergrund Values() const;

    KachelVorlagenView* Gallery() const { return m_gallery; }
    QButtonGroup* Modes() const { return m_modes; }
    QCheckBox* NoFill() const { return m_noFill; }
    LColorButton* ColorButton() const { return m_color; }
    QPushButton* PictureButton() const { return m_pictureButton; }

    // What "Bilddatei" does with the chosen file; false, after 20114, when it cannot be read.
    bool LoadPicture(const QString& path);

private:
    void OnTile(int index);
    void Refresh();

    MaskenHintergrund m_values;
    QButtonGroup* m_modes;
    QCheckBox* m_noFill;
    LColorButton* m_color;
    QPushButton* m_pictureButton;
    HintergrundVorschau* m_preview;
    KachelVorlagenView* m_gallery;
};
