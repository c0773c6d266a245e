// Asks for the size of a poster: the number of pages along each side, which it prints N × N.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QLabel;
class QSpinBox;

class PosterDialog : public LDialog
{
    Q_OBJECT

public:
    explicit PosterDialog(QWidget* parent = nullptr);
    int PosterSize() const;

private:
    QSpinBox* m_size;
    QLabel* m_pages;
};
