#include "wordprocessing/formats/DiskVersion.h"

#include "foundation/Messages.h"
#include "platform/FileStamp.h"
#include "platform/Paths.h"
#include "resources/texts/WordProcessor.h"

#include <QFileInfo>

void DiskVersion::Remember(const QString& path)
{
    m_path = QFileInfo(path).absoluteFilePath();
    m_stamp = FileStamp(m_path);
}

void DiskVersion::Forget()
{
    m_path.clear();
    m_stamp.clear();
}

bool DiskVersion::ChangedSince(const QString& path) const
{
    // A new name is not the remembered file because neither is there: saved as under another
    // name, the window asks nothing of the old file, which another deleted or renamed.
    return !m_path.isEmpty() && paths::SameFileOrPath(path, m_path) && FileStamp(m_path) != m_stamp;
}

bool DiskVersion::MaySaveOver(const QString& path, bool named) const
{
    if (!ChangedSince(path))
        return true;
    const QByteArray now = FileStamp(m_path);
    // A file that was not there when remembered and is there now was written by another too.
    const Text& question =
        now.isEmpty() ? text::DocumentGoneElsewhere : text::DocumentChangedElsewhere;
    const Text& otherwise = named ? text::KeepByOtherName : text::KeepBySaveAs;
    return ShowMessageText(question.Str().arg(QFileInfo(m_path).fileName(), otherwise.Str()),
                           Buttons::YesNoCancel, Icon::Warning, Answer::Cancel) == Answer::Yes;
}
