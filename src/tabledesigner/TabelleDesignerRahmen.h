// The window of the table designer inside the main frame: the grid, with the property bar
// docked beside it. Closing it goes through the document, which asks about unsaved changes.
#pragma once

#include <QMainWindow>

class EigenschaftLeiste;
class TabelleDesignerDoc;
class TabelleDesignerGrid;

class TabelleDesignerRahmen : public QMainWindow
{
    Q_OBJECT

public:
    explicit TabelleDesignerRahmen(TabelleDesignerDoc& document);
    // Keeps where the user left the property bar floating, for the next designer.
    ~TabelleDesignerRahmen() override;

    TabelleDesignerGrid* Grid() const { return m_grid; }
    EigenschaftLeiste* PropertyBar() const { return m_bar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TabelleDesignerDoc& m_document;
    TabelleDesignerGrid* m_grid;
    EigenschaftLeiste* m_bar;
    class EigenschaftDock* m_dock;
};
