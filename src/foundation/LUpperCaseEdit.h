// A one-line edit that turns every typed, pasted, dropped or composed letter into its German
// upper case, as the program's ID, postal-code and country-code fields want, and keeps to a
// number of characters. Each insertion stays one undo step.
#pragma once

#include <QLineEdit>

class LUpperCaseEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LUpperCaseEdit(int maxLength, QWidget* parent = nullptr);
    // Only the digits 0 to 9 may be typed; a paste keeps its digits.
    void SetDigitsOnly(bool digitsOnly);

private:
    void OnEdited(const QString& text);
};
