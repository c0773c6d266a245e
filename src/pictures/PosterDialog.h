// Asks for the size of a poster: the number of pages along each side, which it prints N × N.
#pragma once

#include "foundation/controls/numbers/CheckedSpinBox.h"
#include "foundation/dialogs/LDialog.h"

class QLabel;

class PosterDialog : public LDialog
{
    Q_OBJECT

public:
    explicit PosterDialog(QWidget* parent = nullptr);
    int PosterSize() const;
    QSpinBox* SizeBox() const { return m_size; }
    void accept() override;

private:
    CheckedSpinBox* m_size;
    QLabel* m_pages;
};
