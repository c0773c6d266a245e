// Prints the pages of a word-processor text as the page view shows them: paper size from the
// text, no printer margins of its own, the pages chosen in the print dialog.
#pragma once

#include "foundation/printing/LPrintable.h"

class QPrinter;
class TextEditor;

class TextDruck : public LPrintable
{
public:
    explicit TextDruck(TextEditor& editor)
        : m_editor(editor)
    {}

    // Sets the printer's paper to the text's page, without margins of its own.
    void SetUp(QPrinter& printer) const;

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;
    void EndPrinting(QPainter& painter, PrintInfo& info) override;

private:
    TextEditor& m_editor;
    bool m_normal = false; // the normal view was shown and comes back after printing
};
