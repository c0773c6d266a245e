// The window a designer's property bar stands in: beside the designer, or floating where the
// user left it the last time (the user's profile keeps the point under the designer's own keys).
#pragma once

#include "designer/EigenschaftLeiste.h"

#include <QDockWidget>

class QMainWindow;

class EigenschaftDock : public QDockWidget
{
    Q_OBJECT

public:
    EigenschaftDock(const EigenschaftLeiste::Aufbau& layout, const QString& keyX,
                    const QString& keyY, QMainWindow* window);
    ~EigenschaftDock() override;

    EigenschaftLeiste* Bar() const { return m_bar; }

private:
    EigenschaftLeiste* m_bar;
    QString m_keyX, m_keyY;
};
