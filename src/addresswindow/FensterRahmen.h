// The window of an address file inside the main frame: the form in a scrolling area and the
// places of the side bars that follow the current record. Closing goes through the document.
#pragma once

#include <QMainWindow>

class FensterDoc;
class FensterView;
class QDockWidget;

class FensterRahmen : public QMainWindow
{
    Q_OBJECT

public:
    FensterRahmen(FensterDoc& document, FensterView* view);

    // Puts a side bar at the right border; the bars share it in the order they come.
    void AddSideBar(QDockWidget* bar);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    FensterDoc& m_document;
    QDockWidget* m_lastBar = nullptr;
};
