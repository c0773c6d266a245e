// The window a designer's property bar stands in: beside the designer, or floating where the
// user left it the last time (the user's profile keeps the point under the designer's own keys).
// A floating bar belongs to its designer's window: it hides while another window is active and
// comes back with it, unless the user switched it off. A window lower than the bar scrolls it.
#pragma once

#include "designer/EigenschaftLeiste.h"

#include <QDockWidget>

class QMainWindow;
class QScrollArea;

class EigenschaftDock : public QDockWidget
{
    Q_OBJECT

public:
    EigenschaftDock(const EigenschaftLeiste::Aufbau& layout, const QString& keyX,
                    const QString& keyY, QMainWindow* window);
    ~EigenschaftDock() override;

    EigenschaftLeiste* Bar() const { return m_bar; }

    // The bar in a scroll area of the parent that scrolls it up and down and is wide enough for
    // it beside the scroll bar: a window lower than the bar (at a large scale) scrolls it rather
    // than cut its last rows or grow beyond the window area.
    static QScrollArea* Scrolling(QWidget& bar, QWidget* parent);

    // The user's choice through the property-bar command.
    bool Wanted() const { return m_wanted; }
    void SetWanted(bool on);
    // The designer's window became the active one, or another did.
    void SetWindowActive(bool active);

private:
    EigenschaftLeiste* m_bar;
    QString m_keyX, m_keyY;
    bool m_wanted = true;
    bool m_active = true;
};
