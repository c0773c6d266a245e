#include "addressfile/rebuild/TableReplacement.h"

#include "addressfile/TableHelpers.h"
#include "dbase/Companion.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Rebuild.h"

#include <QFile>

namespace {

QString FromNative(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

TableReplacement::TableReplacement(QString target)
    : m_target(std::move(target))
{
    m_tableSuccessor = m_files.Add(NativePath(m_target));
}

TableReplacement::~TableReplacement()
{
    if (!m_committed && !m_builtMemo.isEmpty())
        QFile::remove(m_builtMemo);
}

void TableReplacement::TellNotBuiltAs(QString kept, QString otherFolder)
{
    m_notBuiltKept = std::move(kept);
    m_notBuiltAdvice = std::move(otherFolder);
}

std::unique_ptr<dbase::Table> TableReplacement::Create(std::vector<dbase::Field> fields,
                                                       dbase::FileSystem* fileSystem)
{
    // The engine names the memo file after the table; a leftover of an interrupted run would
    // stop the creation.
    m_builtMemo = FromNative(dbase::CompanionPath(m_tableSuccessor, "DBT"));
    QFile::remove(m_builtMemo);
    auto created = dbase::Table::Create(m_tableSuccessor, std::move(fields),
                                        {.exclusive = true, .fileSystem = fileSystem});
    if (!created) {
        // Too little room names the table being replaced, which stays as it was; a caller that
        // said what stays (a new file that never existed) has its words, and that is all said.
        if (created.GetError().kind == dbase::ErrorKind::DiskFull) {
            QString kept = text::AppendRefusedFileKept.Str();
            if (!m_notBuiltKept.isEmpty()) {
                m_toldNotBuilt = true;
                kept = m_notBuiltKept;
            }
            ShowMessage({text::FileCreateDiskFull.id, FileCreateNoRoomText(m_target, kept),
                         Buttons::Ok, Icon::Warning});
        } else if (!m_notBuiltKept.isEmpty()) {
            m_toldNotBuilt = true;
            ShowTableNotBuilt(m_target, FromNative(m_tableSuccessor), m_notBuiltKept,
                              m_notBuiltAdvice);
        } else {
            ShowMessageById(text::NewMaskBuildFailed, Buttons::Ok, Icon::Error);
        }
        QFile::remove(m_builtMemo);
        return nullptr;
    }
    if ((*created)->MemoPath().empty())
        m_builtMemo.clear();
    return std::move(*created);
}

QString TableReplacement::AlsoReplace(const QString& target)
{
    return FromNative(m_files.Add(NativePath(target)));
}

bool TableReplacement::Commit(std::unique_ptr<dbase::Table>& table)
{
    const bool closed = CloseTable(table);
    if (!closed) {
        QFile::remove(m_builtMemo);
        return false;
    }
    if (!m_builtMemo.isEmpty()) {
        const std::string memoTarget = dbase::CompanionPath(NativePath(m_target), "DBT");
        const QString successor = FromNative(m_files.Add(memoTarget));
        if (!QFile::rename(m_builtMemo, successor)) {
            QFile::remove(m_builtMemo);
            ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
            return false;
        }
    }
    // Without its index the old table still opens (the index is built then), so the index may
    // go before the tables change places.
    const QString index = FromNative(dbase::CompanionPath(NativePath(m_target), "MDX"));
    if (QFile::exists(index) && !QFile::remove(index)) {
        ShowMessageById(text::FileDeleteFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    m_committed = true; // the memo file now has its successor's name
    if (m_files.Commit()) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}
