// One of a pair of field lists: the available fields on one side, the chosen fields on the
// other. Entries move between the two by drag and drop, by keys (Right, Insert, + over; Left,
// Delete, - back) or by the owner's buttons; within the chosen list they are put in order by
// drag and drop. A chosen list can be limited in size; the sort and duplicate definitions say
// so with their message when it is full.
#pragma once

#include "foundation/controls/LDropTarget.h"
#include "foundation/controls/lists/LListCtrl.h"

class FieldListOwner;

enum class FieldListKind
{
    Import = 604,
    Export = 612,
    SortCriteria = 674,
    FieldOrder = 693,
    Duplicates = 696,
};

class LFieldListCtrl : public LListCtrl, public LDropTarget
{
    Q_OBJECT

public:
    enum Role
    {
        Available = 1,
        Chosen = 2,
    };
    struct Entry
    {
        int value = kNoValue; // the field's number
        QString text;
    };
    static constexpr int kNoValue = 999;
    // As an index: after the last entry.
    static constexpr int kAtEnd = 999;

    LFieldListCtrl(FieldListKind kind, Role role, QWidget* parent = nullptr);

    void SetPartner(LFieldListCtrl* partner) { m_partner = partner; }
    LFieldListCtrl* Partner() const { return m_partner; }
    void SetOwner(FieldListOwner* owner) { m_owner = owner; }
    void SetMaximumCount(int count) { m_maximum = count; }
    int MaximumCount() const { return m_maximum; }
    Role GetRole() const { return m_role; }
    FieldListKind Kind() const { return m_kind; }

    const std::vector<Entry>& Entries() const { return m_entries; }
    void SetEntries(std::vector<Entry> entries) { m_entries = std::move(entries); }
    int CurrentEntry() const { return m_current; }
    void SetCurrentEntry(int entry) { m_current = entry; }

    // Shows the entries anew; with select, the current entry is selected and the owner told.
    void Refill(bool select);
    // Moves the partner's selected entries in before index (kAtEnd appends).
    void MoveSelectedFrom(int index);
    // Moves all of the partner's entries to the end of this list.
    void MoveAllFrom();

    // Moves the entries named in values (each number followed by character 31) as one block onto
    // the target row (kAtEnd appends); returns the new current entry.
    static int MoveBlock(std::vector<Entry>& entries, const QString& values, int target);

protected:
    bool CanDropAt(const QPoint& point) override;
    void OnDropText(const QPoint& point, const QString& text) override;
    void OnDragLeave() override;

    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void NotifyOwner();
    void StartDrag();
    LFieldListCtrl* SourceList() const;
    int SourceRole() const;
    // The row under the dragged block's top-left corner, -1 for none.
    int TargetRow(const QPoint& point) const;
    void ShowOutline(const QPoint& point);
    void HideOutline();
    void ImportMove(int index);
    void ShowFullMessage() const;
    bool ShowsFullMessage() const;

    FieldListKind m_kind;
    Role m_role;
    LFieldListCtrl* m_partner = nullptr;
    FieldListOwner* m_owner = nullptr;
    std::vector<Entry> m_entries;
    int m_current = 0;
    int m_maximum = kNoValue;

    // The dragged block, while this list is the source: its size and where its top-left corner
    // lies from the pointer.
    QSize m_dragSize;
    QPoint m_grabOffset;
    QRect m_outline; // in viewport coordinates; empty while none is shown
};
