// The window of the mask designer inside the main frame: the page in a scrolling area. Closing
// it goes through the document, which asks about unsaved changes.
#pragma once

#include <QMainWindow>

class MaskeDesignerDoc;
class MaskeDesignerView;
class MaskeEigenschaftLeiste;

class MaskeDesignerRahmen : public QMainWindow
{
    Q_OBJECT

public:
    MaskeDesignerRahmen(MaskeDesignerDoc& document, MaskeDesignerView* view);

    MaskeEigenschaftLeiste& PropertyBar() const { return *m_bar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MaskeDesignerDoc& m_document;
    MaskeEigenschaftLeiste* m_bar = nullptr;
};
