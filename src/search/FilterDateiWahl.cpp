/*
 * Handles the disk side of filter files: choosing a path, writing the bytes and reading a filter
 * back. The write goes through QSaveFile, so the target is replaced only at the commit, and a
 * failed step ends in one message built from the reason and fitting advice. Reading checks the
 * content first and then the address file the filter was made for. The start folder of the dialog
 * lives in the settings of the current user.
 */
#include "search/FilterDateiWahl.h"

#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/DiskSpace.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Search.h"
#include "shell/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

bool WriteFilterFile(const QString& path, const QByteArray& bytes)
{
    // Noted up front, because the failure message may say that the old file was kept only if there
    // was one.
    const bool existed = QFileInfo(path).isFile();
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = SaveFileOpenReason(file);
    } else if (file.write(bytes) != bytes.size()) {
        // The reason is taken before cancelWriting(), whose own file calls could change errno.
        reason = SaveFileWriteReason(file, errno);
        file.cancelWriting();
    } else if (CommitSaveFile(file, &reason)) {
        return true;
    }
    // Closes the reason as a sentence: one without a mark gets a full stop, one ending in a full
    // stop or exclamation mark stays, and an empty one stays empty.
    if (!reason.isEmpty() && !reason.endsWith(u'.') && !reason.endsWith(u'!'))
        reason += u'.';
    const QString advice =
        AdviceFor(reason, {text::FilterSaveMakeRoom, text::FilterSaveInOtherFolder,
                           text::FilterSaveInExistingFolder, text::FilterSaveUnderOtherName});
    ShowMessage(
        {text::FileWriteFailed.id,
         FileProblemText(text::FileWriteFailed, QDir::toNativeSeparators(path),
                         {reason, existed ? text::FilterFileKept.Str() : QString(), advice}),
         Buttons::Ok, advice.isEmpty() ? Icon::Error : Icon::Warning});
    return false;
}

QString ChooseFilterFile(QWidget* parent, bool open, const Text& title)
{
    static const QString lastFolder = QStringLiteral("LastFilesDirFilter");
    const QString user = Session::Current().UserName();
    Settings settings;
    QString folder = settings.String(user, lastFolder);
    // A remembered folder may have been deleted or renamed since; the program folder then takes
    // its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = ProgramFolder::Path();
    LFileDialog dialog(open, PreviewKind::None, folder, QStringLiteral("flt"), {},
                       QStringList{filefilter::QtFilter(text::FilterFileType, u"*.flt"),
                                   filefilter::QtFilter(text::AllFiles, u"*.*")},
                       parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString path = dialog.SelectedPath();
    // After a choice on a network path the folder remembered earlier stays in force.
    if (!path.isEmpty() && !disk::IsNetworkPath(path))
        settings.SetValue(user, lastFolder,
                          QDir::toNativeSeparators(QFileInfo(path).absolutePath()) +
                              QDir::separator());
    return path;
}

std::optional<Filterdatei> ReadFilterFileFor(const QString& path, const QString& addressFile)
{
    QFile file(path);
    std::optional<Filterdatei> filter;
    if (file.open(QIODevice::ReadOnly))
        filter = Filterdatei::Parse(file.readAll());
    // A file that cannot be opened and one that cannot be parsed end in the same message.
    if (!filter) {
        ShowMessageById(text::NotAFilterFile, Buttons::Ok, Icon::Error);
        return std::nullopt;
    }
    // Parse has already put the stored name in upper case, so only the other side is converted.
    // The whole strings are compared, so callers must pass the address file in the same form that
    // Write was given.
    if (filter->adressdatei != MakeUpperGerman(addressFile)) {
        ShowMessageText(text::FilterFileOtherFile.Str() + u'\n' + filter->adressdatei, Buttons::Ok,
                        Icon::Error);
        return std::nullopt;
    }
    return filter;
}
