// Gives one data field its role (what it holds for the rest of the program) and whether it is
// an interactive quick-search field. OK records one undo step when something changed.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"

class MaskeDesignerDoc;
class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

class FeldEigenschaftenDialog : public LResizableDialog
{
    Q_OBJECT

public:
    FeldEigenschaftenDialog(MaskeDesignerDoc& document, int index, QWidget* parent = nullptr);

    void accept() override;

private:
    void Check(QTreeWidgetItem* item);

    MaskeDesignerDoc& m_doc;
    int m_index;
    QCheckBox* m_search;
    QTreeWidget* m_tree;
    QTreeWidgetItem* m_checked = nullptr;
};
