// The secondary-address bar of an address window whose mask describes secondary addresses: the
// secondary addresses of the record shown, one row each, with the commands to add, change,
// delete, print and preview them. Only the fields the user may see are listed.
#pragma once

#include "addresswindow/RecordPart.h"
#include "sidewindows/secondary/NebenadressFelder.h"

#include <QDockWidget>
#include <QPointer>

#include <memory>
#include <optional>

class FensterDoc;
class EintragsKatalogListe;
class NebenadressTabelle;
class NebenadresseDialog;
class QTimer;

class NebenadresseFenster : public QDockWidget, public RecordPart
{
    Q_OBJECT

public:
    NebenadresseFenster(FensterDoc& doc, std::unique_ptr<NebenadressTabelle> table,
                        const NebenadressBeschreibung& description);
    ~NebenadresseFenster() override;

    // Nothing for a file without secondary addresses or when their table cannot be opened.
    static NebenadresseFenster* Install(FensterDoc& doc);

    EintragsKatalogListe& List() const { return *m_list; }
    NebenadressTabelle& Table() const { return *m_table; }
    const std::vector<NebenadressFeld>& Fields() const { return m_fields; }
    // The columns the mask describes, those the user may not see included.
    int ColumnCount() const { return m_columns; }

    void Refresh();
    // The text of the first field with the role in the selected secondary address (trimmed);
    // nothing when no row is selected or no field has the role.
    std::optional<QString> SelectedRoleText(int role);
    // The dialog for search criteria of secondary addresses, modeless, owned by parent; none
    // when the mask's dialog no longer matches the listed fields (after its message).
    NebenadresseDialog* CreateCriteriaDialog(QWidget* parent);
    // The dialog for the secondary address stored at recNo, or a new one (0), of the record shown;
    // check whether it is built before showing it.
    std::unique_ptr<NebenadresseDialog> MakeDialog(std::uint32_t recNo, QWidget* parent);
    void OnNew();
    void OnChange();
    bool DeleteSelected(bool ask);
    // Through the transfer file; cut deletes only once the copy is safely written.
    bool Copy();
    void Cut();
    void Paste();
    void Print(bool preview);

    void ShowRecordPart(AdressTabelle& table) override;
    void ClearRecordPart() override;
    bool StoreRecordPart(AdressTabelle&) override { return true; }
    void ReleaseTables() override;
    bool ReopenTables() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InstallCommands();
    void StoreColumnWidths(const std::vector<int>& widths, int listWidth);
    void Reveal();
    bool Usable() const;
    // Whether the record shown is still stored; false after a message when it is gone, since
    // a secondary address is never stored without its address.
    bool OwnerStoredOrSay();
    void RunDialog(std::uint32_t recNo);
    void ShowContextMenu(const QPoint& at);

    FensterDoc& m_doc;
    QPointer<FensterDoc> m_alive; // the document may go first when the window closes
    std::unique_ptr<NebenadressTabelle> m_table;
    QString m_path;
    QString m_caption;
    std::vector<NebenadressFeld> m_fields;
    int m_columns;
    std::vector<int> m_widths; // by the mask's column, as stored
    EintragsKatalogListe* m_list;
    std::vector<std::uint32_t> m_rows;
    int m_owner = 0;
    std::optional<QString> m_paneBefore; // pane 0 before it said the list could not be read
    QTimer* m_retry;                     // reads a list that could not be read once more
};
