// The list of records to pick one from when several match a search: the searched field first,
// then the name and place fields of the form and its address numbers. Rows are read from the table
// as they come into view, so a long list opens at once. "Gehe zu" ends it with the chosen record.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"

#include <cstdint>
#include <vector>

class AdressTabelle;
class FensterView;
class QDialogButtonBox;
class QTableView;

class AdressAuswahlListe : public LResizableDialog
{
    Q_OBJECT

public:
    // keyField: the index of the searched field among the form's fields (-1: none), whose
    // column comes first.
    AdressAuswahlListe(FensterView& view, AdressTabelle& table, int keyField, const QString& title,
                       std::vector<std::uint32_t> recNos);
    ~AdressAuswahlListe() override;

    // The record chosen with "Gehe zu".
    std::uint32_t ChosenRecNo() const { return m_chosen; }

    // Adds the choice to save the record being edited after all; the list then ends with Save.
    void OfferSave();
    static constexpr int Save = 2;

    // Ends the list with the selected record; refused unless one row is selected.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each measure widens the columns' needs; true when one grew.
    bool MeasureRow(int row);
    bool MeasureRowsInView();
    void MeasureColumns();
    void FitColumns();
    void WidenForColumns();

    QTableView* m_list;
    QDialogButtonBox* m_buttons = nullptr;
    std::vector<std::uint32_t> m_recNos;
    std::uint32_t m_chosen = 0;
    // Per column the digits of its number field, 0 for a text.
    std::vector<int> m_digits;
    // Per column the width its heading and the rows measured so far need.
    std::vector<int> m_needs;
    bool m_measured = false;
    bool m_fitting = false;
    bool m_userWidths = false;
    bool m_widened = false;
};
