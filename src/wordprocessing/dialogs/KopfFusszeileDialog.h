// Asks for the distances of header and footer from the paper's edge, in millimetres, and
// whether the first page has a header and footer of its own.
#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

class KopfFusszeileDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KopfFusszeileDialog(QWidget* parent = nullptr);

    int kopfMillimeter = 0;
    int fussMillimeter = 0;
    bool ersteSeiteAnders = false;

    int exec() override;
    void accept() override;

private:
    QSpinBox* m_kopf;
    QSpinBox* m_fuss;
    QCheckBox* m_erste;
};
