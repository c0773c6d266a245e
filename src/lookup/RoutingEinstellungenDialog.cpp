/*
 * Lets the user edit a RoutenEinstellung. The constructor fills the controls from the settings,
 * and Run writes them back only after OK, so a cancelled dialog leaves the caller's settings
 * untouched.
 */
#include "lookup/RoutingEinstellungenDialog.h"

#include "foundation/controls/dates/WholeDateTyping.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/commands/Lookup.h"
#include "resources/texts/Directory.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTimeEdit>

RoutingEinstellungenDialog::RoutingEinstellungenDialog(const RoutenEinstellung& settings,
                                                       QWidget* parent)
    : LDialog(parent)
    , m_time(new QTimeEdit(this))
    , m_optimisation(new QComboBox(this))
    , m_vehicle(new QComboBox(this))
    , m_departure(new QRadioButton(text::RouteDeparture, this))
    , m_arrival(new QRadioButton(text::RouteArrival, this))
{
    setWindowTitle(command::RouteSettings.MenuText().remove(u'&'));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    TypeDatesAsAWhole(*m_time);
    // Settings without a time show the current one.
    m_time->setTime(settings.time.value_or(QTime::currentTime()));
    m_optimisation->addItems({text::RouteFastest, text::RouteOptimised});
    m_optimisation->setCurrentIndex(settings.optimisation);
    // The order of the items is the numbering of RoutenEinstellung::vehicle, which Luftlinie uses
    // as the index of its speeds. Reordering the items here alone would time routes for the wrong
    // vehicle.
    m_vehicle->addItems({text::VehicleFastCar, text::VehicleSlowCar, text::VehicleFastLorry,
                         text::VehicleSlowLorry});
    m_vehicle->setCurrentIndex(settings.vehicle);
    (settings.departure ? m_departure : m_arrival)->setChecked(true);

    auto* kind = new QHBoxLayout;
    // Both buttons have the dialog as parent, which makes them exclusive: checking one clears the
    // other, so m_departure alone tells the choice.
    kind->addWidget(m_departure);
    kind->addWidget(m_arrival);
    kind->addStretch();
    auto* form = new QFormLayout;
    form->addRow(text::RouteTime.Str(), m_time);
    form->addRow(text::RouteTimeKind.Str(), kind);
    form->addRow(text::RouteOptimisation.Str(), m_optimisation);
    form->addRow(text::RouteVehicle.Str(), m_vehicle);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons and only
    // stretches its fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RoutingEinstellungenDialog::Run(RoutenEinstellung& settings, QWidget* parent)
{
    RoutingEinstellungenDialog dialog(settings, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings.optimisation = dialog.m_optimisation->currentIndex();
    settings.vehicle = dialog.m_vehicle->currentIndex();
    const QTime chosen = dialog.m_time->time();
    // Compared as shown, in hours and minutes, so a stored 14:30:45 is kept when the field still
    // reads 14:30. Settings without a time take the one shown on OK, and from then on no longer
    // follow the clock.
    if (!settings.time || settings.time->toString(QStringLiteral("HH:mm")) !=
                              chosen.toString(QStringLiteral("HH:mm")))
        settings.time = chosen;
    settings.departure = dialog.m_departure->isChecked();
}
