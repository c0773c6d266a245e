// The manual's search: the pages that hold the words typed, found while they are typed, every
// page while none is; OK or a double click opens the chosen page. The list says when no page
// holds them.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class HilfeSuchenDialog : public LResizableDialog
{
    Q_OBJECT

public:
    HilfeSuchenDialog(const QString& folder, QWidget* parent);

    // The path of the chosen page, or empty.
    QString Chosen() const;

private:
    void Find();

    QString m_folder;
    QLineEdit* m_words;
    QListWidget* m_pages;
    QLabel* m_none; // in the list, while no page holds the words
    QPushButton* m_ok;
};
