// The page setup of a text: its paper size, orientation and margins, in centimetres.
#pragma once

#include "foundation/printing/PageSetupDialog.h"
#include "wordprocessing/document/TextSeite.h"

class SeiteEinrichtenDialog : public PageSetupDialog
{
    Q_OBJECT

public:
    explicit SeiteEinrichtenDialog(const TextSeite& seite, QWidget* parent = nullptr);

    // The page with the chosen size and margins; headers and footers as they were.
    TextSeite Result() const;
    // Whether the user chose another size or margin than the dialog showed.
    bool Changed() const;

private:
    TextSeite m_seite;
    PageMeasures m_opened;
};
