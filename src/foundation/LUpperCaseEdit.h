// A one-line edit that turns every typed or pasted letter into its German upper case, as the
// program's ID, postal-code and country-code fields want, and keeps to a number of characters.
#pragma once

#include <QLineEdit>

class LUpperCaseEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LUpperCaseEdit(int maxLength, QWidget* parent = nullptr);
    // Only the digits 0 to 9 may be typed; a paste keeps its digits.
    void SetDigitsOnly(bool digitsOnly);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnEdited(const QString& text);
};
