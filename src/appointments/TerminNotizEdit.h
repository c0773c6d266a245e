// The note of an appointment, in the planner and the appointment dialog: a plain text editor
// whose text leaves it (copy, cut, drag) only with the user's right to copy.
#pragma once

#include <QPlainTextEdit>

class TerminNotizEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
};
