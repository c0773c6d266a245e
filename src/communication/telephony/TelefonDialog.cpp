/*
 * Takes a number from the box, the pad or the tariff comparison and dials it over the one shared
 * telephone line, or through the desktop's telephone program when no line device is open. The Dial
 * button, Return in the number box and an accepted tariff comparison all end in OnDial, which
 * first hangs up and then sends what DialString builds. From there the line drives the dialog: its
 * signals for state, dialling and end of call set the status text and, through UpdateControls, the
 * buttons. Two flags carry the story of the call to its end, whether the command reached the
 * device and whether the user hung up, and OnCallEnded hands them on to choose the closing texts.
 */
#include "communication/telephony/TelefonDialog.h"

#include "communication/telephony/TarifDialog.h"
#include "communication/telephony/Ursachentext.h"
#include "foundation/DesktopLinks.h"
#include "foundation/Messages.h"
#include "foundation/controls/DigitFilter.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/TelefonLeitung.h"
#include "resources/texts/Application.h"
#include "resources/texts/Telephony.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The settings group of the outside-line prefix: the constructor reads the switch and the digits
// from it, the destructor writes them back.
const QString kSection = QStringLiteral("Telefon");

// On an ISDN line the telephone shows the line's own notices: waiting, connected, hanging up and
// one text for the end of the call; on a modem line the states of the call as it passes them.
bool IsdnLine()
{
    return ProgramSettings::Current().telephoneLine == 2;
}

// Both files must be there for a folder to count. The test for an empty name comes first because
// an empty folder would otherwise turn into "/Fern.txt", a path at the root of the file system.
bool HoldsTariffFiles(const QString& folder)
{
    return !folder.isEmpty() &&
           QFileInfo::exists(paths::Resolve(folder + QStringLiteral("/Fern.txt"))) &&
           QFileInfo::exists(paths::Resolve(folder + QStringLiteral("/Anbieter.txt")));
}

// Hanging up counts as busy too, so Dial stays disabled until the line has left that state.
bool LineBusy()
{
    const auto state = TelefonLeitung::Instance().State();
    return state == TelefonLeitung::Zustand::Waehlt ||
           state == TelefonLeitung::Zustand::Verbunden ||
           state == TelefonLeitung::Zustand::Auflegen;
}

} // namespace

// The stored folder wins as long as it still holds both files. Otherwise the shipped one is tried
// and, when it fits, stored, so that the next call finds it at the first test. When neither fits,
// the setting stays as it was and the empty result disables the tariff button.
QString TelefonDialog::TariffFolder()
{
    Settings settings;
    const QString stored = settings.String(u"Tarvelo", u"FileDir");
    if (HoldsTariffFiles(stored))
        return stored;
    const QString shipped = Session::Current().ProgramFolder() + QStringLiteral("/Tarvelo");
    if (HoldsTariffFiles(shipped)) {
        settings.SetValue(u"Tarvelo", u"FileDir", shipped);
        return shipped;
    }
    return {};
}

TelefonDialog::TelefonDialog(const rufnummer::Auswahl& numbers, const QString& tariffFolder,
                             QWidget* parent)
    : LDialog(parent)
    , m_tariffFolder(tariffFolder)
{
    setWindowTitle(text::TelephoneTitle);
    m_number = new QComboBox(this);
    m_number->setEditable(true);
    m_number->addItems(numbers.entries);
    // Set after the entries are added: Qt makes the first item of a list that was empty the
    // current one and writes it into the box. The text given here may also be one that is not in
    // the list.
    m_number->setEditText(numbers.current);
    m_number->setMinimumContentsLength(24);
    auto* numberLabel = new QLabel(text::TelephoneNumber, this);
    numberLabel->setBuddy(m_number);

    auto* pad = new QGridLayout;
    const QString keys[12] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                              QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                              QStringLiteral("*"), QStringLiteral("0"), QStringLiteral("#")};
    for (int i = 0; i < 12; ++i) {
        auto* key = new QPushButton(keys[i], this);
        // Qt makes push buttons in a dialog auto-default, so without this a pad key that has the
        // focus would take Return from the Dial button.
        key->setAutoDefault(false);
        key->setFixedSize(44, 32);
        key->setObjectName(QStringLiteral("Taste") + keys[i]);
        // Star and hash only complete the pad. OnDigit takes a number, and toInt() would turn
        // either sign into 0.
        if (keys[i] == u'*' || keys[i] == u'#')
            key->setEnabled(false);
        else
            connect(key, &QPushButton::clicked, this, [this, d = keys[i].toInt()] { OnDigit(d); });
        // Three keys to a row: "0" has index 10 and so lands in row 3, column 1, below the "8".
        pad->addWidget(key, i / 3, i % 3);
    }

    Settings settings;
    m_usePrefix = new QCheckBox(text::UsePrefix, this);
    m_usePrefix->setChecked(settings.Int(kSection, u"Amtsvorwahl", 0) != 0);
    m_prefix =
        new QLineEdit(settings.String(kSection, u"AmtsvorwahlNummer", QStringLiteral("0")), this);
    DigitFilter::Apply(m_prefix, {}, 8);
    m_prefix->setMaximumWidth(80);
    // Connected only now because OnUsePrefix reads m_prefix, which does not exist yet when
    // setChecked above restores the stored switch.
    connect(m_usePrefix, &QCheckBox::toggled, this, &TelefonDialog::OnUsePrefix);

    m_dial =
        new QPushButton(QIcon::fromTheme(QStringLiteral("call-start")), text::DialButton, this);
    m_dial->setDefault(true);
    m_hangUp =
        new QPushButton(QIcon::fromTheme(QStringLiteral("call-stop")), text::HangUpButton, this);
    auto* close = new QPushButton(text::CloseButton, this);
    m_tariff = new QPushButton(text::TariffButton, this);
    for (QPushButton* button : {m_hangUp, close, m_tariff})
        button->setAutoDefault(false);
    connect(m_dial, &QPushButton::clicked, this, &TelefonDialog::OnDial);
    // Return in the number box dials, as the default button does, once: the key is taken there
    // and goes no further, also when the dial's message took the keys for a while.
    m_number->installEventFilter(this);
    // The key press may be delivered to the box or to the line edit inside it, so eventFilter
    // watches both.
    m_number->lineEdit()->installEventFilter(this);
    connect(m_hangUp, &QPushButton::clicked, this, &TelefonDialog::OnHangUp);
    connect(close, &QPushButton::clicked, this, &TelefonDialog::reject);
    connect(m_tariff, &QPushButton::clicked, this, &TelefonDialog::OnTariffComparison);
    m_tariff->setEnabled(!m_tariffFolder.isEmpty());

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("call-start")).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* left = new QVBoxLayout;
    left->addWidget(numberLabel);
    left->addWidget(m_number);
    auto* padRow = new QHBoxLayout;
    padRow->addLayout(pad);
    padRow->addWidget(icon, 1);
    left->addLayout(padRow);
    auto* prefixRow = new QHBoxLayout;
    prefixRow->addWidget(m_usePrefix);
    prefixRow->addWidget(m_prefix);
    prefixRow->addStretch(1);
    left->addLayout(prefixRow);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_dial, m_hangUp, close})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_tariff);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addSpacing(12);
    body->addLayout(buttons);
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(m_status);
    // The status line stands at the dialog's foot, with its room kept while it has nothing to
    // say, so that the dialog keeps one size as calls come and go. Nothing in it grows with the
    // window either.
    layout->setContentsMargins(11, 11, 11, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The line outlives the dialog. With the dialog as receiver, Qt drops these connections when
    // it is destroyed, and later calls no longer reach it.
    TelefonLeitung& line = TelefonLeitung::Instance();
    connect(&line, &TelefonLeitung::StateChanged, this, &TelefonDialog::OnLineState);
    connect(&line, &TelefonLeitung::CallEnded, this, &TelefonDialog::OnCallEnded);
    connect(&line, &TelefonLeitung::Dialling, this, &TelefonDialog::OnLineDialling);
    // In any other state the status line starts empty.
    if (line.State() == TelefonLeitung::Zustand::Bereit)
        SetStatus(text::StatusLineFree);
    // Covers typing, a choice from the list and the pad keys alike, since setEditText raises the
    // same signal.
    connect(m_number, &QComboBox::editTextChanged, this, [this] { ScheduleUpdate(); });
    m_number->setFocus();
}

// Stores the prefix however the dialog was closed. The child widgets can still be read here, as Qt
// deletes them only in the base class's destructor.
TelefonDialog::~TelefonDialog()
{
    Settings settings;
    settings.SetValue(kSection, u"Amtsvorwahl", m_usePrefix->isChecked() ? 1 : 0);
    settings.SetValue(kSection, u"AmtsvorwahlNummer", m_prefix->text());
}

bool TelefonDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        (watched == m_number || watched == m_number->lineEdit())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries the keypad modifier and is let through to the test as
        // plain Enter. With Ctrl, Alt or Shift held the key goes on to the base class.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (m_dial->isEnabled())
                m_dial->click();
            // Swallowed even while Dial is disabled, so that Return does not travel on to the
            // dialog.
            return true;
        }
    }
    return LDialog::eventFilter(watched, event);
}

QString TelefonDialog::StatusText() const
{
    return m_status->currentMessage();
}

void TelefonDialog::SetStatus(const QString& text)
{
    m_status->showMessage(text);
}

// The prefix is added only to digits that exist, so an empty result means that there is nothing to
// dial, whatever the prefix holds. With the digits 0301234 and the prefix 0 switched on the result
// is 00301234.
QString TelefonDialog::DialString() const
{
    const QString digits = rufnummer::DialDigits(m_number->currentText());
    if (digits.isEmpty())
        return {};
    if (m_usePrefix->isChecked() && !m_prefix->text().isEmpty())
        return m_prefix->text() + digits;
    return digits;
}

void TelefonDialog::OnDial()
{
    // Comes before the number is checked, so a running call ends even if the box turns out to hold
    // no digits.
    OnHangUp();
    const QString digits = DialString();
    if (digits.isEmpty()) {
        ShowMessageById(text::NoPhoneNumber);
        m_number->setFocus();
        return;
    }
    SetStatus({});
    TelefonLeitung& line = TelefonLeitung::Instance();
    if (line.IsOpen()) {
        // Both flags belong to one call and are reset before Dial, because OnLineDialling may run
        // inside Dial; a reset after it would wipe out what was just reported.
        m_reachedDevice = false;
        m_ownHangUp = false;
        // Before the dial: a ready device gets its command at once and reports it dialling.
        const bool first = !m_initialised && line.State() == TelefonLeitung::Zustand::Bereit;
        if (first && !IsdnLine())
            SetStatus(text::StatusInitialising);
        if (line.Dial(digits)) {
            // Only a dial the line accepted counts as the set-up; after a refused one the next try
            // shows the initialising text again.
            m_initialised = m_initialised || first;
            if (IsdnLine())
                SetStatus(text::StatusWaiting);
        } else {
            SetStatus(text::StatusNoConnection);
        }
    } else {
        // Without a line device the desktop's telephone program dials; a desktop without one is
        // said, and the dialog shows no call.
        // A desktop that finds no program only after the wait takes back "Anrufen." then: the
        // dialog may be closed by that time.
        m_desktopCall = DesktopLinks::Open(QUrl(QStringLiteral("tel:") + digits),
                                           [dialog = QPointer<TelefonDialog>(this)] {
                                               if (!dialog)
                                                   return;
                                               dialog->m_desktopCall = false;
                                               dialog->SetStatus(text::StatusNoConnection);
                                           });
        SetStatus(m_desktopCall ? text::StatusDialling : text::StatusNoConnection);
    }
    UpdateControls();
}

// Does nothing on a free line, so OnDial and reject can call it without asking first.
void TelefonDialog::OnHangUp()
{
    if (!LineBusy())
        return;
    // Shown before the line acts: a dial not yet sent ends at once.
    m_ownHangUp = true;
    SetStatus(IsdnLine() ? text::StatusHangingUp : text::StatusHangUpRunning);
    // OnCallEnded may already run inside this call, where it reads and clears m_ownHangUp. Set
    // afterwards, the flag would miss this call and remain set.
    TelefonLeitung::Instance().HangUp();
}

// The Close button ends here, so closing the dialog also ends its call.
void TelefonDialog::reject()
{
    OnHangUp();
    LDialog::reject();
}

// Appends at the end of the text, wherever the cursor stands, and sends nothing to a running call.
// Digit 5 plays KEY_5.WAV; a missing file only means silence.
void TelefonDialog::OnDigit(int digit)
{
    m_number->setEditText(m_number->currentText() + QString::number(digit));
    const QString tone = paths::Resolve(Session::Current().ProgramFolder() +
                                        QStringLiteral("/MULTIMEDIA/KEY_%1.WAV").arg(digit));
    if (QFileInfo::exists(tone))
        sound::PlayFile(tone);
}

// Switching the prefix on with no digits stored would change nothing in DialString, so "0" is
// filled in. Switching it off keeps the digits for the next time.
void TelefonDialog::OnUsePrefix()
{
    if (m_usePrefix->isChecked() && m_prefix->text().isEmpty())
        m_prefix->setText(QStringLiteral("0"));
}

// Only the connected state has a text of its own here; the other texts come from OnDial,
// OnLineDialling, OnHangUp and OnCallEnded. The buttons follow each change of state.
void TelefonDialog::OnLineState()
{
    switch (TelefonLeitung::Instance().State()) {
    case TelefonLeitung::Zustand::Verbunden:
        // The device's reply to the dial command: the call is set up.
        if (!IsdnLine())
            SetStatus(text::StatusReply);
        SetStatus(text::StatusConnected);
        break;
    default:
        break;
    }
    UpdateControls();
}

void TelefonDialog::OnLineDialling()
{
    // Kept for OnCallEnded, which passes it to CallEndTexts. It is noted on an ISDN line as well,
    // though the status text there stays as it is.
    m_reachedDevice = true;
    if (!IsdnLine())
        SetStatus(text::StatusDialling);
}

void TelefonDialog::OnCallEnded(int cause)
{
    if (IsdnLine()) {
        // A device that stops answering is a fault of the line, not of the call.
        SetStatus(cause == TelefonLeitung::Fehler ? text::StatusLineFault.Str() : CauseText(cause));
    } else {
        for (const QString& status : CallEndTexts({cause, m_ownHangUp, m_reachedDevice}))
            SetStatus(status);
    }
    // Cleared only after the texts were chosen, so that the end of a later call is not taken for
    // the user's own hang-up.
    m_ownHangUp = false;
    UpdateControls();
}

void TelefonDialog::UpdateControls()
{
    // Any text that is not blank enables Dial; whether it contains something to dial is decided in
    // OnDial, which shows a message if not.
    m_dial->setEnabled(!m_number->currentText().trimmed().isEmpty() && !LineBusy());
    m_hangUp->setEnabled(LineBusy());
}

void TelefonDialog::OnTariffComparison()
{
    if (m_tariffFolder.isEmpty()) {
        ShowMessageById(text::NotInstalledProperly, Buttons::Ok, Icon::Error);
        return;
    }
    // A reference to the live settings, so the second test of the area code below sees what the
    // user entered in the options sheet.
    ProgramSettings& settings = ProgramSettings::Current();
    if (settings.location.areaCode.trimmed().isEmpty()) {
        if (ShowMessageById(text::NoLocationAreaCode, Buttons::YesNo, Icon::Question) !=
            Answer::Yes)
            return;
        if (!TarifDialog::AskLocation(this))
            return;
        // OK in the options sheet does not mean that the area code was filled in, so it is tested
        // again.
        if (settings.location.areaCode.trimmed().isEmpty()) {
            ShowMessageById(text::LocationAreaCodeMissing);
            return;
        }
    }
    TarifDialog tariff(this);
    // Takes its text by value because remove() changes the string in place; the stored location
    // keeps its blanks. "0 30" becomes "030".
    const auto noBlanks = [](QString s) { return s.remove(u' '); };
    tariff.SetOwn(QStringLiteral("0049"), noBlanks(settings.location.areaCode),
                  noBlanks(settings.location.telephone));
    tariff.SetDestination(m_number->currentText());
    tariff.SetRateList(m_tariffFolder + QStringLiteral("/Fern.txt"));
    if (tariff.exec() != QDialog::Accepted)
        return;
    // The dial string goes through the number box, so OnDial treats it like a typed number: it
    // hangs up a running call and puts the outside-line prefix, if switched on, in front of the
    // provider's code.
    m_number->setEditText(tariff.DialString());
    OnDial();
}
