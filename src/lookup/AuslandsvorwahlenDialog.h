// The foreign dialling codes as a tree: the countries with time difference, country code and
// area code, their places below them. Enter does not close it while the list has the focus.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"

class QTreeWidget;

class AuslandsvorwahlenDialog : public LResizableDialog
{
    Q_OBJECT

public:
    AuslandsvorwahlenDialog(const QString& path, QWidget* parent);
    // Shows the file of the program folder; 11009 when it cannot be opened.
    static void Run(QWidget* parent);

    QTreeWidget* List() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* m_list;
};
