// The ruler above the page view: the text area between the margins in centimetres, the indents
// of the paragraph at the caret and its tab stops. Dragging a marker changes the selected
// paragraphs; a click below the scale sets a tab stop, dragging one off the ruler removes it.
#pragma once

#include <QTextOption>
#include <QWidget>

class TextEditor;

class Lineal : public QWidget
{
    Q_OBJECT

public:
    explicit Lineal(TextEditor& editor, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // Every how many centimetres the scale is numbered, where a centimetre is so many pixels
    // wide and its widest number so many: 1, 2, 5, 10 and on, so that numbers never touch.
    static int NumberStep(double centimetre, int numberWidth);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Griff
    {
        Keiner,
        ErsteZeile, // first-line indent
        Links,      // left indent, the first line staying where it is
        Beide,      // left and first-line indent together
        Rechts,
        Tab,
    };

    // Paragraph values in layout pixels from the text area's left edge.
    struct Werte
    {
        double links = 0;
        double ersteZeile = 0; // absolute position of the first line
        double rechts = 0;     // distance from the text area's right edge
        QList<QTextOption::Tab> tabs;
    };

    Werte Read() const;
    void Apply(const Werte& werte);
    double ToX(double value) const; // layout pixels from the text area's left edge to widget x
    double FromX(double x) const;   // and back, snapped to quarter centimetres
    Griff HitMarker(const QPoint& point, int* tab) const;

    TextEditor& m_editor;
    Griff m_griff = Griff::Keiner;
    int m_tab = -1;
    bool m_tabRemoved = false;
    Werte m_werte;
};
