// Boxes that take only some of what is typed or pasted in, or take it changed: what is pasted,
// dropped, middle-clicked or composed with a dead key goes the same way as what is typed, and
// always as an ordinary insertion, so Ctrl+Z takes it back and a character typed by mistake
// leaves the undo steps as they were. Of a paste longer than the box the first characters that
// fit are kept. A text given to the box by the program stays as it is and can still be edited.
#pragma once

#include <QValidator>

class QLineEdit;

class InsertionFilter : public QValidator
{
    Q_OBJECT

public:
    // What the box keeps of `text`.
    virtual QString Kept(const QString& text) const = 0;

protected:
    InsertionFilter(QLineEdit* edit);
    // Makes this the box's filter.
    void Install(int maxLength);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Inserts what `text` keeps at the cursor, as typing would, a `paste` as an undo step of
    // its own; true when `text` held anything to insert or to leave out.
    bool InsertKept(const QString& text, bool paste) const;
    // What is typed before and after this point is taken back by Ctrl+Z apart.
    void EndUndoStep() const;

    QLineEdit* m_edit;
};

// A box of digits: only the digits and the marks the box allows can be typed, and a number
// pasted or dropped in with its words ("Tel. 0221 / 55 47") comes in as its digits rather than
// not at all; the words stay where they were dragged from.
class DigitFilter : public InsertionFilter
{
    Q_OBJECT

public:
    // Makes `edit` such a box; a negative `maxLength` keeps the box's own.
    static DigitFilter* Apply(QLineEdit* edit, QString marks = {}, int maxLength = -1);

    State validate(QString& input, int& position) const override;
    QString Kept(const QString& text) const override;

private:
    DigitFilter(QLineEdit* edit, QString marks);

    QString m_marks;
};

// A box of capitals: every letter typed, pasted or dropped in comes in as its German upper case.
class UpperCaseFilter : public InsertionFilter
{
    Q_OBJECT

public:
    static UpperCaseFilter* Apply(QLineEdit* edit);

    State validate(QString& input, int& position) const override;
    QString Kept(const QString& text) const override;

private:
    explicit UpperCaseFilter(QLineEdit* edit);
};
