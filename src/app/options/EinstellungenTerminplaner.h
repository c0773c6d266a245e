// Options page "Terminplaner": reminders of due appointments, how often and with a sound.
#pragma once

#include "app/options/EinstellungenSeite.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

class EinstellungenTerminplaner : public EinstellungenSeite
{
    Q_OBJECT

public:
    explicit EinstellungenTerminplaner(QWidget* parent = nullptr);
    void Store() override;

    QGroupBox* ReminderGroup() const { return m_group; }
    QComboBox* IntervalBox() const { return m_interval; }

    // The interval typed so far as the field shows it: 1 to 1440 minutes.
    static QString CorrectedWhileTyping(const QString& typed);
    // The interval stored on OK: 1 to 3000 minutes.
    static int StoredInterval(const QString& typed);

private:
    void OnEdited(const QString& typed);

    QGroupBox* m_group;
    QComboBox* m_interval;
    QCheckBox* m_sound;
    bool m_correcting = false;
};
