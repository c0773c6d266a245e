// The route settings of a lookup window: vehicle, optimisation, and a time that is either the
// departure or the arrival. Kept for as long as the window is open.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <QTime>

#include <optional>

class QComboBox;
class QRadioButton;
class QTimeEdit;

struct RoutenEinstellung
{
    int optimisation = 0;      // 0 the fastest route, 1 an optimised one
    int vehicle = 0;           // 0 fast car, 1 slow car, 2 fast lorry, 3 slow lorry
    std::optional<QTime> time; // none: the current time
    bool departure = true;

    // What a route computation is given for the optimisation: 1 is sent as 2.
    int SentOptimisation() const { return optimisation == 1 ? 2 : 0; }
};

class RoutingEinstellungenDialog : public LDialog
{
    Q_OBJECT

public:
    RoutingEinstellungenDialog(const RoutenEinstellung& settings, QWidget* parent);
    // Runs the dialog; the settings change only on OK.
    static void Run(RoutenEinstellung& settings, QWidget* parent);

    QComboBox* Optimisation() const { return m_optimisation; }
    QComboBox* Vehicle() const { return m_vehicle; }
    QRadioButton* Arrival() const { return m_arrival; }
    QTimeEdit* Time() const { return m_time; }

private:
    QTimeEdit* m_time;
    QComboBox* m_optimisation;
    QComboBox* m_vehicle;
    QRadioButton* m_departure;
    QRadioButton* m_arrival;
};
