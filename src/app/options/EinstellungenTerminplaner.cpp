/*
 * Lets the user switch reminders on, choose or type their interval in minutes and add a sound. The
 * interval is checked twice: each edit is corrected in the field at once, and Store parses the
 * final text again with a higher upper limit. Store then restarts the main frame's reminder timer,
 * if there is a main frame, so the new values apply at once.
 */
#include "app/options/EinstellungenTerminplaner.h"

#include "foundation/Numbers.h"
#include "resources/texts/Options.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramSettings.h"
#include "shell/ReminderTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

EinstellungenTerminplaner::EinstellungenTerminplaner(QWidget* parent)
    : EinstellungenSeite(parent)
{
    const ProgramSettings& s = ProgramSettings::Current();
    m_group = new QGroupBox(text::ReminderActive, this);
    // The group's own tick is the on/off switch. Unticked, it disables the interval and the sound,
    // but Store still writes their values.
    m_group->setCheckable(true);
    m_group->setChecked(s.reminderActive);
    m_interval = new QComboBox(m_group);
    m_interval->setEditable(true);
    m_interval->setInsertPolicy(QComboBox::NoInsert);
    // A typed number is taken as typed: completing "1" to the entry "10" would change it.
    m_interval->setCompleter(nullptr);
    for (int minutes : {5, 10, 15, 30, 60, 120, 180, 240, 360, 600, 720})
        m_interval->addItem(QString::number(minutes));
    // The box is editable, so a stored interval that is not in the list, such as 45, is shown as
    // well.
    m_interval->setCurrentText(QString::number(s.reminderMinutes));
    m_interval->setFixedWidth(fontMetrics().averageCharWidth() * 12);
    m_sound = new QCheckBox(text::ReminderSound, m_group);
    m_sound->setChecked(s.reminderSound);
    // textEdited reports the user's typing, not text set by the program: a stored 2000 is shown as
    // it is until the first edit.
    connect(m_interval->lineEdit(), &QLineEdit::textEdited, this,
            &EinstellungenTerminplaner::OnEdited);

    auto* label = new QLabel(text::ReminderInterval, m_group);
    label->setBuddy(m_interval);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_interval);
    row->addWidget(new QLabel(text::ReminderMinutes, m_group));
    row->addStretch(1);
    auto* inner = new QVBoxLayout(m_group);
    inner->addLayout(row);
    inner->addWidget(m_sound);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    layout->addStretch(1);
}

QString EinstellungenTerminplaner::CorrectedWhileTyping(const QString& typed)
{
    // The fraction is cut before the tests: a value of 0.5 counts as 0 and gives "1", while 1440.5
    // counts as 1440 and stays as typed.
    const double value = std::trunc(ParseLocalizedNumber(typed));
    if (value > 1440)
        return QStringLiteral("1440");
    if (value <= 0)
        return QStringLiteral("1");
    return typed;
}

int EinstellungenTerminplaner::StoredInterval(const QString& typed)
{
    // Limited before the conversion to int, so a huge number cannot overflow it: 5000 gives 3000
    // and 0.9 gives 1.
    const double value = std::trunc(ParseLocalizedNumber(typed));
    return value <= 0 ? 1 : value > 3000 ? 3000 : int(value);
}

void EinstellungenTerminplaner::OnEdited(const QString& typed)
{
    if (m_correcting)
        return;
    const QString corrected = CorrectedWhileTyping(typed);
    // Setting the text moves the cursor to the end, so text that needs no correction is left
    // alone.
    if (corrected == typed)
        return;
    m_correcting = true;
    m_interval->setEditText(corrected);
    m_correcting = false;
}

void EinstellungenTerminplaner::Store()
{
    ProgramSettings& s = ProgramSettings::Current();
    s.reminderActive = m_group->isChecked();
    s.reminderMinutes = StoredInterval(m_interval->currentText());
    s.reminderSound = m_sound->isChecked();
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->Reminder().Restart(s.reminderActive, s.reminderMinutes);
}
