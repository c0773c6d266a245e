// A page of the options sheet: it copies its settings when built and writes them back when the
// sheet ends with OK, but only once the user has seen it.
#pragma once

#include <QWidget>

class EinstellungenSeite : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Writes the page's values into the program settings.
    virtual void Store() = 0;
    bool WasShown() const { return m_shown; }

protected:
    void showEvent(QShowEvent* event) override
    {
        m_shown = true;
        QWidget::showEvent(event);
    }

private:
    bool m_shown = false;
};
