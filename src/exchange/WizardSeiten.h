// The layouts the pages of the export and import wizards share: the picture at the left, the
// heading text, and the controls of each kind of page.
#pragma once

#include "exchange/Textoptionen.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/lists/LFieldListCtrl.h"

#include <QStringList>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class FieldListOwner;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace WizardSeiten {

// The column of the page right of its picture, with the text at the top.
QVBoxLayout* PlainPage(QWidget* page, const QString& text);
// The profile choice: the welcome, texts and the editable list of names.
QComboBox* ProfilePage(QWidget* page, const QString& welcome, const QString& intro,
                       const QString& hint);
// The format list under its intro (when given), the text and the path line with its button.
QVBoxLayout* FilePage(QWidget* page, const QString& intro, const QString& text, QComboBox*& formats,
                      LEllipsisLabel*& path, const QString& icon, const QString& tip);
QAbstractButton* BrowseButton(QWidget* page);
// The picture at the left of a page (the export's by default).
void SetPicture(QWidget* page, const QString& icon);
// The status bar while a wizard is open: what runs in the first pane and its kind in the fourth,
// the others empty.
void ShowRunInStatusBar(const QString& what, const QString& kind);
// The folder a file dialog starts in, kept per user under the name; the program folder when
// none is kept or it is gone. Remember keeps the folder of a chosen path.
QString StartFolder(QStringView name);
void RememberFolder(QStringView name, const QString& path);
// Two field lists side by side, each the other's partner, with four buttons between them; the
// callback gets the button's position (0 to 3). The left list takes the role given, the right
// one the other; the owner hears of keys and drops (the lists move the export's rows themselves
// and ask the import to bind). Returns the column under the lists.
QVBoxLayout* FieldLists(QWidget* page, const QString& text, FieldListKind kind,
                        LFieldListCtrl::Role leftRole, FieldListOwner* owner,
                        const QString& leftLabel, const QString& rightLabel, LFieldListCtrl*& left,
                        LFieldListCtrl*& right, const QStringList& buttons,
                        std::function<void(int)> pressed);

// The three separator lists and the character-set choice.
struct TextControls
{
    QComboBox* field = nullptr;
    QComboBox* delimiter = nullptr;
    QComboBox* record = nullptr;
    QRadioButton* ansi = nullptr;
    QRadioButton* ascii = nullptr;

    // The character set is offered where the format is not always Unicode.
    void Show(const Textoptionen& options, bool editable, bool charset = true);
    Textoptionen Read() const;
};
// The group frames what each wizard names by its title: the import's frames the separator
// lists, with the text on the character set and its choice after it; the export's frames the
// character-set choice, after the lists.
enum class TextGroup
{
    Separators,
    Charset,
};
TextControls TextOptions(QWidget* page, const QString& text, const QString& groupTitle,
                         TextGroup framed, const QString& charsetText = {});

} // namespace WizardSeiten
