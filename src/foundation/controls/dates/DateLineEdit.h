// A date box that keeps what was typed: the text stays as the user wrote it until the dialog
// reads it, so that a date that is not one can be refused and mended instead of being turned
// into some other day. A calendar beside the text picks a day; a click into the box selects
// the whole date, so that a date typed after it replaces the shown one. Alt+Down and F4 open
// the calendar from the keyboard, as in every date box of the program.
#pragma once

#include <QDate>
#include <QLineEdit>

class DateLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateLineEdit(const QDate& date, QWidget* parent = nullptr);

    void SetDate(const QDate& date);
    // The typed date; invalid when the text is no date.
    QDate Date() const;

    QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowCalendar();

    bool m_clickedIn = false;
};
