// Asks for the text of one catalogue entry (a keyword, a text module): new, duplicated or
// changed. OK is there while the text is not empty; a text beyond the entry's length is cut
// only when the user agrees.
#pragma once

#include "foundation/dialogs/LDialog.h"
#include "resources/Text.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class EintragEingabeDialog : public LDialog
{
    Q_OBJECT

public:
    struct Setup
    {
        QString title;
        QString text;
        int maxLength = 50;
        bool multiLine = false; // text modules: line breaks and tabs
        Text missing;           // said for an empty text
        Text tooLong;           // asked for a text beyond maxLength
    };
    EintragEingabeDialog(const Setup& setup, QWidget* parent);

    // The text on OK, trailing blanks removed.
    QString Result() const { return m_result; }
    void accept() override;

protected:
    void UpdateControls() override;

private:
    QString Typed() const;

    Setup m_setup;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_lines = nullptr;
    QPushButton* m_ok;
    QString m_result;
};
