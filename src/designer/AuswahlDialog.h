// A small dialog that chooses one of a few options in a group of radio buttons, for the letter
// case and the window frame of a data field. An option may carry a picture that shows it.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <QPixmap>

class QButtonGroup;

class AuswahlDialog : public LDialog
{
    Q_OBJECT

public:
    struct Option
    {
        QString text;
        QPixmap picture; // none: the option has no example
    };

    AuswahlDialog(QWidget* parent, const QString& title, const QString& group,
                  const std::vector<Option>& options, int index);

    int Index() const;
    void SetIndex(int index);

private:
    QButtonGroup* m_group;
};
