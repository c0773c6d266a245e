#include "foundation/filedialogs/FileDialogLook.h"

#include "foundation/LLocale.h"
#include "resources/texts/FileDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QMimeDatabase>
#include <QSplitter>
#include <QTreeView>

namespace {

// Qt's file list writes sizes and dates in the desktop's language; ours are German.
class GermanFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == 2) {
            // A type the desktop does not know (address files, masks, formats) is named by its
            // extension, as a file manager does, instead of "unknown".
            static const QString unknown =
                QMimeDatabase()
                    .mimeTypeForName(QStringLiteral("application/octet-stream"))
                    .comment();
            const QString type = files->type(source);
            const QString suffix = files->fileInfo(source).suffix();
            if (files->isDir(source) || type != unknown || suffix.isEmpty())
                return type;
            return text::FileOfType.Str().arg(suffix.toUpper());
        }
        if (index.column() == 1)
            return files->isDir(source) ? QString()
                                        : LLocale::German().formattedDataSize(files->size(source));
        const QDateTime changed = files->lastModified(source);
        return changed.isValid() ? LLocale::FormatDate(changed.date()) + u' ' +
                                       LLocale::FormatTime(changed.time())
                                 : QString();
    }
};

} // namespace

void ApplyProgramLook(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new GermanFileList(&dialog));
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
        const int widths[] = {230, 80, 120, 130};
        for (int column = 0; column < 4; ++column)
            details->header()->resizeSection(column, widths[column]);
    }
}
