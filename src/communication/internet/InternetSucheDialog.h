// Asks for the words of an internet search and the services to search them in. The services and
// their ticks come from the services table; the ticks are stored there on OK (and before the
// services are edited with "Suchdienste").
#pragma once

#include "communication/internet/Suchdienst.h"
#include "foundation/dialogs/LDialog.h"

#include <vector>

class LHistoryCombo;
class QListWidget;
class QPushButton;

class InternetSucheDialog : public LDialog
{
    Q_OBJECT

public:
    InternetSucheDialog(QWidget* parent, const QString& words);

    // After OK: the words, and the ticked services in table order.
    QStringList Words() const { return m_words; }
    const std::vector<Suchdienst>& Ticked() const { return m_ticked; }

    void accept() override;

    bool LoadServices();
    bool StoreServiceChecks();

protected:
    void UpdateControls() override;

private:
    void OnServices();

    LHistoryCombo* m_wordsBox;
    QListWidget* m_list;
    QPushButton* m_ok;
    std::vector<Suchdienst> m_services;
    std::vector<Suchdienst> m_ticked;
    QStringList m_words;
};
