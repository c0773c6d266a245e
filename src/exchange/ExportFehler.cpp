/*
 * Turns a failed export into one message: target, reason, advice and, where it holds, that the
 * older file was kept. ExportVorher records the files' state on construction and compares it with
 * the disk when the failure is told. ShowExportFailure shows the text at once or leaves it with
 * the innermost living ExportFehlerAufschub, found through g_waiting, until its Show() or
 * destructor.
 */
#include "exchange/ExportFehler.h"

#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/SaveFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

ExportVorher::Stand ExportVorher::Stand::Of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {path};
    return {path, true, info.size(), info.lastModified()};
}

ExportVorher::ExportVorher(const QStringList& files)
{
    for (const QString& file : files)
        m_files.push_back(Stand::Of(file));
}

bool ExportVorher::Unchanged() const
{
    // With no files recorded or no older target there is nothing to call kept; all_of alone would
    // be true for an empty list.
    if (m_files.empty() || !m_files.front().exists)
        return false;
    // A side file missing before and still missing compares equal; one that has appeared since
    // gives false. Size and time are compared, not contents.
    return std::all_of(m_files.begin(), m_files.end(),
                       [](const Stand& before) { return Stand::Of(before.path) == before; });
}

namespace {

ExportFehlerAufschub* g_waiting = nullptr;

void ShowFailure(const QString& text, bool warning)
{
    ShowMessage(
        {text::ExportFileFailed.id, text, Buttons::Ok, warning ? Icon::Warning : Icon::Error});
}

} // namespace

ExportFehlerAufschub::ExportFehlerAufschub()
    : m_outer(g_waiting)
{
    // Holders nest, so they must end in reverse order of their making.
    g_waiting = this;
}

ExportFehlerAufschub::~ExportFehlerAufschub()
{
    Show();
    g_waiting = m_outer;
}

void ExportFehlerAufschub::Show()
{
    if (m_text.isEmpty())
        return;
    // Emptied before the message opens, so a later Show() or the destructor does not repeat it.
    const QString shown = std::exchange(m_text, QString());
    ShowFailure(shown, m_warning);
}

void ShowExportFailure(const QString& target, const QString& reason, const ExportVorher& before)
{
    // What the user can mend has its advice; the assistant keeps every choice meanwhile.
    const QString advice =
        AdviceFor(reason, {text::ExportMakeRoom, text::ExportChooseOtherFolder,
                           text::ExportChooseExistingFolder, text::ExportChooseOtherName});
    const QString message = FileProblemText(
        text::ExportFileFailed, QDir::toNativeSeparators(target),
        {reason, before.Unchanged() ? text::ExportOldFileKept.Str() : QString(), advice});
    if (!g_waiting) {
        ShowFailure(message, !advice.isEmpty());
        return;
    }
    if (g_waiting->m_text.isEmpty()) {
        g_waiting->m_text = message;
        g_waiting->m_warning = !advice.isEmpty();
    }
}

QString ExportFailureReason(const QString& written, const dbase::Error& error)
{
    if (error.kind == dbase::ErrorKind::DiskFull)
        return text::NoRoomLeft.Str();
    if (written.isEmpty())
        return {};
    // A writer that removed its cut file leaves nothing to try a further write on: an empty
    // file of that name, made and removed again, tells the same.
    if (QFileInfo::exists(written))
        return WriteFailureReason(written);
    // WriteOnly empties an existing file, but the test above has already returned for one.
    QFile probe(written);
    if (!probe.open(QIODevice::WriteOnly))
        return WriteFailureReason(written);
    probe.close();
    const QString reason = WriteFailureReason(written);
    probe.remove();
    return reason;
}
