// The window of the print-format designer inside the main frame: the page in a scrolling area.
// Closing it goes through the document, which asks about an unsaved format.
#pragma once

#include <QMainWindow>

class VorlageDesignerDoc;
class VorlageDesignerView;

class VorlageDesignerRahmen : public QMainWindow
{
    Q_OBJECT

public:
    VorlageDesignerRahmen(VorlageDesignerDoc& document, VorlageDesignerView* view);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    VorlageDesignerDoc& m_document;
    VorlageDesignerView* m_view;
    bool m_fitted = false;
};
