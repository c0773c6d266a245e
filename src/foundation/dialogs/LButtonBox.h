// A dialog's row of closing buttons with the program's own "&OK", "&Abbrechen" and "&Schließen":
// Qt's standard buttons carry no access key in German, and every other button of the program
// does. OK is the default button; "&Abbrechen" and "&Schließen" take Escape and the close box.
#pragma once

#include <QDialogButtonBox>

class QPushButton;

class LButtonBox : public QDialogButtonBox
{
public:
    enum class Kind
    {
        Ok,       // "&OK" alone
        OkCancel, // "&OK" and "&Abbrechen"
        Close,    // "&Schließen" alone
    };

    explicit LButtonBox(Kind kind, QWidget* parent = nullptr);
    LButtonBox(Kind kind, Qt::Orientation orientation, QWidget* parent = nullptr);

    // The buttons of the kind; null where the kind has none. Cancel is "&Schließen" for Close.
    QPushButton* Ok() const { return m_ok; }
    QPushButton* Cancel() const { return m_cancel; }

private:
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
