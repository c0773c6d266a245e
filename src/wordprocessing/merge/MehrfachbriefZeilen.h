// The rows of the mail merge's address list: the running number and the texts of each letter's
// record in the columns' fields, read only for the rows the list shows, so that the list of a
// million letters is there at once. Each record is read without moving the address window.
#pragma once

#include "foundation/controls/lists/ListRowSource.h"

#include <QElapsedTimer>
#include <QStringList>

#include <unordered_map>
#include <vector>

class Mehrfachbrief;

class MehrfachbriefZeilen : public ListRowSource
{
public:
    explicit MehrfachbriefZeilen(const Mehrfachbrief& merge);

    // The field of each column after "Lfd."; with email the first shows the address mailed to.
    void SetSpalten(std::vector<int> felder, bool email);
    // The letters or their records changed: every text is read again.
    void Forget();

    int RowCount() const override;
    // "Lfd." as the program writes numbers ("1.000.000"); the others the record's trimmed texts.
    QString CellText(int row, int column) const override;
    // "Lfd." sorts by the bare number; another column by the texts of every letter, read in one
    // go from the file when the sort asks for the first of them.
    QString SortText(int row, int column) const override;

private:
    const QStringList& Texte(int row) const;
    // The texts of every letter in the column, read from the file in one go.
    const std::vector<QString>& Spalte(int column) const;

    const Mehrfachbrief& m_merge;
    std::vector<int> m_felder;
    bool m_email = false;
    // The texts of the rows read lately; a screenful of rows, column after column, reads each
    // record once.
    mutable std::unordered_map<int, QStringList> m_texte;
    // The column read whole last (for a sort, or for a search through many rows, such as the
    // list's search for a typed letter) and the texts of all its rows.
    mutable int m_sortSpalte = -1;
    mutable std::vector<QString> m_sortTexte;
    // Rows read one by one since the clock started: a run of many in a moment is a search
    // through the rows, which the column read whole serves far sooner.
    mutable int m_einzeln = 0;
    mutable QElapsedTimer m_seit;
};
