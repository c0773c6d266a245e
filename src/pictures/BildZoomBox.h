// The zoom box of the picture windows' tool bar: it shows the zoom of the active picture window
// and zooms that window to a percentage picked from its list or typed.
#pragma once

#include <QComboBox>

class BildDoc;

class BildZoomBox : public QComboBox
{
    Q_OBJECT

public:
    explicit BildZoomBox(QWidget* parent);

    // The boxes show the window's zoom when it is the active one.
    static void ShowZoomOf(BildDoc& doc);

private:
    static BildDoc* ActivePicture();
    void ShowZoom(int percent);
    void Follow();
    void Apply(const QString& typed);
};
