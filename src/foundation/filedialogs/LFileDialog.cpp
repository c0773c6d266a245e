/*
 * Extends Qt's widget file dialog with a bar of places, a preview beside the file list, and its
 * own handling of typed patterns, missing folders and overwriting. It finds Qt's inner widgets by
 * object name and copes when one is absent. Selection, type and folder changes arrive as signals
 * and update m_currentFile, from which UpdatePreview loads the panes; PreviewArea then asks
 * DrawPreview to paint. The constructor order matters: panes are registered and both side areas
 * built before FitToColumns measures them, and showEvent later shrinks the bar if the room found
 * there is too small.
 */
#include "foundation/filedialogs/LFileDialog.h"

#include "foundation/DialogPlacement.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/controls/LPlaceButton.h"
#include "foundation/filedialogs/FileDialogLook.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "platform/ProgramFolder.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileDialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The widget the panes paint into; it asks its dialog for every painting.
class PreviewArea : public QWidget
{
public:
    PreviewArea(LFileDialog* dialog, QWidget* parent)
        : QWidget(parent)
        , m_dialog(dialog)
    {
        setObjectName(QStringLiteral("previewWindow"));
        setMinimumWidth(220);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    // The panes get the area less one pixel on each side, so the frame drawn last does not cover
    // their picture.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        m_dialog->DrawPreview(painter, inner);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        update();
    }

private:
    LFileDialog* m_dialog;
};

// The command of the first place; the others follow in the order of the bar.
constexpr int kFirstPlaceCommand = 4097;

// The numeric value of place is the button's id in the group, so the order of the table decides
// just the order shown. The caption is a reference and needs a text that lives as long as the
// table.
struct PlaceRow
{
    Place place;
    const Text& caption;
    const char* icon;
};

const PlaceRow Places[] = {
    {Place::Recent, text::PlaceRecent, "preferences-system-time"},
    {Place::Documents, text::PlaceDocuments, "folder-documents"},
    {Place::Desktop, text::PlaceDesktop, "user-desktop"},
    {Place::Favourites, text::PlaceFavourites, "folder-favorites"},
    {Place::StartFolder, text::PlaceStartFolder, "folder-open"},
};

// Qt may name a standard folder that does not exist; the home folder then stands in.
QString ExistingOrHome(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    return QFileInfo(path).isDir() ? path : QDir::homePath();
}

} // namespace

// The start folder is checked before anything uses it. The signals are connected after mode,
// filters and folder are set, so that this first setup does not run the handlers.
LFileDialog::LFileDialog(bool openMode, PreviewKind preview, const QString& startFolder,
                         const QString& defaultExtension, const QString& fileName,
                         const QStringList& nameFilters, QWidget* parent)
    : QFileDialog(parent)
    , m_openMode(openMode)
    , m_kind(preview)
    , m_startFolder(CheckStartFolder(startFolder))
{
    ApplyProgramLook(*this);
    setAcceptMode(openMode ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A save dialog's folder box names the folder the file goes into.
    if (!openMode)
        setLabelText(QFileDialog::LookIn, text::SaveInLabel);
    // Qt's German "Abbrechen" has no access key, unlike the program's own.
    if (auto* buttons = findChild<QDialogButtonBox*>())
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText(text::ButtonCancel);
    setFileMode(openMode ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!nameFilters.isEmpty())
        setNameFilters(nameFilters);
    setDefaultSuffix(defaultExtension);
    // The dialog opens in its start folder, not wherever the program was started from; a name
    // with a folder of its own may still lead elsewhere.
    setDirectory(m_startFolder);
    if (!fileName.isEmpty())
        selectFile(fileName);
    // Read after selectFile, since the name may have led to another folder. ForgetTypedFolder
    // looks up typed relative names from here.
    m_folder = directory().absolutePath();
    m_proposedName = QFileInfo(fileName).fileName();

    // The picture pane goes first: it is offered each file, and asked to draw, before the text
    // pane.
    if (m_kind == PreviewKind::Picture || m_kind == PreviewKind::PictureAndText)
        AddPreview(&m_picturePane);
    if (m_kind == PreviewKind::Text || m_kind == PreviewKind::PictureAndText)
        AddPreview(&m_textPane);

    BuildPlacesBar();
    BuildPreview();
    // Marks the button without going anywhere, as the folder is already set.
    SelectPlace(Place::StartFolder);

    connect(this, &QFileDialog::filterSelected, this, &LFileDialog::OnTypeChanged);
    connect(this, &QFileDialog::directoryEntered, this, &LFileDialog::OnFolderChanged);
    connect(this, &QFileDialog::currentChanged, this, &LFileDialog::OnSelectionChanged);
    if (QLineEdit* name = FileNameEdit())
        name->installEventFilter(this);
    // The model's signal also comes for folders set with setDirectory, not just for those the user
    // enters. ForgetTypedFolder runs here because it needs the old m_folder for its test before it
    // stores the new one.
    if (auto* files = findChild<QFileSystemModel*>())
        connect(files, &QFileSystemModel::rootPathChanged, this, [this](const QString& folder) {
            DropTypedPattern();
            CloseCompletionList();
            ForgetTypedFolder(folder);
        });
    FitToColumns();
}

LFileDialog::~LFileDialog() = default;

// A folder needs at least three characters, so "/a" falls back to the program folder while "/tmp"
// may pass. A doubled slash or backslash anywhere counts as a network path and is refused before
// the disk is asked.
QString LFileDialog::CheckStartFolder(const QString& folder)
{
    const bool network =
        folder.contains(QStringLiteral("\\\\")) || folder.contains(QStringLiteral("//"));
    if (folder.size() > 2 && !network && QFileInfo(folder).isDir())
        return folder;
    return ProgramFolder::Path() + u'/';
}

// The object name is the one Qt gives the field in its own widget dialog. The result is null if
// there is none, so callers must test it.
QLineEdit* LFileDialog::FileNameEdit() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Null until BuildPlacesBar has made the group, and for a place without a button.
QToolButton* LFileDialog::PlaceButton(Place place) const
{
    return m_places ? qobject_cast<QToolButton*>(m_places->button(int(place))) : nullptr;
}

// Puts the buttons in a scroll area and makes that the first pane of Qt's splitter, in place of
// Qt's sidebar. Without a splitter the area is hidden, but the buttons still exist for
// PlaceButton.
void LFileDialog::BuildPlacesBar()
{
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("placesBar"));
    bar->setAutoFillBackground(true);
    QPalette ground = bar->palette();
    ground.setColor(QPalette::Window, LPlaceButton::Ground(ground));
    bar->setPalette(ground);
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_places = new QButtonGroup(this);
    m_places->setExclusive(true);
    for (const PlaceRow& row : Places) {
        auto* button = new LPlaceButton(row.caption,
                                        QIcon::fromTheme(QString::fromLatin1(row.icon),
                                                         style()->standardIcon(QStyle::SP_DirIcon)),
                                        kFirstPlaceCommand + int(row.place), bar);
        // Short of room, the places give up the room around their captions before they scroll.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        button->setToolTip(row.place == Place::StartFolder ? QDir::toNativeSeparators(m_startFolder)
                                                           : QString());
        button->SetActive(true);
        // The id is the place itself: idClicked hands it back to GoToPlace, and PlaceButton looks
        // it up.
        m_places->addButton(button, int(row.place));
        layout->addWidget(button);
    }
    layout->addStretch();
    connect(m_places, &QButtonGroup::idClicked, this, [this](int id) { GoToPlace(Place(id)); });
    m_placesScroller = new QScrollArea(this);
    m_placesScroller->setObjectName(QStringLiteral("placesScroller"));
    m_placesScroller->setFrameShape(QFrame::NoFrame);
    m_placesScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_placesScroller->setWidgetResizable(true);
    m_placesScroller->setWidget(bar);
    // Measured after the buttons are in, as an empty bar would give too small a hint. showEvent
    // drops the minimum height to 0 when the room is short.
    m_placesScroller->setMinimumWidth(bar->sizeHint().width());
    m_placesScroller->setMinimumHeight(bar->sizeHint().height());
    // The bar keeps its buttons' width beside its scroll bar, whose track takes the bar's dark
    // ground and its thumb a lighter shade of it: in the light colour of a button the thumb would
    // pass for track, and the strip of track beside a long thumb for a thumb at the other end.
    QScrollBar* scroll = m_placesScroller->verticalScrollBar();
    // eventFilter widens the area while this scroll bar shows.
    scroll->installEventFilter(this);
    QPalette thumb = scroll->palette();
    const QColor dark = ground.color(QPalette::Window);
    thumb.setColor(QPalette::Button, dark.lighter(160));
    thumb.setColor(QPalette::ButtonText, Qt::white);
    thumb.setColor(QPalette::Light, dark);
    thumb.setColor(QPalette::Midlight, dark);
    scroll->setPalette(thumb);
    if (splitter) {
        if (QWidget* sidebar = findChild<QWidget*>(QStringLiteral("sidebar")))
            sidebar->hide();
        // FitToColumns relies on index 0: it sizes the panes just when the bar stands there.
        splitter->insertWidget(0, m_placesScroller);
        splitter->setCollapsible(0, false);
        splitter->setStretchFactor(0, 0);
        // BuildPreview has not run yet, so the last pane is still one of Qt's own; it takes the
        // width gained when the dialog grows.
        splitter->setStretchFactor(splitter->indexOf(splitter->widget(splitter->count() - 1)), 1);
    } else {
        m_placesScroller->hide();
    }
}

// Starts from a fixed size, widens it until the columns fit, then cuts it back to the screen. What
// is still lacking comes off the name column. If the splitter, the list or the bar is missing, the
// fixed size is used as it is.
void LFileDialog::FitToColumns()
{
    QSize size = m_kind == PreviewKind::None ? QSize(760, 460) : QSize(980, 500);
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* details = findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* bar = findChild<QWidget*>(QStringLiteral("placesBar"));
    if (splitter && details && bar && splitter->indexOf(m_placesScroller) == 0) {
        // The places bar at its own width, and the file list with every column whole beside
        // its scroll bar.
        const int barWidth = bar->sizeHint().width();
        int list = details->header()->length() + 2 * details->frameWidth() +
                   details->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, details) + 8;
        const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
        const int wanted =
            margins.left() + barWidth + splitter->handleWidth() + list + margins.right();
        size.setWidth(std::max(size.width(), wanted));
        // Within the screen, with room for the window's frame, and below the menu of the main
        // window it was opened from (also from a side bar low in that window, or from a dialog
        // such as the printer's): a shorter dialog scrolls its lists.
        if (const QScreen* shown = screen()) {
            const QRect area = shown->availableGeometry();
            QSize room = area.size() - QSize(16, 48);
            const QWidget* owner = MainWindowOf(parentWidget());
            // Without a visible main window the parent's own window sets the limit, and without
            // that the screen alone.
            if (!owner || !owner->isVisible())
                owner = parentWidget() ? parentWidget()->window() : nullptr;
            if (owner && owner->isVisible()) {
                const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
                // QRect::bottom() lies one pixel short of the edge, hence the + 1. With a screen
                // area 1080 high from 0, a TopBelow of 100 and a title bar of 24, the room is 1080
                // - 100 - 24 - 8 = 948, less than the 1032 the screen alone allows.
                room.setHeight(
                    std::min(room.height(), area.bottom() + 1 - TopBelow(*owner) - title - 8));
            }
            size = size.boundedTo(room);
            // Kept for showEvent, which compares it with the height the finished layout needs.
            m_roomHeight = room.height();
        }
        // On a small screen, or at a large scale, the names give up what the screen lacks.
        if (const int lacking = wanted - size.width(); lacking > 0) {
            QHeaderView& header = *details->header();
            const int names = header.sectionSize(0);
            // Names give up at most half their width: of 300, a lack of 80 leaves 220, while a
            // lack of 200 leaves 150 and the list scrolls sideways for the rest.
            header.resizeSection(0, std::max(names - lacking, names / 2));
            list -= names - header.sectionSize(0);
        }
        QList<int> sizes = splitter->sizes();
        for (int index = 0; index < splitter->count(); ++index) {
            // The bar gets its own width and the pane holding the list all the rest; other panes,
            // such as the hidden preview, keep the sizes the splitter reports.
            if (index == 0)
                sizes[index] = barWidth;
            else if (splitter->widget(index)->isAncestorOf(details))
                sizes[index] = std::max(list, size.width() - barWidth);
        }
        splitter->setSizes(sizes);
    }
    resize(size);
}

// Done before Qt's own handling, so the dialog appears at its final height. The minimum height of
// the places area doubles as the mark that this is still to do: once it is 0, later showings skip
// the block.
void LFileDialog::showEvent(QShowEvent* event)
{
    // Every place shows where the room allows; in a dialog with less room, the places scroll.
    if (m_roomHeight > 0 && m_placesScroller && m_placesScroller->minimumHeight() > 0 && layout()) {
        // Brings the layout up to date first; otherwise minimumSizeHint could answer from an older
        // state.
        layout()->activate();
        if (minimumSizeHint().height() > m_roomHeight) {
            m_placesScroller->setMinimumHeight(0);
            // The splitter learns its panes' new minimum only from its next layout request.
            if (auto* splitter = qobject_cast<QSplitter*>(m_placesScroller->parentWidget()))
                splitter->refresh();
            layout()->activate();
            // Never below what the layout needs, even if that is more than the room.
            resize(width(), std::max(m_roomHeight, minimumSizeHint().height()));
            // The chosen place stays in view, "Mein Ordner" at the foot of the bar too.
            QTimer::singleShot(0, this, [this] {
                if (QAbstractButton* chosen = m_places->checkedButton())
                    m_placesScroller->ensureWidgetVisible(chosen, 0, 0);
            });
        }
    }
    QFileDialog::showEvent(event);
}

// Adds the preview as the last splitter pane, hidden until the button is pressed. Without a
// splitter neither pane nor button is made, and ShowPreview then does nothing.
void LFileDialog::BuildPreview()
{
    if (m_kind == PreviewKind::None)
        return;
    auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
    if (!splitter)
        return;
    m_previewWindow = new PreviewArea(this, splitter);
    splitter->addWidget(m_previewWindow);
    splitter->setCollapsible(splitter->indexOf(m_previewWindow), false);
    m_previewWindow->hide();

    m_previewButton = new QToolButton(this);
    m_previewButton->setObjectName(QStringLiteral("previewButton"));
    m_previewButton->setText(text::Preview);
    m_previewButton->setToolTip(text::Preview);
    m_previewButton->setIcon(QIcon::fromTheme(QStringLiteral("view-preview")));
    m_previewButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_previewButton->setAutoRaise(true);
    m_previewButton->setCheckable(true);
    connect(m_previewButton, &QToolButton::toggled, this, &LFileDialog::ShowPreview);
    // The button goes into the row of that name if it is found, else into a new column of the top
    // grid row.
    if (auto* row = findChild<QHBoxLayout*>(QStringLiteral("hboxLayout")))
        row->addWidget(m_previewButton);
    else if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_previewButton, 0, grid->columnCount());
}

// Returns the position the pane got, or -1 if it was refused.
int LFileDialog::AddPreview(LFilePreview* pane)
{
    const int index = int(m_panes.size());
    return InsertPreview(pane, index) ? index : -1;
}

// The position sets the pane's rank in loading and drawing; it is clamped, so with two panes 7
// means 2 and -3 means 0. The list holds the bare pointer, so the pane must live as long as the
// dialog uses it.
bool LFileDialog::InsertPreview(LFilePreview* pane, int index)
{
    if (m_kind == PreviewKind::None || !pane)
        return false;
    index = std::clamp(index, 0, int(m_panes.size()));
    m_panes.insert(m_panes.begin() + index, pane);
    pane->SetOwner(this);
    if (m_previewWindow && m_previewWindow->isVisible())
        m_previewWindow->update();
    return true;
}

// Called by the button's toggled signal or directly. The panes hear OnCreateWnd before the area
// first appears and OnDestroyWnd before it disappears, each once per change thanks to
// m_previewCreated.
void LFileDialog::ShowPreview(bool on)
{
    if (!m_previewWindow)
        return;
    if (on && !m_previewCreated) {
        m_previewCreated = true;
        for (LFilePreview* pane : m_panes)
            pane->OnCreateWnd(m_previewWindow);
    }
    if (!on && m_previewCreated) {
        m_previewCreated = false;
        for (LFilePreview* pane : m_panes)
            pane->OnDestroyWnd(m_previewWindow);
    }
    m_previewWindow->setVisible(on);
    if (m_previewButton->isChecked() != on)
        m_previewButton->setChecked(on);
    // After a direct call, the setChecked above has already run this method again through toggled
    // and set m_previewShown. Comparing just now lets the outer call see no change, so the panes
    // get OnShow once.
    const bool changed = m_previewShown != on;
    m_previewShown = on;
    if (changed) {
        UpdatePreview();
        for (LFilePreview* pane : m_panes)
            pane->OnShow(on);
    }
}

// Does nothing while both the file, compared without case, and the shown state are those of the
// last run. A hidden preview passes the panes an empty path.
void LFileDialog::UpdatePreview()
{
    if (m_kind == PreviewKind::None)
        return;
    if (m_currentFile.compare(m_lastPreviewed, Qt::CaseInsensitive) == 0 &&
        m_previewShown == m_lastShown)
        return;
    const QString path = m_previewShown ? m_currentFile : QString();
    bool taken = false;
    // LoadFile stands before the "||" so that every pane is called, even after one has taken the
    // file. If the first returns true, the second gets LoadFile(path, true) and taken stays true
    // whatever it answers; the other way round, later panes would never hear of the new file.
    for (LFilePreview* pane : m_panes)
        taken = pane->LoadFile(path, taken) || taken;
    if (m_previewShown && m_previewWindow)
        m_previewWindow->update();
    m_lastPreviewed = m_currentFile;
    m_lastShown = m_previewShown;
}

// The first pane that reports it has drawn ends the search; if none does, the notice is painted.
void LFileDialog::DrawPreview(QPainter& painter, const QRect& rect)
{
    for (LFilePreview* pane : m_panes) {
        if (pane->Draw(painter, rect))
            return;
    }
    DrawNoPreview(painter, rect);
}

void LFileDialog::DrawNoPreview(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text::PreviewNotAvailable);
}

// Checking a button from code does not emit idClicked, so this never changes the folder.
void LFileDialog::SelectPlace(Place place)
{
    if (QToolButton* button = PlaceButton(place); button && !button->isChecked())
        button->setChecked(true);
}

// Recent and Favourites open a menu, and the folder changes when an entry is chosen there; the
// other places go to their folder at once.
void LFileDialog::GoToPlace(Place place)
{
    SelectPlace(place);
    switch (place) {
    case Place::Recent:
        ShowFolderMenu(PlaceButton(place), RecentFolders());
        break;
    case Place::Documents:
        GoTo(ExistingOrHome(QStandardPaths::DocumentsLocation));
        break;
    case Place::Desktop:
        GoTo(ExistingOrHome(QStandardPaths::DesktopLocation));
        break;
    case Place::Favourites:
        ShowFolderMenu(PlaceButton(place), FavouriteFolders());
        break;
    case Place::StartFolder:
        GoTo(m_startFolder);
        break;
    }
}

// exec blocks until the menu closes, so the menu can live on the stack. Without a button it opens
// at the mouse pointer.
void LFileDialog::ShowFolderMenu(QToolButton* button, const QStringList& folders)
{
    QMenu menu(this);
    for (const QString& folder : folders) {
        QAction* action = menu.addAction(style()->standardIcon(QStyle::SP_DirIcon),
                                         QDir::toNativeSeparators(folder));
        connect(action, &QAction::triggered, this, [this, folder] { GoTo(folder); });
    }
    if (folders.isEmpty())
        menu.addAction(text::PlaceNothingYet)->setEnabled(false);
    menu.exec(button ? button->mapToGlobal(QPoint(button->width(), 0)) : QCursor::pos());
}

// Walks Qt's history backwards, so the latest folder comes first, and stops at 15. cleanPath makes
// "/a/b/" and "/a/b" one entry, and folders gone since are left out.
QStringList LFileDialog::RecentFolders() const
{
    QStringList folders;
    const QStringList visited = history();
    for (auto it = visited.rbegin(); it != visited.rend(); ++it) {
        const QString folder = QDir::cleanPath(*it);
        if (!folders.contains(folder) && QFileInfo(folder).isDir())
            folders << folder;
        if (folders.size() == 15)
            break;
    }
    return folders;
}

QStringList LFileDialog::FavouriteFolders() const
{
    QStringList folders;
    // The empty test also drops sidebar entries that are local but name no folder.
    auto add = [&](const QString& folder) {
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && !folders.contains(clean) && QFileInfo(clean).isDir())
            folders << clean;
    };
    // The folders the desktop's file managers keep as bookmarks.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QFile bookmarks(config + QStringLiteral("/gtk-3.0/bookmarks"));
    if (bookmarks.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!bookmarks.atEnd()) {
            const QString line = QString::fromUtf8(bookmarks.readLine()).trimmed();
            const QUrl url(line.section(u' ', 0, 0));
            if (url.isLocalFile())
                add(url.toLocalFile());
        }
    }
    for (const QUrl& url : sidebarUrls()) {
        if (url.isLocalFile())
            add(url.toLocalFile());
    }
    return folders;
}

// The typed name is read first, because setDirectory can reach ForgetTypedFolder through the
// model's signal and have the name replaced. A save dialog gets it back at the end; an open dialog
// is left with the field OnFolderChanged emptied.
void LFileDialog::GoTo(const QString& folder)
{
    QLineEdit* name = FileNameEdit();
    const QString typed = name ? name->text() : QString();
    setDirectory(folder);
    // directoryEntered tells of folders the user enters, so after a change from code the handler
    // is called by hand.
    OnFolderChanged(folder);
    if (name && !m_openMode)
        name->setText(typed);
}

// An empty folder keeps the one the constructor set, while a vanished one leads to the program
// folder.
void LFileDialog::StartIn(const QString& rememberedFolder)
{
    const QString folder = filefilter::CheckRememberedFolder(rememberedFolder);
    if (!folder.isEmpty())
        setDirectory(folder);
}

// Of several rows with the type, the last is selected. A type without a row leaves the filter and
// the suffix as they are.
void LFileDialog::OfferTypes(const TypeList& types, int type)
{
    setNameFilters(types.filters);
    if (const int position = types.Position(type, true); position >= 0) {
        selectNameFilter(types.filters[position]);
        // Set here as well because filterSelected reports the user's choice, so OnTypeChanged does
        // not run for a filter selected from code.
        setDefaultSuffix(types.extensions[position]);
    }
}

// Found by the filter's text, so of two rows with the same text the first gives the type.
std::optional<int> LFileDialog::ChosenType(const TypeList& types) const
{
    const int chosen = types.PositionOf(selectedNameFilter());
    return chosen >= 0 ? std::optional(types.types[chosen]) : std::nullopt;
}

void LFileDialog::OnTypeChanged(const QString& filter)
{
    m_currentFile.clear();
    // The list now follows the new type's patterns, so DropTypedPattern has nothing to undo at the
    // next change of folder.
    m_typedPattern = false;
    if (QLineEdit* name = FileNameEdit()) {
        if (m_openMode)
            name->clear();
        else
            name->setText(filefilter::NameForType(name->text(), filter));
    }
    // A filter without a concrete extension, such as "(*)", keeps the suffix set before.
    if (!m_openMode) {
        if (const QString extension = filefilter::FirstConcreteExtension(filter);
            !extension.isEmpty())
            setDefaultSuffix(extension.mid(1));
    }
    if (m_previewShown)
        UpdatePreview();
}

// An open dialog forgets file and name, which belonged to the folder left; a save dialog keeps the
// name for the new folder.
void LFileDialog::OnFolderChanged(const QString&)
{
    if (m_openMode) {
        m_currentFile.clear();
        if (QLineEdit* name = FileNameEdit())
            name->clear();
    }
    if (m_previewShown)
        UpdatePreview();
}

// A selected folder empties m_currentFile but not m_proposedName, so the last file name is still
// there for ForgetTypedFolder.
void LFileDialog::OnSelectionChanged(const QString& path)
{
    m_currentFile = QFileInfo(path).isFile() ? path : QString();
    if (!m_currentFile.isEmpty())
        m_proposedName = QFileInfo(path).fileName();
    if (m_previewShown)
        UpdatePreview();
}

QString LFileDialog::TypedPattern() const
{
    const QLineEdit* name = FileNameEdit();
    const QString typed = name ? name->text().trimmed() : QString();
    return typed.contains(u'*') || typed.contains(u'?') ? typed : QString();
}

// Returns the folder the typed text needs and that does not exist, else empty. With /home/a shown,
// "neu/x.txt" gives /home/a/neu if that is missing; plain "x.txt" gives empty, as its folder is
// the one shown. Text with a quotation mark is left to Qt, which reads it as a list of names.
QString LFileDialog::MissingTypedFolder() const
{
    const QLineEdit* name = FileNameEdit();
    QString typed = name ? name->text().trimmed() : QString();
    if (typed.isEmpty() || typed.contains(u'"'))
        return {};
    if (typed == u'~' || typed.startsWith(QStringLiteral("~/")))
        typed = QDir::homePath() + typed.mid(1);
    // Noted before cleanPath drops the closing slash: "neu/" must report neu itself, not the
    // folder above it.
    const bool folderTyped = typed.endsWith(u'/') || typed.endsWith(u'\\');
    const QString path =
        QDir::cleanPath(directory().absoluteFilePath(QDir::fromNativeSeparators(typed)));
    if (QFileInfo::exists(path))
        return {};
    const QString folder = folderTyped ? path : QFileInfo(path).absolutePath();
    return QFileInfo(folder).isDir() ? QString() : folder;
}

// The checks run in order: a pattern just filters the list, a missing folder is named, then
// m_choiceCheck may refuse the file, and last comes the question about replacing. Each return
// keeps the dialog open.
void LFileDialog::accept()
{
    if (const QString pattern = TypedPattern(); !pattern.isEmpty()) {
        ShowMatching(pattern);
        return;
    }
    // Qt would look for the default extension in the folder typed, and name only that (".tvn"):
    // the folder the user typed is named, and that it does not exist.
    if (const QString folder = MissingTypedFolder(); !folder.isEmpty()) {
        ShowMessage({0,
                     FileProblemText(text::FolderMissing, QDir::toNativeSeparators(folder),
                                     {text::ChooseExistingFolder}),
                     Buttons::Ok, Icon::Warning});
        return;
    }
    const QString path = SelectedPath();
    const bool file = !path.isEmpty() && !QFileInfo(path).isDir();
    if (m_choiceCheck && file && !m_choiceCheck(path))
        return;
    const bool confirms = !testOption(QFileDialog::DontConfirmOverwrite);
    if (confirms && file && acceptMode() == QFileDialog::AcceptSave && QFileInfo::exists(path)) {
        // Asked in the program's words, with the whole path, as every other replace question;
        // not in Qt's, which names the bare file in its sentence and warns.
        if (!(m_asksItself && m_asksItself(path)) &&
            ShowMessage({0, text::ReplaceExistingFile.Str().arg(QDir::toNativeSeparators(path)),
                         Buttons::YesNo, Icon::Question, Answer::No}) != Answer::Yes)
            return;
        // The user has agreed, so Qt must not ask a second time.
        setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    QFileDialog::accept();
    // Qt's accept may return with the dialog still open, for instance after entering a folder, so
    // the option is put back for the next OK.
    setOption(QFileDialog::DontConfirmOverwrite, !confirms);
}

bool LFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (m_placesScroller && watched == m_placesScroller->verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // If the bar needs 120 and its scroll bar 15, the area is held at 135 while that shows and
        // goes back to 120 when it hides.
        const int bar = m_placesScroller->widget()->sizeHint().width();
        const int scroll = event->type() == QEvent::Show
                               ? m_placesScroller->verticalScrollBar()->sizeHint().width()
                               : 0;
        m_placesScroller->setMinimumWidth(bar + scroll);
    }
    if (watched == FileNameEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on a pattern is consumed here, so neither the field nor the OK button acts on it;
        // other keys go on to Qt.
        if (const QString pattern = TypedPattern();
            (key == Qt::Key_Return || key == Qt::Key_Enter) && !pattern.isEmpty()) {
            ShowMatching(pattern);
            return true;
        }
    }
    return QFileDialog::eventFilter(watched, event);
}

void LFileDialog::ShowMatching(const QString& typed)
{
    // "*.tvn;*.msk" or "*.tvn *.msk", each with or without the folder it lies in. A blank parts
    // patterns only between patterns: "Kunden 20*" is one name, as file names have blanks.
    const auto isPattern = [](const QString& part) {
        return part.contains(u'*') || part.contains(u'?');
    };
    QStringList parts;
    for (const QString& part :
         QString(typed).replace(u'\\', u'/').split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = part.split(u' ', Qt::SkipEmptyParts);
        if (words.size() > 1 && std::ranges::all_of(words, isPattern))
            parts << words;
        else if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    QString folder;
    QStringList patterns;
    for (const QString& part : parts) {
        const qsizetype slash = part.lastIndexOf(u'/');
        if (slash >= 0 && folder.isEmpty())
            folder = part.left(slash + 1);
        patterns << part.mid(slash + 1);
    }
    if (!folder.isEmpty()) {
        const QString target = QDir(directory()).absoluteFilePath(folder);
        // A folder that does not exist is passed over, and the patterns apply to the one shown.
        if (QFileInfo(target).isDir())
            GoTo(target);
    }
    // This must follow GoTo: the change of folder runs DropTypedPattern, which would put the
    // type's patterns back over these, and in an open dialog it also empties the name field filled
    // below.
    if (auto* files = findChild<QFileSystemModel*>())
        files->setNameFilters(patterns);
    m_typedPattern = true;
    if (QLineEdit* name = FileNameEdit())
        name->setText(patterns.join(u';'));
    m_currentFile.clear();
}

void LFileDialog::CloseCompletionList()
{
    // A folder typed and taken with Enter left Qt's completion list open, empty, over the type
    // box until Escape: the folder is taken, there is nothing left to complete.
    if (QLineEdit* name = FileNameEdit(); name && name->completer())
        name->completer()->popup()->hide();
}

void LFileDialog::ForgetTypedFolder(const QString& folder)
{
    // A folder's path typed as the name and taken with Enter led into that folder: a save
    // dialog offers the name again that it offered before, not the path.
    QLineEdit* name = FileNameEdit();
    // Without a name field typed stays empty, so the test below fails before name is used.
    const QString typed = name ? name->text().trimmed() : QString();
    if (!m_openMode && !typed.isEmpty() &&
        (typed.contains(u'/') || typed.contains(u'\\') ||
         QFileInfo(QDir(m_folder).filePath(typed)).isDir()))
        name->setText(m_proposedName);
    m_folder = QDir(folder).absolutePath();
}

// Acts just after ShowMatching has set a pattern, and clears the mark so that it does so once.
void LFileDialog::DropTypedPattern()
{
    if (!m_typedPattern)
        return;
    m_typedPattern = false;
    // Another folder shows the files of the type the type box names, not those of a pattern
    // that the emptied name field no longer shows.
    const QString type = selectedNameFilter();
    const qsizetype open = type.lastIndexOf(u'(');
    const qsizetype close = type.lastIndexOf(u')');
    QStringList patterns{QStringLiteral("*")};
    // "Vorlagen (*.tvn *.msk)" gives "*.tvn" and "*.msk"; a filter without brackets, or with
    // nothing between them, keeps "*" and shows every file.
    if (open >= 0 && close > open + 1)
        patterns = type.mid(open + 1, close - open - 1)
                       .split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts);
    if (auto* files = findChild<QFileSystemModel*>())
        files->setNameFilters(patterns);
}
