// The tariff comparison: the providers that the tariff tables name for a call from the own
// location to the destination at the chosen day and hour, and the dial string with the chosen
// provider's access code in front.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QTreeWidget;

class TarifDialog : public LDialog
{
    Q_OBJECT

public:
    explicit TarifDialog(QWidget* parent);

    void SetOwn(const QString& country, const QString& area, const QString& number);
    // Splits the number box's text into area code and number.
    void SetDestination(const QString& text);
    // The rate-file list "Fern.txt"; fills the country box.
    void SetRateList(const QString& path);
    QString DialString() const { return m_dialString; }

    QTreeWidget* ProviderList() const { return m_providers; }
    QComboBox* CountryBox() const { return m_country; }
    QDateEdit* DateBox() const { return m_date; }
    QTimeEdit* TimeBox() const { return m_time; }
    void OnCompute();

    // Opens the options sheet on the location; true when it was closed with OK. Set by the
    // program's start.
    using OptionsOpener = std::function<bool(QWidget*)>;
    static void SetOptionsOpener(OptionsOpener opener);
    static bool AskLocation(QWidget* parent);

protected:
    void UpdateControls() override;
    void accept() override;

private:
    void BuildDialString();
    void OnOpenRatePage();

    QLineEdit* m_ownCountry;
    QLineEdit* m_ownArea;
    QLineEdit* m_ownNumber;
    QLineEdit* m_area;
    QLineEdit* m_destination;
    QComboBox* m_country;
    QDateEdit* m_date;
    QTimeEdit* m_time;
    QTreeWidget* m_providers;
    QLabel* m_shown;
    QPushButton* m_compute;
    QPushButton* m_update;
    QPushButton* m_dial;
    QString m_rateList;
    QString m_dialString;
};
