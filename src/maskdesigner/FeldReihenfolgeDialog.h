// Orders the data fields of the current card as the keyboard visits them: the user drags the
// field names into place, and OK numbers them from the top as one undo step.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"

class MaskeDesignerDoc;
class QListWidget;

class FeldReihenfolgeDialog : public LResizableDialog
{
    Q_OBJECT

public:
    explicit FeldReihenfolgeDialog(MaskeDesignerDoc& document, QWidget* parent = nullptr);

    // The number of fields listed.
    int Count() const;
    void accept() override;

private:
    MaskeDesignerDoc& m_doc;
    QListWidget* m_list;
};
