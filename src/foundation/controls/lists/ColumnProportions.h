// Column widths that a list's owner keeps, together with the width of the list they were shown
// in. A list that is narrower or wider than it was when they were kept (a side bar that takes
// its share of a window shown at another scale, a dialog that a smaller screen shrinks) shows
// its columns in the same proportions, so that a layout looks the same at any scale. Widths
// kept without the list's width, as earlier installations stored them, are taken as they are.
// A narrower list shrinks no column below what its heading needs, unless it was kept narrower.
// Widths that no one kept but the owner proposes (a mask's) fill the list in their proportions,
// beside a vertical scroll bar, until the user sets one.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QAbstractItemView;
class QHeaderView;
class Settings;

class ColumnProportions : public QObject
{
    Q_OBJECT

public:
    // Follows the view's width from now on; widths of 0 and columns beyond them keep their own.
    ColumnProportions(QAbstractItemView& view, QHeaderView& header, std::vector<int> widths,
                      int listWidth);

    // Widths nobody kept yet: they share the list's width in their proportions, a column whose
    // heading needs more than its share taking that from the others; the first width the user
    // sets keeps all of them as they are shown then.
    // With firstCharacters, the first column names the row (a contact's name): the columns
    // share the list's width by what their headings and rows need to show whole (see
    // ShareColumnsByContent), following the rows as they change; the first keeps its texts
    // whole where the list holds them (that many characters at least), the others as much as
    // their heading or their texts take (an empty list its headings whole), and the list
    // scrolls sideways where even that finds no room.
    static ColumnProportions* Proposed(QAbstractItemView& view, QHeaderView& header,
                                       std::vector<int> widths, int firstCharacters = 0);

    // What a column the user resized leaves to keep: the kept widths and the list's width they
    // hold at (KeptWidths, KeptAt).
    void OnUserResized(std::function<void(const std::vector<int>&, int)> keep)
    {
        m_keep = std::move(keep);
    }
    std::vector<int> ShownWidths() const;
    // What is kept: the widths at the list's width KeptAt, 0 for a hidden column. Kept, not shown,
    // so that a layout opened in a narrower list, whose headings took more than their share, and
    // then in the first one again looks as it did.
    std::vector<int> KeptWidths() const;
    int KeptAt() const;
    // The width the proportions are taken against: the view's inside, scroll bars included, so
    // that a scroll bar coming and going moves no column.
    int ListWidth() const;

    // The widths of a dialog's list in its settings section: "ListeSpalte" plus the column
    // number from 1, and "ListeBreite" for the list's width; a window with a second list tells
    // them apart by a word after both names ("ListeSpalteZusatz1", "ListeBreiteZusatz").
    // Columns without a stored width keep the one they have. A list that follows its kept
    // widths (Restore) stores those.
    static void Save(const QAbstractItemView& view, const QHeaderView& header, Settings& settings,
                     QStringView section, QStringView list = {});
    static ColumnProportions* Restore(QAbstractItemView& view, QHeaderView& header,
                                      const Settings& settings, QStringView section,
                                      QStringView list = {});
    // Restore, or, where no width of the list is kept yet, the proposed widths (Proposed).
    static ColumnProportions* RestoreOrPropose(QAbstractItemView& view, QHeaderView& header,
                                               const Settings& settings, QStringView section,
                                               std::vector<int> proposed);

    // The name of the list's width beside the widths.
    static constexpr QStringView kListWidthName = u"ListeBreite";

    // Set on a list while it widens its last column to its right edge, and then the column and
    // the width of its own: the widening is no width of the user's, and is not kept.
    static constexpr char kFillingLast[] = "tolvarinFillingLast";
    static constexpr char kFilledColumn[] = "tolvarinFilledColumn";
    static constexpr char kFilledOwnWidth[] = "tolvarinFilledOwnWidth";

    // The widths for a list now listWidth wide.
    static std::vector<int> WidthsFor(const std::vector<int>& widths, int keptAt, int listWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    // The proposed widths shared by content, in that room beside a vertical scroll bar.
    std::vector<int> ByContent(int room, int floor) const;

    QAbstractItemView& m_view;
    QHeaderView& m_header;
    std::vector<int> m_widths;
    int m_keptAt;
    bool m_proposed = false;
    int m_firstCharacters = 0;
    bool m_pending = false; // a change of the rows waits to be followed
    bool m_applying = false;
    std::function<void(const std::vector<int>&, int)> m_keep;
};
