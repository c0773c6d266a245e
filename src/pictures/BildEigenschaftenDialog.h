// The properties of a picture: its file, format, size in pixels, colour depth, resolution, file
// size and last change.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <QImage>

class BildEigenschaftenDialog : public LDialog
{
    Q_OBJECT

public:
    BildEigenschaftenDialog(QWidget* parent, const QString& path, const QImage& image);
};
