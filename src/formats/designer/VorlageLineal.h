// A ruler beside the print-format designer's page: ticks and numbers in inches, centimetres or
// millimetres from the paper's edge, following the page's zoom and scrolling.
#pragma once

#include <QWidget>

class VorlageDesignerView;

class VorlageLineal : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSize = 18;
    // How wide the vertical ruler is, its numbers beside its ticks.
    static int Thickness(const QFont& font);

    VorlageLineal(Qt::Orientation orientation, VorlageDesignerView& view, QWidget* parent);

    // 0 inch, 1 centimetre, 2 millimetre.
    void SetUnit(int unit);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kTick = 6; // the length of a major tick
    static QFont RulerFont(QFont font);

    Qt::Orientation m_orientation;
    VorlageDesignerView& m_view;
    int m_unit = 1;
};
