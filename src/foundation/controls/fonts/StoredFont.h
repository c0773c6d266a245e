// The font dialog on a stored face. A face that is not installed here (a Windows name such as
// "Arial") is drawn with a substitute; the dialog is shown on that substitute, so that it marks
// the face the user sees, and the stored name comes back while the user keeps it. So do bold
// and italic, and a size in pixels that the dialog can show only rounded to whole points.
#pragma once

#include <QFont>

// The installed face that draws a stored one: the face itself where it is installed.
QString FaceThatDraws(const QString& stored);
// The font as the dialog can show it: the face replaced by the one that draws it.
QFont FontForDialog(const QFont& stored);
// The chosen font with the stored face again where the user kept the face it is drawn with.
QFont FontFromDialog(const QFont& chosen, const QFont& stored);
