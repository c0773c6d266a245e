/*
 * Puts together the number to dial, with a provider's access code in front when one is chosen, and
 * lists the providers for a destination, day and hour. Each change to a number field, the country
 * or the chosen provider runs BuildDialString, which renews m_dialString and the text shown and
 * then asks for an update of the buttons. OnCompute fills the provider list from the tariff tables
 * on request. The country list has the home country at index 0, and the methods treat every later
 * index as a call abroad.
 */
#include "communication/telephony/TarifDialog.h"

#include "communication/telephony/TarifDaten.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/DigitFilter.h"
#include "foundation/controls/dates/CalendarMonthArrow.h"
#include "foundation/controls/dates/WholeDateTyping.h"
#include "platform/Settings.h"
#include "resources/texts/Telephony.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// One opener serves the whole program; as a local static it is set up on first use, whenever
// SetOptionsOpener is called.
TarifDialog::OptionsOpener& Opener()
{
    static TarifDialog::OptionsOpener opener;
    return opener;
}

} // namespace

void TarifDialog::SetOptionsOpener(OptionsOpener opener)
{
    Opener() = std::move(opener);
}

// False means either that no opener is set or that the opener itself returned false.
bool TarifDialog::AskLocation(QWidget* parent)
{
    return Opener() && Opener()(parent);
}

TarifDialog::TarifDialog(QWidget* parent)
    : LDialog(parent)
{
    setWindowTitle(text::TariffTitle);
    auto* intro = new QLabel(text::TariffIntro, this);
    intro->setWordWrap(true);
    m_ownCountry = new QLineEdit(this);
    m_ownArea = new QLineEdit(this);
    m_ownNumber = new QLineEdit(this);
    m_area = new QLineEdit(this);
    m_destination = new QLineEdit(this);
    // The own country and area are shown but not typed here; they decide whether rates can be
    // computed.
    for (QLineEdit* edit : {m_ownCountry, m_ownArea})
        edit->setReadOnly(true);
    // Only digits are dialled: an area code takes nothing else, a number the marks it is written
    // with too; a pasted number keeps what of it fits. A text from the record that holds more
    // stays as it is, and can still be edited.
    DigitFilter::Apply(m_area);
    for (QLineEdit* edit : {m_ownNumber, m_destination})
        DigitFilter::Apply(edit, QStringLiteral(" +/-"));
    m_ownArea->setMaximumWidth(80);
    m_area->setMaximumWidth(80);
    m_country = new QComboBox(this);
    m_country->setMaximumWidth(200);
    // The code is stored as the item's data, apart from the text shown. This entry must stay
    // first, since its code is not put into the dial string.
    m_country->addItem(QStringLiteral("0049  ") + text::TariffCountry.Str(),
                       QStringLiteral("0049"));
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setCalendarPopup(true);
    ShowMonthArrow(*m_date->calendarWidget());
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_time = new QTimeEdit(QTime::currentTime(), this);
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    TypeDatesAsAWhole(*m_date);
    TypeDatesAsAWhole(*m_time);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(text::TariffFrom, this), 0, 0);
    grid->addWidget(m_ownCountry, 0, 1);
    grid->addWidget(m_ownArea, 0, 2);
    grid->addWidget(m_ownNumber, 0, 3);
    grid->addWidget(new QLabel(text::TariffTo, this), 1, 0);
    grid->addWidget(m_country, 1, 1);
    grid->addWidget(m_area, 1, 2);
    grid->addWidget(m_destination, 1, 3);
    grid->addWidget(new QLabel(text::TariffDate, this), 2, 0);
    grid->addWidget(m_date, 2, 1);
    grid->addWidget(new QLabel(text::TariffTime, this), 2, 2, Qt::AlignRight);
    grid->addWidget(m_time, 2, 3, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);

    m_providers = new QTreeWidget(this);
    m_providers->setRootIsDecorated(false);
    m_providers->setAlternatingRowColors(true);
    m_providers->setHeaderLabels({text::ColumnProvider, text::ColumnAccessCode, text::ColumnInfo});
    m_providers->setColumnWidth(0, 140);
    m_providers->setColumnWidth(1, 100);
    m_providers->setMinimumHeight(160);
    m_shown = new QLabel(this);
    m_shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* shownRow = new QFormLayout;
    shownRow->addRow(text::TariffNumber.Str(), m_shown);

    m_compute = new QPushButton(text::TariffCompute, this);
    m_update = new QPushButton(text::TariffUpdate, this);
    m_dial = new QPushButton(text::DialButton, this);
    auto* close = new QPushButton(text::CloseButton, this);
    m_dial->setDefault(true);
    // In a dialog a focused auto-default button takes over the Enter key; without this, Enter
    // could trigger one of these instead of dialling.
    for (QPushButton* button : {m_compute, m_update, close})
        button->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_compute, QDialogButtonBox::ActionRole);
    buttons->addButton(m_update, QDialogButtonBox::ActionRole);
    buttons->addButton(m_dial, QDialogButtonBox::AcceptRole);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    connect(m_compute, &QPushButton::clicked, this, &TarifDialog::OnCompute);
    connect(m_update, &QPushButton::clicked, this, &TarifDialog::OnOpenRatePage);
    // Dialling goes through the overridden accept, which refuses an empty number.
    connect(m_dial, &QPushButton::clicked, this, &TarifDialog::accept);
    connect(close, &QPushButton::clicked, this, &TarifDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(text::TariffFound, this));
    layout->addWidget(m_providers, 1);
    layout->addLayout(shownRow);
    layout->addWidget(buttons);
    resize(560, 440);

    // The own fields do not enter the dial string, but they are connected too because the update
    // that follows enables the compute button by them. Date and time are left out: they count only
    // when the rates are computed.
    for (QLineEdit* edit : {m_ownCountry, m_ownArea, m_ownNumber, m_area, m_destination})
        connect(edit, &QLineEdit::textChanged, this, &TarifDialog::BuildDialString);
    connect(m_country, &QComboBox::currentIndexChanged, this, &TarifDialog::BuildDialString);
    connect(m_providers, &QTreeWidget::itemSelectionChanged, this, &TarifDialog::BuildDialString);
    // The connections are made after the fields were set up, so the first string has to be built
    // by hand.
    BuildDialString();
}

void TarifDialog::SetOwn(const QString& country, const QString& area, const QString& number)
{
    m_ownCountry->setText(country);
    m_ownArea->setText(area);
    m_ownNumber->setText(number);
    // With the own area known, typing can start at the destination.
    if (!area.isEmpty())
        m_area->setFocus();
}

void TarifDialog::SetDestination(const QString& text)
{
    QString area, number;
    const qsizetype slash = text.indexOf(u'/');
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.indexOf(u')');
    // A slash takes precedence over brackets: 0211/4711 and (0211) 4711 both give area 0211 and
    // number 4711.
    if (slash > 0) {
        area = text.left(slash);
        number = text.mid(slash + 1);
    } else if (open < 0 || close < 2) {
        number = text;
    } else if (open < close) {
        area = text.mid(open + 1, close - open - 1);
        // The blank after the bracket is still in the number here and goes with the others below.
        number = text.mid(close + 1);
    } else {
        number = text;
    }
    m_area->setText(area.remove(u' '));
    m_destination->setText(number.remove(u' '));
}

void TarifDialog::SetRateList(const QString& path)
{
    m_rateList = path;
    // The countries are added to the entries already there, so a second call would list them
    // twice.
    for (const tarif::Land& land : tarif::ReadCountries(path))
        m_country->addItem(land.code + QStringLiteral("  ") + land.name, land.code);
    m_country->setCurrentIndex(0);
    // When the list cannot be read or names no country, only the home entry is left and there is
    // nothing to choose.
    m_country->setEnabled(m_country->count() > 1);
}

void TarifDialog::BuildDialString()
{
    // The country code is dialled only for a call abroad. With 0043, area 1 and number 234 the
    // destination is " 0043 1 234", and at home just "1 234".
    const QString country = m_country->currentIndex() > 0
                                ? u' ' + m_country->currentData().toString() + u' '
                                : QString();
    const QString destination = country + m_area->text() + u' ' + m_destination->text();
    const QList<QTreeWidgetItem*> chosen = m_providers->selectedItems();
    if (chosen.isEmpty()) {
        m_dialString = destination;
        m_shown->setText(destination + u' ');
    } else {
        // Column 1 holds the access code, in the order in which OnCompute fills the rows.
        const QString code = chosen.first()->text(1);
        m_dialString = code + destination;
        // The text shown sets the access code apart with a blank, which the dial string does not
        // have: code 12345 before 0211 4711 is kept as 123450211 4711 and shown as 12345 0211
        // 4711.
        m_shown->setText(code + u' ' + destination + u' ');
    }
    // This comes last because UpdateControls reads the new m_dialString.
    ScheduleUpdate();
}

void TarifDialog::UpdateControls()
{
    // Rates need the own location and a destination: an area code at home, or just another
    // country.
    m_compute->setEnabled(!m_ownCountry->text().isEmpty() && !m_ownArea->text().isEmpty() &&
                          (!m_area->text().isEmpty() || m_country->currentIndex() > 0));
    // The string holds at least the blank between area and number, so it is trimmed before the
    // test.
    m_dial->setEnabled(!m_dialString.trimmed().isEmpty());
    m_update->setEnabled(!Settings().String(u"Tarvelo", u"UpdateURL").isEmpty());
}

void TarifDialog::OnCompute()
{
    LWaitCursor wait;
    m_providers->clear();
    // With the list cleared no provider is chosen any more, and the access code has to leave the
    // dial string even if none of the steps below finds a new one.
    BuildDialString();
    if (m_rateList.isEmpty())
        return;
    // At home the own country's code is the key. When the list has no line for it, Providers uses
    // the list itself as rate file.
    const QString country =
        m_country->currentIndex() > 0 ? m_country->currentData().toString() : m_ownCountry->text();
    if (country.isEmpty())
        return;
    // Only the full hour counts: 14:59 is looked up as 14.
    const auto providers =
        tarif::Providers(m_rateList, country, m_date->date(), m_time->time().hour());
    // The message appears only when a table is missing; when no rate matches, the list just stays
    // empty.
    if (!providers) {
        ShowMessageById(text::NoEntryFound, Buttons::Ok, Icon::Information);
        return;
    }
    // The tree owns the items made with it as parent, and clear() deletes them. The column order
    // must match the headers and the reading of column 1 in BuildDialString.
    for (const tarif::Anbieter& provider : *providers)
        new QTreeWidgetItem(m_providers, {provider.name, provider.accessCode, provider.info});
}

void TarifDialog::OnOpenRatePage()
{
    // The supplier's rate page, a setting of the installation, ends in its query "vw=".
    const QString page = Settings().String(u"Tarvelo", u"UpdateURL");
    // The own area code completes the query at the end of the address.
    if (!page.isEmpty())
        QDesktopServices::openUrl(QUrl(page + m_ownArea->text()));
}

void TarifDialog::accept()
{
    // The test is repeated here so that the dialog stays open without a number, whatever state the
    // dial button is in.
    if (!m_dialString.trimmed().isEmpty())
        LDialog::accept();
}
