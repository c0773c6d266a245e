// Lists the deleted records of an address file and restores the chosen ones. Each row keeps the
// physical record number it was read from, so a re-sorted list, or two deleted records with one
// address number, always restore exactly the record the row shows.
#pragma once

#include "filework/DeletedRecords.h"
#include "foundation/dialogs/LResizableDialog.h"

class FensterDoc;
class QTreeWidget;

class DatensatzWiederherstellenDialog : public LResizableDialog
{
    Q_OBJECT

public:
    explicit DatensatzWiederherstellenDialog(FensterDoc& doc, QWidget* parent = nullptr);

    // The command: refuses without the right or deleted records, else shows the dialog.
    static void OnRestoreDeleted(FensterDoc& doc);

    void accept() override;
    void reject() override;

private:
    void FillList();
    void StoreColumnWidths();
    // What the closing message says of the records that got a new number.
    QString RenumberedText(const std::vector<NeueNummer>& renumbered) const;

    FensterDoc& m_doc;
    NamensFelder m_names;
    QTreeWidget* m_list;
    bool m_running = false;
    bool m_widthsSet = false; // the user has set a column's width
};
