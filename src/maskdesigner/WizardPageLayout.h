// The look the two pages of the new-file wizard share: the picture at the left, the texts, and a
// path line with its button at the bottom.
#pragma once

#include <QString>

class LEllipsisLabel;
class LFlatButton;
class QVBoxLayout;
class QWidget;

namespace WizardPageLayout {

// Lays out the page; the returned column takes further controls below the path line. The button
// that chooses the path shows its caption beside the icon.
QVBoxLayout* Build(QWidget* page, const QString& heading, const QString& text,
                   LEllipsisLabel*& label, LFlatButton*& button, const QString& icon,
                   const QString& tip, const QString& caption);

// The folder a file dialog of the wizard starts in.
QString StartFolder();

} // namespace WizardPageLayout
