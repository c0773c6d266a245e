// A pop-up grid of text buttons that drops down under a tool-bar button and returns the one
// picked with a single click: the word processor offers the address file's fields this way.
// Flagged entries stand on light yellow, the others on light grey; Escape or a click outside
// picks nothing.
#pragma once

#include <QFrame>
#include <QStringList>

#include <optional>
#include <vector>

class LTextPopupBar : public QFrame
{
public:
    // The buttons fill the columns from the top, `rows` to a column.
    LTextPopupBar(int rows, QSize buttonSize, QWidget* parent = nullptr);

    void SetEntries(const QStringList& texts, const std::vector<bool>& flags);

    // Shows the pop-up below the rectangle (in global coordinates; at its top left when it has
    // no height) and waits for the choice: the index of the entry picked, or nothing.
    std::optional<int> Pick(const QRect& anchor);

    // The entry's rectangle inside the pop-up.
    QRect ButtonRect(int index) const;
    int Count() const { return static_cast<int>(m_texts.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int IndexAt(const QPoint& point) const;
    void Choose(int index);

    int m_rows;
    QSize m_button;
    QStringList m_texts;
    std::vector<bool> m_flags;
    int m_hot = -1;
    std::optional<int> m_choice;
    bool m_waiting = false;
};
