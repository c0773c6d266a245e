// A pop-up of icon buttons under a tool-bar button, from which the user picks one value with one
// click: the border-style pickers of the designers' format tool bar. Escape or a click elsewhere
// picks nothing.
//
//     SymbolAuswahl picker(FeldRahmenAuswahl(), currentStyle, toolBar);
//     if (auto style = picker.Pick(buttonRectOnScreen))
//         ApplyFrameStyle(*style);
#pragma once

#include <QFrame>
#include <QIcon>

#include <optional>
#include <vector>

class QToolButton;

class SymbolAuswahl : public QFrame
{
    Q_OBJECT

public:
    struct Symbol
    {
        int value;
        QString tip;
        QIcon icon;
    };
    struct Satz
    {
        std::vector<Symbol> symbols;
        int rows = 1;
    };

    SymbolAuswahl(const Satz& set, int current, QWidget* parent = nullptr);

    // Shows the pop-up under the rectangle (screen coordinates) until a button is chosen or the
    // pop-up is closed; the chosen value, or nothing.
    std::optional<int> Pick(const QRect& below);

    int Count() const { return int(m_buttons.size()); }
    QToolButton* Button(int index) const { return m_buttons[index]; }
    int Value(int index) const { return m_values[index]; }

private:
    std::vector<QToolButton*> m_buttons;
    std::vector<int> m_values;
    std::optional<int> m_chosen;
};
