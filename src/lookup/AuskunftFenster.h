// The lookup window (F9): a mode (postal codes, large recipients, bank codes, telephone
// directory), a search line and the list of hits. Hits are collected into the take-over list
// and taken over into an address file as new records. The mode chosen last is kept.
#pragma once

#include "lookup/AuskunftDienst.h"
#include "lookup/AuskunftSuche.h"
#include "lookup/RoutingEinstellungenDialog.h"
#include "shell/OwnWindowDocument.h"

#include <QWidget>

#include <vector>

class CommandTable;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class AuskunftFenster : public QWidget
{
    Q_OBJECT

public:
    explicit AuskunftFenster(QWidget* parent);
    // Opens the window, or brings up the open one.
    static AuskunftFenster* Show();
    // The open window; none while it is closed.
    static AuskunftFenster* Current();
    static void InstallCommands(CommandTable& applicationCommands);
    // The open window takes up the display colours of the options.
    static void ApplyDisplay();

    void Search(const QString& text);
    // The hits selected go into the take-over list.
    void CollectSelected();
    // Takes the take-over list (or, while it is empty, the selected hits) into an address file.
    void Adopt();
    // Exports the take-over list (or, while it is empty, the selected hits) through the export
    // wizard.
    void Export();

    const std::vector<Teilnehmer>& Hits() const { return m_hits; }
    const std::vector<Teilnehmer>& Collected() const { return m_collected; }
    QTreeWidget* HitList() const { return m_list; }
    void SetMode(AuskunftModus mode);
    RoutenEinstellung& Route() { return m_route; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ModeChosen(int index);
    // The widths the columns need for what they show, then their share of the list's width.
    void MeasureColumns();
    void ShareColumns();
    void TakeDisplay();
    void UpdateButtons();

    QComboBox* m_mode;
    QLineEdit* m_text;
    QPushButton* m_search;
    QPushButton* m_collect;
    QPushButton* m_adopt;
    QPushButton* m_export;
    QPushButton* m_dialCodes;
    QPushButton* m_routeSettings;
    QTreeWidget* m_list;
    QLabel* m_status;
    AuskunftModus m_current = AuskunftModus::Postal;
    std::vector<Teilnehmer> m_hits;
    std::vector<Teilnehmer> m_collected;
    std::vector<int> m_needed; // per column
    RoutenEinstellung m_route;
    OwnWindowDocument m_document{*this, DocumentKind::Lookup};
};
