// The telephone: the numbers of the current record to choose from, a dial pad, the outside-line
// prefix, dialling and hanging up over the telephone line (or, without a line device, through
// the desktop's telephone program), a status line and the tariff comparison.
#pragma once

#include "communication/telephony/Rufnummer.h"
#include "foundation/dialogs/LDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TelefonDialog : public LDialog
{
    Q_OBJECT

public:
    // The numbers offered and the one shown first; the tariff folder, empty when none.
    TelefonDialog(const rufnummer::Auswahl& numbers, const QString& tariffFolder, QWidget* parent);
    ~TelefonDialog() override;

    // The dialled digits with the prefix, as OnDial sends them.
    QString DialString() const;
    QComboBox* NumberBox() const { return m_number; }
    QString StatusText() const;

    void OnDial();
    void OnHangUp();

    // The folder of the tariff files: the stored one, else "Tarvelo" in the program folder,
    // when it holds both files; empty otherwise.
    static QString TariffFolder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void UpdateControls() override;
    void reject() override;

private:
    void OnDigit(int digit);
    void OnUsePrefix();
    void OnTariffComparison();
    void OnLineState();
    void OnLineDialling();
    void OnCallEnded(int cause);
    void SetStatus(const QString& text);

    QComboBox* m_number;
    QCheckBox* m_usePrefix;
    QLineEdit* m_prefix;
    QPushButton* m_dial;
    QPushButton* m_hangUp;
    QPushButton* m_tariff;
    QStatusBar* m_status;
    QString m_tariffFolder;
    bool m_desktopCall = false;
    // The call of this dialog: the line is set up at its first dial; the dial command has
    // reached the device; the user has hung up.
    bool m_initialised = false;
    bool m_reachedDevice = false;
    bool m_ownHangUp = false;
};
