// Asks for the password of a protected file: either of two passwords is accepted, the caller
// learns which one was typed, and the third wrong try gives up.
#pragma once

#include <QDialog>

class QLineEdit;

class DateiPasswortDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Treffer
    {
        Keiner, // cancelled, or three wrong tries
        Erstes,
        Zweites,
    };

    // Trailing blanks of both passwords are ignored; an empty one can never match.
    DateiPasswortDialog(const QString& caption, const QString& first, const QString& second,
                        QWidget* parent = nullptr);

    // Shows the prompt and tells which password was typed.
    Treffer Ask();
    Treffer Result() const { return m_result; }

    void accept() override;

private:
    QLineEdit* m_edit;
    QString m_first;
    QString m_second;
    int m_wrongTries = 0;
    Treffer m_result = Treffer::Keiner;
};
