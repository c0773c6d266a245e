// The page setup: paper format and orientation, and the four margins, in millimetres. The
// letters and the program's own printing share it.
#pragma once

#include <QDialog>
#include <QMarginsF>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

// A sheet of paper and its margins, in twips (1/1440 inch); width and height as the paper lies.
struct PageMeasures
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PageMeasures&) const = default;
};

class PageSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageSetupDialog(const PageMeasures& page, QWidget* parent = nullptr);

    // The chosen size and margins.
    PageMeasures Measures() const;
    // Shows the paper and margins of a caller that keeps them in millimetres, finer than twips.
    void ShowMillimetres(const QSizeF& paper, const QMarginsF& margins);
    // The margins as shown, in millimetres, for a caller that keeps them finer than twips.
    QMarginsF MarginsInMillimetres() const;

    // A length outside what its field takes is named, and the dialog stays.
    void accept() override;

private:
    void OnFormat();
    void OnOrientation();
    void MatchFormat();
    void FixPaperFields();
    // The named paper chosen, as its place in the list; -1 for "Benutzerdefiniert".
    int NamedPaper() const;
    void ShowNamedPaper();

    QComboBox* m_format;
    QDoubleSpinBox* m_width;
    QDoubleSpinBox* m_height;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_bottom;
    bool m_updating = false;
};
