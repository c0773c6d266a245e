// A large flat button of a places bar: a 32 × 32 image above its caption on a dark ground. A
// click selects it and reports its command; a button that was never made active stays greyed and
// does not react.
#pragma once

#include <QToolButton>

class LPlaceButton : public QToolButton
{
    Q_OBJECT

public:
    LPlaceButton(const QString& caption, const QIcon& image, int command,
                 QWidget* parent = nullptr);

    int Command() const { return m_command; }
    void SetSelected(bool selected) { setChecked(selected); }
    bool IsSelected() const { return isChecked(); }
    // Inactive at first; the owner makes it active once it is placed.
    void SetActive(bool active) { setEnabled(active); }

    QSize sizeHint() const override;
    // Image and caption without the room around them, for a bar short of room.
    QSize minimumSizeHint() const override;

    // The dark ground of a places bar, for the bar around the buttons.
    static QColor Ground(const QPalette& palette);

signals:
    void CommandTriggered(int command);

private:
    int m_command;
};
