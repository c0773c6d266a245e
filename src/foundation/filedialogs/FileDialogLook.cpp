#include "foundation/filedialogs/FileDialogLook.h"

#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/dialogs/KeysBackToOwner.h"
#include "platform/DiskSpace.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileDialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::function<QString(const QString&, bool)>& ChangeCheck()
{
    static std::function<QString(const QString&, bool)> check;
    return check;
}

// True when the dialog may rename or delete the file. A refusal is shown once the list has
// finished with the name typed or the key: a message inside a rename would come while Qt closes
// its editor, whose keys then went to a widget no longer there.
bool MayChange(const QString& path, bool rename)
{
    if (!ChangeCheck())
        return true;
    const QString refusal = ChangeCheck()(path, rename);
    if (refusal.isEmpty())
        return true;
    QTimer::singleShot(0, qApp,
                       [refusal] { ShowMessageText(refusal, Buttons::Ok, Icon::Warning); });
    return false;
}

// "Description (*.a *.b)" without its patterns; empty for a filter without them.
QString FilterName(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(u'(');
    if (open <= 0 || !filter.endsWith(u')'))
        return {};
    return filter.left(open).trimmed();
}

// The program's own kinds of file by their extension (in lower case), each named as one file of
// it ("TVN-Maske", not the type list's "TVN-Masken"), or "MDX-Datei" where no dialog offers them:
// the desktop's guess from the extension would make an index a game cartridge.
const std::vector<std::pair<QString, QString>>& OwnTypes()
{
    static const std::vector<std::pair<QString, QString>> types = [] {
        std::vector<std::pair<QString, QString>> named;
        const std::pair<const char16_t*, const Text*> offered[] = {
            {u"tvn", &text::AddressFileType},    {u"msk", &text::MaskFileType},
            {u"tab", &text::TableFileType},      {u"lst", &text::ListFileType},
            {u"etk", &text::LabelFileType},      {u"krt", &text::CardFileType},
            {u"sav", &text::ArchiveFileType},    {u"flt", &text::FilterTemplateType},
            {u"brf", &text::LetterTemplateType},
        };
        for (const auto& [suffix, name] : offered)
            named.emplace_back(QString::fromUtf16(suffix), name->Str());
        // Memo, index, secondary addresses, keywords, documents, the program's own tables and
        // the mask's background tiles.
        for (const char* suffix : {"dbt", "mdx", "tvs", "stw", "dok", "dat", "hgr"})
            named.emplace_back(QString::fromLatin1(suffix),
                               text::FileOfType.Str().arg(QString::fromLatin1(suffix).toUpper()));
        return named;
    }();
    return types;
}

QString OwnType(const QString& suffix)
{
    const QString lower = suffix.toLower();
    for (const auto& [own, name] : OwnTypes()) {
        if (own == lower)
            return name;
    }
    return {};
}

// Icons and type names of the file list. Only a regular file on a local file system is looked
// into to tell its kind; any other (a device, a pipe, a file of /proc that waits for data, a
// file on a server) is named by its extension alone, so that no file can stall the list. A
// kind the desktop does not know is named by its extension, as a file manager does, instead of
// "unknown". Asked from the list's own thread too.
class FileKinds : public QFileIconProvider
{
public:
    QIcon icon(const QFileInfo& info) const override
    {
        // The desktop knows no letter of ours and would show it as unknown bytes.
        if (info.suffix().compare(u"brf", Qt::CaseInsensitive) == 0 && !info.isDir())
            return QIcon::fromTheme(QStringLiteral("x-office-document"));
        if (info.isDir())
            return QFileIconProvider::icon(info);
        // Qt's own provider gives every file the one plain page; the kind's theme icon, then its
        // group's (an image, a document), tells a picture from a text.
        const QMimeType kind = disk::HoldsReadableContent(info.absoluteFilePath())
                                   ? m_kinds.mimeTypeForFile(info)
                                   : ByName(info);
        return QIcon::fromTheme(kind.iconName(), QIcon::fromTheme(kind.genericIconName(),
                                                                  QFileIconProvider::icon(File)));
    }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        const QMimeType kind = disk::HoldsReadableContent(info.absoluteFilePath())
                                   ? m_kinds.mimeTypeForFile(info)
                                   : ByName(info);
        if (kind.isDefault() && !info.suffix().isEmpty())
            return text::FileOfType.Str().arg(info.suffix().toUpper());
        return kind.comment();
    }
    using QFileIconProvider::icon;

private:
    QMimeType ByName(const QFileInfo& info) const
    {
        // Devices, pipes and sockets by what the system says they are, the rest by the name.
        return m_kinds.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase m_kinds;
};

FileKinds& Kinds()
{
    static FileKinds kinds;
    return kinds;
}

} // namespace

QIcon FileKindIcon(const QFileInfo& info)
{
    return Kinds().icon(info);
}

QString FileKindName(const QFileInfo& info)
{
    if (!info.isDir())
        if (const QString own = OwnType(info.suffix()); !own.isEmpty())
            return own;
    return Kinds().type(info);
}

namespace {

// Qt's file list writes sizes and dates in the desktop's language; ours are German. Hidden
// files and folders (".config", ".local") are left out, as a file manager leaves them out, though
// Qt shows those its history or a start folder inside them led into: only the folder the dialog
// shows and the folders it lies in stay, so that a typed path to a hidden folder is shown. The
// rows keep the order the file system model sorts them in, folders first.
class GermanFileList : public QSortFilterProxyModel
{
public:
    explicit GermanFileList(QObject* parent)
        : QSortFilterProxyModel(parent)
    {
        setDynamicSortFilter(false);
    }

    void setSourceModel(QAbstractItemModel* source) override
    {
        if (sourceModel())
            disconnect(sourceModel(), nullptr, this, nullptr);
        QSortFilterProxyModel::setSourceModel(source);
        // Before the dialog looks up the new folder in this list.
        if (auto* files = qobject_cast<QFileSystemModel*>(source))
            connect(files, &QFileSystemModel::rootPathChanged, this,
                    [this] { invalidateRowsFilter(); });
    }

    void sort(int column, Qt::SortOrder order) override
    {
        if (sourceModel())
            sourceModel()->sort(column, order);
    }

    // A name typed into the list renames the file: the check may keep it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::EditRole && !MayChange(files->filePath(mapToSource(index)), true))
            return false;
        return QSortFilterProxyModel::setData(index, value, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QSortFilterProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == 2) {
            const QString type = files->type(source);
            const QString suffix = files->fileInfo(source).suffix();
            if (files->isDir(source) || suffix.isEmpty())
                return type;
            // A file is named as one file of its kind, as the desktop names it ("PDF-Dokument"),
            // not by the type list's name for all of them ("PDF-Dateien"). Our own files are no
            // other program's data, whatever the desktop guesses; a kind the desktop does not
            // know is named by the type the dialog offers for it.
            if (const QString own = OwnType(suffix); !own.isEmpty())
                return own;
            if (type == text::FileOfType.Str().arg(suffix.toUpper()))
                if (const QString offered = OfferedType(suffix); !offered.isEmpty())
                    return offered;
            return type;
        }
        if (index.column() == 1) {
            // As the program's other lists give sizes: "1,50 KB".
            if (files->isDir(source))
                return QString();
            const qint64 size = files->size(source);
            return size == 0 ? QStringLiteral("0 ") + text::Bytes.Str()
                             : FormatByteSize(double(size), false);
        }
        const QDateTime changed = files->lastModified(source);
        return changed.isValid() ? LLocale::FormatDate(changed.date()) + u' ' +
                                       LLocale::FormatTime(changed.time())
                                 : QString();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QModelIndex entry = files->index(row, 0, parent);
        if (!files->fileName(entry).startsWith(u'.'))
            return true;
        const QString path = files->filePath(entry);
        const QString shown = files->rootPath();
        return shown == path || shown.startsWith(path.endsWith(u'/') ? path : path + u'/');
    }

private:
    // The name of the dialog's type whose patterns hold exactly this extension, without its
    // patterns; empty when none does.
    QString OfferedType(const QString& suffix) const
    {
        const auto* dialog = qobject_cast<const QFileDialog*>(QObject::parent());
        if (!dialog)
            return {};
        const QString pattern = QStringLiteral("*.") + suffix.toLower();
        for (const QString& filter : dialog->nameFilters()) {
            const QString name = FilterName(filter);
            if (name.isEmpty())
                continue;
            const QStringList patterns = filter.mid(filter.lastIndexOf(u'(') + 1)
                                             .chopped(1)
                                             .toLower()
                                             .split(u' ', Qt::SkipEmptyParts);
            if (patterns.contains(pattern) && !patterns.contains(QStringLiteral("*.*")) &&
                !patterns.contains(QStringLiteral("*")))
                return name;
        }
        return {};
    }
};

std::function<const Text*()>& ChangeRight()
{
    static std::function<const Text*()> refusal;
    return refusal;
}

// Shown once the list has finished with the key or the drop, as MayChange shows its refusal.
void ShowRefusal(const Text& refusal)
{
    QTimer::singleShot(0, qApp, [&refusal] { ShowMessageById(refusal); });
}

// The list's pop-up's "Löschen" and the Delete key (a shortcut of each view) delete the files
// selected in the list, as Qt's own delete does: the check comes first and may keep the file, and
// the program's own question, as Datei > Löschen asks it, comes in place of Qt's. Shift+Delete
// deletes too, as it deletes records. A dialog that only chooses, since the user may not change
// files, does nothing on these keys, on F2 (rename) or on a file dropped on a folder (move): each
// of them says why instead.
class CheckedDelete : public QObject
{
public:
    CheckedDelete(QFileDialog& dialog, const Text* refusal)
        : QObject(&dialog)
        , m_dialog(dialog)
        , m_refusal(refusal)
    {
        for (QShortcut* key : dialog.findChildren<QShortcut*>())
            if (key->key() == QKeySequence(QKeySequence::Delete) &&
                qobject_cast<QAbstractItemView*>(key->parent())) {
                key->setKeys(
                    {QKeySequence(QKeySequence::Delete), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
                key->installEventFilter(this);
                m_keys.push_back(key);
            }
        if (m_refusal) {
            for (const char* name : {"treeView", "listView"})
                if (auto* view =
                        m_dialog.findChild<QAbstractItemView*>(QString::fromLatin1(name))) {
                    view->installEventFilter(this);
                    view->viewport()->installEventFilter(this);
                }
        }
        auto* remove = dialog.findChild<QAction*>(QStringLiteral("qt_delete_action"));
        if (!remove || m_keys.empty())
            return;
        // The pop-up's entry goes the way of the key, through the check: what Qt connected it
        // to in the dialog is let go.
        QObject::disconnect(remove, nullptr, &dialog, nullptr);
        connect(remove, &QAction::triggered, this, [this] {
            if (MayDeleteCurrent())
                DeleteSelected();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut && qobject_cast<QShortcut*>(watched)) {
            if (MayDeleteCurrent())
                DeleteSelected();
            return true;
        }
        if (!m_refusal)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            // The views' own key for renaming the current file.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 &&
                qobject_cast<QAbstractItemView*>(watched)) {
                ShowRefusal(*m_refusal);
                return true;
            }
            return false;
        case QEvent::DragEnter:
            // The list itself takes only its own files; the drop is refused in words below.
            if (auto* enter = static_cast<QDragEnterEvent*>(event);
                enter->mimeData() && enter->mimeData()->hasUrls())
                enter->acceptProposedAction();
            return false;
        case QEvent::DragMove: {
            // Taken, so that the drop comes and can be refused in words.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!DropsOnFolder(watched, *drag))
                return false;
            drag->setDropAction(Qt::MoveAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!DropsOnFolder(watched, *drop))
                return false;
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            ShowRefusal(*m_refusal);
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Files dropped on a folder of the list, or beside its rows into the folder shown, that the
    // list would move or copy there; not those dropped where they already are.
    bool DropsOnFolder(QObject* viewport, const QDropEvent& drop) const
    {
        auto* view = qobject_cast<QAbstractItemView*>(viewport->parent());
        if (!view || view->viewport() != viewport || !drop.mimeData() ||
            !drop.mimeData()->hasUrls())
            return false;
        const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(view->model());
        const auto* files =
            proxy ? qobject_cast<const QFileSystemModel*>(proxy->sourceModel()) : nullptr;
        if (!files)
            return false;
        const QModelIndex at = proxy->mapToSource(view->indexAt(drop.position().toPoint()));
        if (at.isValid() && !files->isDir(at))
            return false;
        const QString folder =
            QDir::cleanPath(at.isValid() ? files->filePath(at) : files->rootPath());
        for (const QUrl& url : drop.mimeData()->urls()) {
            const QString path = QDir::cleanPath(url.toLocalFile());
            if (url.isLocalFile() && path != folder && QFileInfo(path).absolutePath() != folder)
                return true;
        }
        return false;
    }

    // The files selected in the list, the last first, each after the question naming it; an
    // empty folder goes as well. The dialog's list shows the change as the file system tells it.
    void DeleteSelected()
    {
        auto* list = m_dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        const auto* proxy =
            list ? qobject_cast<const QSortFilterProxyModel*>(list->model()) : nullptr;
        auto* files = proxy ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
        if (!files || files->isReadOnly() || !list->selectionModel())
            return;
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
            if (*it == list->rootIndex())
                continue;
            const QPersistentModelIndex index = proxy->mapToSource(it->sibling(it->row(), 0));
            if (!index.isValid())
                continue;
            const QString path = files->filePath(index);
            if (!MayChange(path, false))
                return;
            if (ShowMessage(
                    {.id = text::ReallyDeleteFile.id,
                     .text = text::ReallyDeleteFile.Str() + u'\n' + QDir::toNativeSeparators(path),
                     .buttons = Buttons::OkCancel,
                     .icon = Icon::Question,
                     .preferred = Answer::Cancel}) != Answer::Ok)
                return;
            // The list may have dropped the file while the question was open.
            if (!index.isValid())
                return;
            const bool folder = files->isDir(index) && !files->fileInfo(index).isSymLink();
            if (!(folder ? files->rmdir(index) : files->remove(index))) {
                ShowMessageText(text::DeleteFailed.Str() + u'\n' + QDir::toNativeSeparators(path),
                                Buttons::Ok, Icon::Error);
                return;
            }
        }
    }

    // The file deleted is the current one of the list shown.
    bool MayDeleteCurrent() const
    {
        if (m_refusal) {
            // The missing right comes before anything the file itself would stop.
            ShowRefusal(*m_refusal);
            return false;
        }
        for (const char* name : {"treeView", "listView"}) {
            auto* view = m_dialog.findChild<QAbstractItemView*>(QString::fromLatin1(name));
            if (!view || !view->isVisible())
                continue;
            const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(view->model());
            const auto* files =
                proxy ? qobject_cast<const QFileSystemModel*>(proxy->sourceModel()) : nullptr;
            if (!files || !view->currentIndex().isValid())
                return true;
            return MayChange(files->filePath(proxy->mapToSource(view->currentIndex())), false);
        }
        return true;
    }

    QFileDialog& m_dialog;
    const Text* m_refusal;
    std::vector<QShortcut*> m_keys;
};

} // namespace

void SetFileDialogsChangeRight(std::function<const Text*()> refusal)
{
    ChangeRight() = std::move(refusal);
}

void SetFileDialogsChangeCheck(std::function<QString(const QString& path, bool rename)> check)
{
    ChangeCheck() = std::move(check);
}

void ApplyProgramLook(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    new KeysBackToOwner(dialog);
    // The list's pop-up and Delete key would otherwise remove or rename any file it shows.
    const Text* refusal = ChangeRight() ? ChangeRight()() : nullptr;
    dialog.setOption(QFileDialog::ReadOnly, refusal != nullptr);
    dialog.setIconProvider(&Kinds());
    dialog.setProxyModel(new GermanFileList(&dialog));
    new CheckedDelete(dialog, refusal);
    dialog.setLabelText(QFileDialog::LookIn, text::LookInLabel);
    dialog.setLabelText(QFileDialog::FileName, text::FileNameLabel);
    dialog.setLabelText(QFileDialog::FileType, text::FileTypeLabel);
    // Qt leaves the type label without its field, so its mnemonic would show as "&".
    auto* typeLabel = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        typeLabel && types)
        typeLabel->setBuddy(types);
    // The places beside the list get room for their names.
    if (auto* split = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
        split && split->count() == 2)
        split->setSizes({dialog.fontMetrics().averageCharWidth() * 18, 10000});
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Wide enough for a German size and date, and for the headers, in a larger font too.
        const QFontMetrics metrics(details->font());
        QAbstractItemModel* files = details->model();
        auto room = [&](int column, const QString& sample) {
            const QString title =
                files ? files->headerData(column, Qt::Horizontal).toString() : QString();
            return std::max(metrics.horizontalAdvance(sample), metrics.horizontalAdvance(title)) +
                   metrics.averageCharWidth() * 4;
        };
        // The type column holds the longest name of the program's own kinds.
        QString longestType;
        for (const auto& own : OwnTypes()) {
            if (metrics.horizontalAdvance(own.second) > metrics.horizontalAdvance(longestType))
                longestType = own.second;
        }
        const int widths[] = {230, std::max(80, room(1, QStringLiteral("1.023,99 KB"))),
                              std::max(120, room(2, longestType)),
                              std::max(130, room(3, QStringLiteral("00.00.0000 00:00")))};
        // Every column shows, whatever Qt kept of the last dialog's columns (a folder chooser's
        // missing size) in its own settings.
        for (int column = 0; column < 4; ++column) {
            details->setColumnHidden(column, false);
            details->header()->resizeSection(column, widths[column]);
        }
    }
}
