/*
 * Builds the widgets and layouts of the wizard pages and reads and fills some of them. PlainPage
 * lays the frame of a page, a picture on the left and a column on the right, and the other page
 * builders call it first and then fill the column it returns. Widgets get the page or a group box
 * on it as parent, so Qt deletes them with the page; callers keep plain pointers or find the
 * picture and the browse button by object name. The folder functions and the status bar text work
 * through the session, the settings and the main frame instead.
 */
#include "exchange/WizardSeiten.h"

#include "foundation/controls/buttons/LFlatButton.h"
#include "platform/Settings.h"
#include "resources/texts/Exchange.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace WizardSeiten {

// Installs the outer layout on the page itself, and a widget takes only one layout, so this runs
// once per page and before anything else lays the page out. The returned column already belongs to
// that layout; callers add to it and do not delete it.
QVBoxLayout* PlainPage(QWidget* page, const QString& text)
{
    auto* picture = new QLabel(page);
    // SetPicture finds the label by this name, so the two strings must stay the same.
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(QIcon::fromTheme(QStringLiteral("document-export")).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    picture->setMinimumWidth(80);
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    if (!text.isEmpty()) {
        auto* body = new QLabel(text, page);
        body->setWordWrap(true);
        column->addWidget(body);
    }
    auto* outer = new QHBoxLayout(page);
    outer->setSpacing(16);
    outer->addWidget(picture);
    outer->addLayout(column, 1);
    return column;
}

QComboBox* ProfilePage(QWidget* page, const QString& welcome, const QString& intro,
                       const QString& hint)
{
    QVBoxLayout* column = PlainPage(page, {});
    auto* greeting = new QLabel(welcome, page);
    QFont bold = greeting->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    greeting->setFont(bold);
    greeting->setWordWrap(true);
    column->addWidget(greeting);
    auto* first = new QLabel(intro, page);
    first->setWordWrap(true);
    column->addWidget(first);
    auto* second = new QLabel(hint, page);
    second->setWordWrap(true);
    column->addWidget(second);
    auto* names = new QComboBox(page);
    names->setEditable(true);
    // A name typed into the box stays in its edit field and is not added to the list when the user
    // presses Enter.
    names->setInsertPolicy(QComboBox::NoInsert);
    auto* form = new QFormLayout;
    auto* label = new QLabel(text::ProfileLabel, page);
    label->setBuddy(names);
    form->addRow(label, names);
    column->addLayout(form);
    column->addStretch();
    return names;
}

// formats and path are results: whatever they pointed to before is overwritten with the new
// widgets. The format list comes back empty, for the caller to fill. The column ends in a stretch,
// so a widget the caller adds later stands at the bottom of the page.
QVBoxLayout* FilePage(QWidget* page, const QString& intro, const QString& text, QComboBox*& formats,
                      LEllipsisLabel*& path, const QString& icon, const QString& tip)
{
    QVBoxLayout* column = PlainPage(page, intro);
    formats = new QComboBox(page);
    auto* form = new QFormLayout;
    auto* label = new QLabel(text::FormatLabel, page);
    label->setBuddy(formats);
    form->addRow(label, formats);
    column->addLayout(form);
    auto* body = new QLabel(text, page);
    body->setWordWrap(true);
    column->addWidget(body);
    auto* row = new QHBoxLayout;
    // The path is chosen by the button, never typed; it stands in a frame where the name will
    // stand, as the program's other chosen paths do, and the text's key letter presses the
    // button.
    path = new LEllipsisLabel(true, page);
    path->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    path->setMinimumHeight(26);
    auto* button = new LFlatButton({}, page);
    // BrowseButton looks the button up by this name, which is how a caller reaches it to connect
    // its click, since FilePage does not return it.
    button->setObjectName(QStringLiteral("browse"));
    button->SetIcon(icon);
    button->SetTooltipText(tip);
    button->setIconSize(QSize(20, 20));
    // Raised, so that it shows as what the user presses to choose the file.
    button->SetFlat(false);
    body->setBuddy(button);
    row->addWidget(path, 1);
    row->addWidget(button);
    column->addLayout(row);
    column->addStretch();
    return column;
}

void SetPicture(QWidget* page, const QString& icon)
{
    // On a page that PlainPage did not build there is no such label, and the call does nothing.
    if (auto* picture = page->findChild<QLabel*>(QStringLiteral("picture")))
        picture->setPixmap(QIcon::fromTheme(icon).pixmap(64, 64));
}

QAbstractButton* BrowseButton(QWidget* page)
{
    return page->findChild<QAbstractButton*>(QStringLiteral("browse"));
}

void ShowRunInStatusBar(const QString& what, const QString& kind)
{
    CMainFrame* frame = CMainFrame::Instance();
    if (!frame)
        return;
    // The position in the array is the pane number, so all five panes are written and a text left
    // from before the wizard is cleared from the panes that get an empty one.
    const QString texts[] = {what, {}, {}, kind, {}};
    for (int pane = 0; pane < 5; ++pane)
        frame->Status().SetText(pane, texts[pane]);
}

QString StartFolder(QStringView name)
{
    // Serves both as the default when nothing is stored and as the answer when the stored folder
    // is no longer a directory. It ends in a slash, as the paths RememberFolder stores do.
    const QString fallback = Session::Current().ProgramFolder() + u'/';
    const QString stored = Settings().String(Session::Current().UserName(), name, fallback);
    return QFileInfo(stored).isDir() ? stored : fallback;
}

void RememberFolder(QStringView name, const QString& path)
{
    // Takes the path of a file, not of a folder: the last part is cut off, so "/data/out/list.txt"
    // is kept as "/data/out/". Given "/data/out" it would keep "/data/".
    Settings().SetValue(Session::Current().UserName(), name, QFileInfo(path).absolutePath() + u'/');
}

QVBoxLayout* FieldLists(QWidget* page, const QString& text, FieldListKind kind,
                        LFieldListCtrl::Role leftRole, FieldListOwner* owner,
                        const QString& leftLabel, const QString& rightLabel, LFieldListCtrl*& left,
                        LFieldListCtrl*& right, const QStringList& buttons,
                        std::function<void(int)> pressed)
{
    QVBoxLayout* column = PlainPage(page, text);
    auto* row = new QHBoxLayout;
    // Captures by reference, which holds because it is called only while FieldLists runs. It sets
    // the caller's left or right pointer through list; the box it returns has no parent until
    // addLayout takes it over.
    const auto listColumn = [&](const QString& caption, LFieldListCtrl::Role role,
                                LFieldListCtrl*& list) {
        auto* box = new QVBoxLayout;
        list = new LFieldListCtrl(kind, role, page);
        list->SetOwner(owner);
        auto* label = new QLabel(caption, page);
        label->setBuddy(list);
        box->addWidget(label);
        box->addWidget(list, 1);
        return box;
    };
    const LFieldListCtrl::Role rightRole =
        leftRole == LFieldListCtrl::Available ? LFieldListCtrl::Chosen : LFieldListCtrl::Available;
    row->addLayout(listColumn(leftLabel, leftRole, left), 1);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(buttons[i], page);
        // The callback and the position are captured by value because the click comes long after
        // this function has returned. With the page as context, the connection ends when the page
        // is destroyed.
        QObject::connect(button, &QPushButton::clicked, page, [pressed, i] { pressed(i); });
        middle->addWidget(button);
    }
    middle->addStretch();
    row->addLayout(middle);
    row->addLayout(listColumn(rightLabel, rightRole, right), 1);
    // Both lists must exist before either can be told of its partner, so this follows the second
    // listColumn call.
    left->SetPartner(right);
    right->SetPartner(left);
    (leftRole == LFieldListCtrl::Chosen ? left : right)->setAlternatingRowColors(true);
    column->addLayout(row, 1);
    return column;
}

// The lists are set by position, so the order of the names in Textoptionen decides what an index
// means, and the options are normalised before their values are used as indexes. Checking one
// radio button unchecks the other, since both have the same parent.
void TextControls::Show(const Textoptionen& options, bool editable, bool charset)
{
    const Textoptionen o = options.Normalised();
    field->setCurrentIndex(o.fieldSeparator);
    delimiter->setCurrentIndex(o.delimiter);
    record->setCurrentIndex(o.recordSeparator);
    (o.ascii ? ascii : ansi)->setChecked(true);
    for (QWidget* control : {static_cast<QWidget*>(field), static_cast<QWidget*>(delimiter),
                             static_cast<QWidget*>(record)}) {
        // The labels are searched under the parent of the box, which is the group or the page
        // depending on how TextOptions framed them; the buddy link picks the one that belongs to
        // this box.
        control->setEnabled(editable);
        // A label greys with its box.
        for (QLabel* label : control->parentWidget()->findChildren<QLabel*>())
            if (label->buddy() == control)
                label->setEnabled(editable);
    }
    ascii->setEnabled(charset);
    ansi->setEnabled(charset);
}

Textoptionen TextControls::Read() const
{
    // The values are given by position, in the order field, delimiter, record and character set.
    // Before the first Show no radio button is checked, which reads as not ASCII.
    return {field->currentIndex(), delimiter->currentIndex(), record->currentIndex(),
            ascii->isChecked()};
}

TextControls TextOptions(QWidget* page, const QString& text, const QString& groupTitle,
                         TextGroup framed, const QString& charsetText)
{
    QVBoxLayout* column = PlainPage(page, text);
    auto* group = new QGroupBox(groupTitle, page);
    // The parents are settled here and must agree with the layouts chosen at the end: whatever
    // goes into the group's layout has to be a child of the group, the rest a child of the page.
    QWidget* lists = framed == TextGroup::Separators ? group : page;
    TextControls c;
    c.field = new QComboBox(lists);
    c.field->addItems(Textoptionen::FieldSeparatorNames());
    c.delimiter = new QComboBox(lists);
    c.delimiter->addItems(Textoptionen::DelimiterNames());
    c.record = new QComboBox(lists);
    c.record->addItems(Textoptionen::RecordSeparatorNames());
    auto* form = new QFormLayout;
    const auto add = [&](const QString& caption, QComboBox* box) {
        auto* label = new QLabel(caption, lists);
        label->setBuddy(box);
        form->addRow(label, box);
    };
    add(text::FieldSeparatorLabel, c.field);
    add(text::DelimiterLabel, c.delimiter);
    add(text::RecordSeparatorLabel, c.record);
    QWidget* charset = framed == TextGroup::Charset ? group : page;
    auto* charsetLayout = new QVBoxLayout;
    if (!charsetText.isEmpty()) {
        auto* hint = new QLabel(charsetText, charset);
        hint->setWordWrap(true);
        charsetLayout->addWidget(hint);
    }
    c.ansi = new QRadioButton(text::CharsetAnsi, charset);
    c.ascii = new QRadioButton(text::CharsetAscii, charset);
    charsetLayout->addWidget(c.ansi);
    charsetLayout->addWidget(c.ascii);
    if (framed == TextGroup::Separators) {
        group->setLayout(form);
        column->addWidget(group);
        column->addLayout(charsetLayout);
    } else {
        column->addLayout(form);
        group->setLayout(charsetLayout);
        column->addWidget(group);
    }
    column->addStretch();
    return c;
}

} // namespace WizardSeiten
