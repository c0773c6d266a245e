// The window of the print-format designer inside the main frame: the page in a scrolling area.
// Closing it goes through the document, which asks about an unsaved format.
#pragma once

#include "designer/LinealeDialog.h"

#include <QMainWindow>

class VorlageDesignerDoc;
class VorlageDesignerView;
class VorlageLineal;

class VorlageDesignerRahmen : public QMainWindow
{
    Q_OBJECT

public:
    VorlageDesignerRahmen(VorlageDesignerDoc& document, VorlageDesignerView* view);

    // Shows or hides the rulers and sets their unit.
    void ApplyRulers(const LinealWerte& rulers);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    VorlageDesignerDoc& m_document;
    VorlageDesignerView* m_view;
    VorlageLineal* m_horizontal;
    VorlageLineal* m_vertical;
    QWidget* m_corner;
    bool m_fitted = false;
};
