// The services box of the internet window's tool bar: the services of the active window, the
// one shown selected; choosing one, or Enter on it, shows its page.
#pragma once

#include "foundation/controls/LToolBarCombo.h"

class InternetDoc;

class DienstAuswahl : public LToolBarCombo
{
    Q_OBJECT

public:
    explicit DienstAuswahl(QWidget* parent);

    // The boxes show the window's services when it is the active one.
    static void ShowServicesOf(InternetDoc& doc);

private:
    static InternetDoc* ActiveWindow();
    void Follow();
};
