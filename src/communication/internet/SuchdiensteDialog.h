// The manager of the search services: their list in search order, reordered by dragging rows,
// with New, Change and Delete under the user's rights. OK writes the list as the whole services
// table; a service keeps its tick when its address is one of those ticked as the manager opened.
// A table that cannot be read whole is not shown: its list, saved, would replace it.
#pragma once

#include "communication/internet/Suchdienst.h"
#include "foundation/dialogs/LResizableDialog.h"

#include <vector>

class ColumnProportions;
class QPushButton;
class QTreeWidgetItem;
class SuchdienstListe;

class SuchdiensteDialog : public LResizableDialog
{
    Q_OBJECT

public:
    SuchdiensteDialog(const std::vector<Suchdienst>& ticked, QWidget* parent);
    ~SuchdiensteDialog() override;

    // The rows as they stand, in order.
    std::vector<Suchdienst> Rows() const;

    void OnNew();
    void OnChange();
    void OnDelete();
    void accept() override;
    // Refused, after the message of the read, when the services could not be read.
    int exec() override;

protected:
    void UpdateControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LoadServices();
    QTreeWidgetItem* FindByName(const QString& name) const;

    std::vector<Suchdienst> m_ticked;
    SuchdienstListe* m_list;
    ColumnProportions* m_proportions;
    QPushButton* m_change;
    QPushButton* m_delete;
    bool m_read = false;
};
