// A page of the filter assistant on which conditions are written: a field, a condition and a
// value make a term, which joins the expression in the editor at the caret; the user may also
// write there freely.
#pragma once

#include "dbase/Field.h"
#include "resources/Text.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// A field on offer: the name shown, how the expression names it, and its definition.
struct Feldzeile
{
    QString shown;
    QString operand;
    dbase::Field field;
};

class BedingungsSeite : public QWidget
{
    Q_OBJECT

public:
    BedingungsSeite(const Text& hint, const std::vector<Feldzeile>& rows,
                    QWidget* parent = nullptr);

    QPlainTextEdit* Editor() const { return m_editor; }
    // Writes the chosen condition into the editor, after the connector when one is needed;
    // says why not when the choice is incomplete.
    void AddCondition(bool matchCase, bool orJoined);
    void InsertText(const QString& text);

    // The hint line above a page: dark blue on light yellow.
    static QLabel* Hint(const Text& hint);

private:
    std::vector<Feldzeile> m_rows;
    QListWidget* m_fields = nullptr;
    QListWidget* m_conditions = nullptr;
    QLineEdit* m_value = nullptr;
    QPlainTextEdit* m_editor = nullptr;
};
