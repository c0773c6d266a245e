/*
 * Builds the hyperlink window and turns what is typed, picked or dropped into one name and one
 * link. The bar's items, the stack's pages and the array of boxes are all numbered by the values
 * of HyperlinkSeite, so a page is shown or looked up by casting its value. Buttons and drops only
 * fill boxes; accept reads the page shown, and Name and Link have their results from then on. In
 * the link-only mode the file page is not built and its boxes stay null, so code that reaches for
 * them has to check the mode first.
 */
#include "sidewindows/hyperlink/HyperlinkDialog.h"

#include "foundation/Messages.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "foundation/controls/launcher/LCaptionButton.h"
#include "foundation/controls/launcher/LOutBarCtrl.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/SideWindows.h"
#include "shell/Session.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The limit on entries for the name box and the link box of each page alike.
constexpr int kHistory = 20;

} // namespace

namespace {

// One picker serves the whole program. It starts as an empty function, which means that no address
// book is offered.
HyperlinkDialog::AddressBookPicker& Picker()
{
    static HyperlinkDialog::AddressBookPicker picker;
    return picker;
}

} // namespace

HyperlinkDialog::HyperlinkDialog(Mode mode, QWidget* parent)
    : LDialog(parent)
    , m_mode(mode)
    , m_bar(new LOutBarCtrl(this, LOutBarCtrl::SelectionMode))
    , m_header(new LCaptionButton(text::HyperlinkHistory, this))
    , m_stack(new QStackedWidget(this))
{
    setWindowTitle(text::HyperlinkTitle);
    setAcceptDrops(true);
    const int folder = m_bar->AddFolder(QString());
    // The order follows the values of HyperlinkSeite, because the loop index below becomes the
    // item's number and, on a click, the page.
    const std::array<std::pair<Text, const char*>, 4> items{{
        {text::HyperlinkHistory, "preferences-system-time"},
        {text::HyperlinkMail, "mail-message"},
        {text::HyperlinkPage, "internet-web-browser"},
        {text::HyperlinkFile, "document-open"},
    }};
    // The file item stands last, so leaving it out does not shift the numbers of the others.
    const int pages = mode == Mode::Full ? 4 : 3;
    for (int i = 0; i < pages; ++i)
        m_bar->InsertItem(folder, i, items[size_t(i)].first,
                          QIcon::fromTheme(QString::fromLatin1(items[size_t(i)].second)), i);
    m_bar->SetSelFolder(folder);
    m_bar->setFixedWidth(112);
    connect(m_bar, &LOutBarCtrl::ItemClicked, this,
            [this](int item) { ShowPage(HyperlinkSeite(item)); });

    // Pages have to be added in the order of HyperlinkSeite, as ShowPage uses the value as the
    // index in the stack.
    m_stack->addWidget(MakePage(HyperlinkSeite::Verlauf, text::HyperlinkTyped,
                                QStringLiteral("Hyperlink.Verlauf-Name"), QString(), nullptr));
    auto* browser = new QPushButton(text::HyperlinkBrowser);
    connect(browser, &QPushButton::clicked, this, &HyperlinkDialog::OnBrowser);
    QPushButton* addressBook = nullptr;
    // Looked up while the window is built: a picker set later gives a button only to dialogs made
    // after it.
    if (Picker()) {
        addressBook = new QPushButton(text::HyperlinkAddressBook);
        connect(addressBook, &QPushButton::clicked, this, &HyperlinkDialog::OnAddressBook);
    }
    m_stack->addWidget(MakePage(HyperlinkSeite::EMail, text::HyperlinkMailLabel,
                                QStringLiteral("Hyperlink.EMail-Name"),
                                QStringLiteral("Hyperlink.EMail-Link"), addressBook));
    m_stack->addWidget(MakePage(HyperlinkSeite::Internet, text::HyperlinkPageLabel,
                                QStringLiteral("Hyperlink.Internet-Name"),
                                QStringLiteral("Hyperlink.Internet-Link"), browser));
    QWidget* fileButtons = nullptr;
    if (mode == Mode::Full) {
        auto* buttons = new QWidget;
        auto* column = new QVBoxLayout(buttons);
        column->setContentsMargins(0, 0, 0, 0);
        auto* choose = new QPushButton(text::HyperlinkChooseFile);
        connect(choose, &QPushButton::clicked, this, &HyperlinkDialog::OnChooseFile);
        auto* showFolder = new QPushButton(text::HyperlinkShowFolder);
        connect(showFolder, &QPushButton::clicked, this, &HyperlinkDialog::OnShowFolder);
        column->addWidget(choose);
        column->addWidget(showFolder);
        fileButtons = buttons;
        m_stack->addWidget(MakePage(HyperlinkSeite::Datei, text::HyperlinkFileLabel,
                                    QStringLiteral("Hyperlink.File-Name"),
                                    QStringLiteral("Hyperlink.File-Link"), buttons));
    }
    // The buttons beside the link boxes share one width, so that every page's box is as wide, and
    // each caption keeps an average character's room on either side.
    const std::array<QWidget*, 3> sides{addressBook, browser, fileButtons};
    int widest = 0;
    // Buttons that were not made are null here and leave the width as it is. Hints of 90 and 120
    // with an average character of 7 give 104 and 134, so every side becomes 134 wide.
    for (QWidget* side : sides)
        widest = side ? std::max(widest, side->sizeHint().width() +
                                             2 * side->fontMetrics().averageCharWidth())
                      : widest;
    for (QWidget* side : sides)
        if (side)
            side->setFixedWidth(widest);
    // The notes take the link alone.
    if (mode == Mode::LinkOnly) {
        // The array has a place for the file page in this mode too, but its boxes are null, hence
        // the test.
        for (PageBoxes& boxes : m_pages) {
            if (boxes.name) {
                boxes.name->clearEditText();
                boxes.name->setEnabled(false);
            }
        }
    }

    auto* group = new QGroupBox(QStringLiteral("Hyperlink"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_stack);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &HyperlinkDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(m_header);
    auto* body = new QHBoxLayout;
    body->addWidget(group, 1);
    body->addWidget(buttons);
    right->addLayout(body, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 9, 9);
    layout->addWidget(m_bar);
    layout->addLayout(right, 1);
    resize(640, 300);
    // Comes last, as it reads the caption from the bar's items and needs the stack and the link
    // boxes filled.
    ShowPage(HyperlinkSeite::Verlauf);
}

// Builds one page and enters its two boxes in m_pages, where NameBox and LinkBox find them. The
// widget returned has no parent until the caller adds it to the stack; a button given goes over to
// the page through its layout.
QWidget* HyperlinkDialog::MakePage(HyperlinkSeite page, const QString& linkLabel,
                                   const QString& nameKey, const QString& linkKey, QWidget* button)
{
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    PageBoxes& boxes = m_pages[size_t(page)];
    boxes.name = new LHistoryCombo(widget);
    boxes.name->setEditable(true);
    boxes.name->SetMaxItems(kHistory);
    boxes.name->SetHistoryKey(nameKey);
    boxes.link = new LHistoryCombo(widget);
    boxes.link->setEditable(true);
    boxes.link->SetMaxItems(kHistory);
    // The history page gives no key for its links; accept leaves out saving the link history for
    // that page to match.
    if (!linkKey.isEmpty())
        boxes.link->SetHistoryKey(linkKey);
    auto* nameLabel = new QLabel(text::HyperlinkName, widget);
    nameLabel->setBuddy(boxes.name);
    auto* label = new QLabel(linkLabel, widget);
    label->setBuddy(boxes.link);
    layout->addWidget(nameLabel);
    layout->addWidget(boxes.name);
    layout->addSpacing(6);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    // The box stands right under its label, also beside a column of buttons.
    row->addWidget(boxes.link, 1, Qt::AlignTop);
    if (button)
        row->addWidget(button, 0, Qt::AlignTop);
    layout->addLayout(row);
    layout->addStretch(1);
    return widget;
}

void HyperlinkDialog::ShowPage(HyperlinkSeite page)
{
    // Without the file page there is neither a stack index nor a link box to go to, so the page
    // shown stays.
    if (page == HyperlinkSeite::Datei && m_mode != Mode::Full)
        return;
    m_page = page;
    m_stack->setCurrentIndex(int(page));
    m_header->SetText(m_bar->GetItemText(int(page)));
    // The bar marks the page shown, also the one the dialog opens on and one a drop chose.
    m_bar->SetSelItem(int(page));
    // The box shows the last link given; what the user types takes its place instead of being
    // added to it.
    if (LHistoryCombo* link = LinkBox(page); link && link->lineEdit()) {
        link->lineEdit()->selectAll();
        link->setFocus();
    }
}

bool HyperlinkDialog::TakeDroppedText(const QString& text)
{
    const auto dropped = ReadDroppedLink(text.trimmed());
    if (!dropped) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // The scheme decides the page, and ReadDroppedLink names only the mail or the internet page,
    // so the boxes used below exist in both modes.
    ShowPage(dropped->page);
    // The name box is disabled when the link alone is wanted, so the dropped name is not put
    // there.
    if (m_mode == Mode::Full)
        NameBox(dropped->page)->setEditText(dropped->name);
    LinkBox(dropped->page)->setEditText(dropped->link);
    return true;
}

void HyperlinkDialog::dragEnterEvent(QDragEnterEvent* event)
{
    // Judged by the kind of data alone; whether a text is a link is found out at the drop, which
    // can still refuse it.
    if (event->mimeData()->hasText() || event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HyperlinkDialog::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // The first address alone counts, and others dragged with it are ignored. A local file needs
    // the file page, so in the link-only mode the drop ends without being accepted.
    if (data->hasUrls() && data->urls().first().isLocalFile()) {
        if (m_mode != Mode::Full)
            return;
        ShowPage(HyperlinkSeite::Datei);
        LinkBox(HyperlinkSeite::Datei)->setEditText(data->urls().first().toLocalFile());
    } else {
        // An address list goes before plain text, and both pass through the same test of the
        // scheme.
        TakeDroppedText(data->hasUrls() ? data->urls().first().toString() : data->text());
    }
    event->acceptProposedAction();
}

void HyperlinkDialog::SetAddressBookPicker(AddressBookPicker picker)
{
    // Setting an empty picker takes the button away from dialogs built afterwards.
    Picker() = std::move(picker);
}

void HyperlinkDialog::OnAddressBook()
{
    // The picker is looked up again because it can have been replaced or emptied since the button
    // was made. No choice, or a list of fewer than two entries, leaves the boxes as they were.
    const std::optional<QStringList> chosen = Picker() ? Picker()(this) : std::nullopt;
    if (!chosen || chosen->size() < 2)
        return;
    // A person chosen without an e-mail address is refused before the name is entered, so the page
    // never takes half of a choice.
    if (chosen->at(1).isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (m_mode == Mode::Full)
        NameBox(HyperlinkSeite::EMail)->setEditText(chosen->at(0));
    // Entry 0 is the name and entry 1 the address. With "mailto:" already in front, FinishedLink
    // adds nothing on OK.
    LinkBox(HyperlinkSeite::EMail)->setEditText(QStringLiteral("mailto:") + chosen->at(1));
}

void HyperlinkDialog::OnBrowser()
{
    // Only web, ftp and mail addresses go to the desktop, never through a shell.
    const auto url = BrowserAddress(LinkBox(HyperlinkSeite::Internet)->currentText());
    // An empty box does not end here: BrowserAddress gives about:blank for it.
    if (!url) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QDesktopServices::openUrl(*url);
}

void HyperlinkDialog::OnChooseFile()
{
    // The program's open dialog, where the user last opened a file while that folder still
    // exists.
    const QString program = ProgramFolder::Path() + u'/';
    const QString last =
        Settings().String(Session::Current().UserName(), u"LastFilesDirOpen", program);
    LFileDialog dialog(true, PreviewKind::None, QFileInfo(last).isDir() ? last : program, {}, {},
                       {text::AllFiles}, this);
    dialog.setWindowTitle(text::HyperlinkFile);
    // A cancelled dialog gives an empty path, so the link entered before stays.
    const QString path = dialog.exec() == QDialog::Accepted ? dialog.SelectedPath() : QString();
    if (!path.isEmpty())
        LinkBox(HyperlinkSeite::Datei)->setEditText(path);
}

void HyperlinkDialog::OnShowFolder()
{
    // The folder of the path given, else the program folder, in the desktop's file manager.
    const QString path = LinkBox(HyperlinkSeite::Datei)->currentText().trimmed();
    const QFileInfo info(path);
    // A path that is not a folder gives the folder above it, even if the file does not exist:
    // "/a/b/c.pdf" shows "/a/b".
    const QString folder = path.isEmpty() ? ProgramFolder::Path()
                           : info.isDir() ? info.absoluteFilePath()
                                          : info.absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// Takes the page shown; what was entered on the others is dropped. An empty link, or one of blanks
// only, keeps the dialog open with the focus in its box.
void HyperlinkDialog::accept()
{
    PageBoxes& boxes = m_pages[size_t(m_page)];
    const QString link = boxes.link->currentText().trimmed();
    QString name = boxes.name->currentText().trimmed();
    if (link.isEmpty()) {
        ShowMessageById(text::HyperlinkMissing);
        boxes.link->setFocus();
        return;
    }
    // The link stands in for a missing name, and in the link-only mode for whatever the name box
    // holds.
    if (name.isEmpty() || m_mode == Mode::LinkOnly)
        name = link;
    // The histories are saved only after the test for an empty link, so a refused OK leaves them
    // untouched.
    if (m_mode == Mode::Full)
        boxes.name->SaveHistory(true);
    if (m_page != HyperlinkSeite::Verlauf)
        boxes.link->SaveHistory(true);
    m_link = FinishedLink(m_page, link);
    // The comparison uses the link before it was finished, so a name that merely repeats it takes
    // the finished form too: "info" alone on the mail page gives "mailto:info" as both link and
    // name. Hence m_link is set first.
    m_name = name == link ? m_link : name;
    LDialog::accept();
}
