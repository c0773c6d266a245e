// A box of digits: only the digits and the marks the box allows can be typed, and a number
// pasted, dropped or middle-clicked in with its words ("Tel. 0221 / 55 47") comes in as its
// digits rather than not at all; of a paste longer than the box the first characters that fit
// are kept. A paste is an ordinary insertion, so Ctrl+Z takes it back, and a letter typed by
// mistake leaves the undo steps as they were. A text given to the box by the program (a
// number from a record that holds more) stays as it is and can still be edited.
#pragma once

#include <QValidator>

class QLineEdit;

class DigitFilter : public QValidator
{
    Q_OBJECT

public:
    // Makes `edit` such a box; a negative `maxLength` keeps the box's own.
    static DigitFilter* Apply(QLineEdit* edit, QString marks = {}, int maxLength = -1);

    State validate(QString& input, int& position) const override;
    // `text` without the characters the box does not take.
    QString Filtered(const QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DigitFilter(QLineEdit* edit, QString marks);
    // Inserts what `text` keeps at the cursor, as typing would; true when `text` held anything
    // to insert or to leave out.
    bool InsertFiltered(const QString& text) const;

    QLineEdit* m_edit;
    QString m_marks;
};
