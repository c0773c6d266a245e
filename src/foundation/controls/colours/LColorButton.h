// A tool button that applies a colour and, from its arrow, opens the colour pop-up: the sixteen
// standard colours with their names, "Automatisch" for the default colour and "Weitere
// Farben..." for any other.
#pragma once

#include <QColor>
#include <QToolButton>

#include <optional>

class QAbstractButton;
class QWidgetAction;

class LColorButton : public QToolButton
{
    Q_OBJECT

public:
    // The icon gets a bar of the current colour beneath it; automatic is the colour that
    // "Automatisch" stands for.
    LColorButton(const QIcon& icon, const QColor& automatic, QWidget* parent = nullptr);

    void SetColor(const QColor& colour);
    const QColor& Color() const { return m_colour; }
    // The pop-up, for tests and for opening it from elsewhere.
    QWidget* Popup() const;
    // Picks the colour as the pop-up does.
    void Pick(const QColor& colour);
    // The pop-up alone, below a button elsewhere (in screen coordinates), starting from current:
    // the colour picked, or none when it was closed without one.
    static std::optional<QColor> PickBelow(const QRect& button, const QColor& automatic,
                                           const QColor& current, QWidget* parent);

    // The colour dialog, with the program's one title: the colour chosen, or an invalid colour
    // when it was cancelled.
    static QColor ChooseColour(const QColor& initial, QWidget* parent);

    // Shows the colour as a framed swatch of that size on a button, with a gap before its text.
    static void ShowSwatchOn(QAbstractButton& button, const QColor& colour,
                             QSize size = QSize(24, 12));

signals:
    // A colour was picked in the pop-up, or the button was pressed to apply the current one.
    void ColorPicked(const QColor& colour);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateIcon();
    void BuildPopup();

    QIcon m_baseIcon;
    QColor m_automatic;
    QColor m_colour;
    QWidgetAction* m_popup = nullptr;
};
