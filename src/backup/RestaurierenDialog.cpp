/*
 * Shows the contents of a backup archive and restores its files into a folder. The constructor
 * turns the archive's header into a file list, marks damaged entries and proposes a target folder,
 * which OnChooseFolder can replace. On OK, accept checks that folder, asks before files are
 * replaced, runs the copy with a progress display and sorts the outcome. A damaged file name found
 * during construction blocks the restore for the whole life of the dialog. The dialog also closes
 * after a cancelled or failed copy, so success is recorded separately from the dialog's result.
 */
#include "backup/RestaurierenDialog.h"

#include "addressfile/rebuild/ErsetzbareDatei.h"
#include "backup/ArchiveFileList.h"
#include "backup/SicherungDialog.h"
#include "backup/Wiederherstellung.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/filedialogs/LDirDialog.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/FileWork.h"
#include "shell/FileRights.h"
#include "shell/OpenHereMessage.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {} // namespace

// The sign is built once, at the first call, and shared by the list rows and the line below them.
// Its single drawing has 32 by 32 pixels: a 16 pixel sign on a screen at scale 2 uses all of them,
// at scale 1 it is scaled down to half.
QIcon RestaurierenDialog::DamageSign()
{
    // The theme draws the small sign of another kind than the larger ones, which a screen at
    // twice the scale would show: one drawing, scaled to each size, marks alike at every scale.
    static const QIcon sign(
        QIcon::fromTheme(QStringLiteral("dialog-warning")).pixmap(QSize(32, 32), 1.0));
    return sign;
}

namespace {

// The line under the list that names the files whose entries in it are damaged.
QWidget* DamageLine(const QStringList& names, bool nameDamaged, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* icon = new QLabel(line);
    const int size = line->style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon->setPixmap(
        RestaurierenDialog::DamageSign().pixmap(QSize(size, size), line->devicePixelRatioF()));
    // The words beside it may wrap onto several lines; the sign stays level with the first.
    icon->setAlignment(Qt::AlignTop);
    // The text grows in up to three parts: the names, the remark that a damaged name cannot be
    // restored, and the advice to use another backup. A list with only damaged dates skips the
    // middle part.
    QString said = text::ListShowsDamage.Str().arg(names.join(QStringLiteral(", ")));
    if (nameDamaged)
        said += u' ' + text::DamagedNameNotRestored.Str();
    auto* words = new QLabel(said + u' ' + text::UseAnotherBackup.Str(), line);
    words->setWordWrap(true);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(icon);
    row->addWidget(words, 1);
    return line;
}

// Cuts every slash or backslash at the end but keeps the last remaining character: "/data/a//"
// becomes "/data/a", while "/" stays the root instead of turning into an empty path.
QString WithoutTrailingSlash(QString folder)
{
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

} // namespace

RestaurierenDialog::RestaurierenDialog(const QString& archive, Sicherungskopf header,
                                       QWidget* parent)
    : LDialog(parent)
    , m_archive(archive)
    , m_header(std::move(header))
{
    setWindowTitle(text::RestoreDialogTitle);
    auto* files = NewArchiveFileList(this);
    std::uint64_t total = 0;
    // Damage that the list itself shows is told at once: the file's row is marked, and a line
    // under the list names it.
    QStringList damaged;
    // The index is needed besides the entry, because NameShowsDamage judges an entry by its place
    // in the header.
    for (std::size_t i = 0; i < m_header.files.size(); ++i) {
        const Sicherungskopf::Datei& file = m_header.files[i];
        const QString name = RestoredName(file.path);
        const int row = AddArchiveFile(*files, name, file.size, DateOfNumber(file.date));
        total += file.size;
        const bool nameDamaged = NameShowsDamage(m_header, i);
        if (!nameDamaged && !file.dateDamaged)
            continue;
        // One damaged name is enough, and later sound entries do not clear the flag. A damaged
        // date marks the row too but leaves the restore possible.
        m_nameDamaged = m_nameDamaged || nameDamaged;
        files->SetItemImage(row, DamageSign());
        damaged << QStringLiteral("„") + name + QStringLiteral("“");
    }
    QWidget* damage = damaged.isEmpty() ? nullptr : DamageLine(damaged, m_nameDamaged, this);
    // The folder the file was saved from, when it is one of this system; else the archive's.
    const QString saved = QDir::fromNativeSeparators(m_header.files.front().path);
    // The header must list at least one file, as the first one decides the proposal. "/home/a/x"
    // gives "/home/a" if that folder exists; a path such as "C:\a\x" does not begin with a slash,
    // so the archive's own folder is taken.
    const QString savedFolder = QFileInfo(saved).absolutePath();
    m_folder = saved.startsWith(u'/') && QFileInfo(savedFolder).isDir()
                   ? savedFolder
                   : QFileInfo(archive).absolutePath();

    m_folderLabel = new LEllipsisLabel(true, this);
    m_folderLabel->SetText(Padded(QDir::toNativeSeparators(m_folder)));
    auto* chooseFolder = new LFlatButton({}, this);
    chooseFolder->SetIcon(QStringLiteral("folder-open"));
    chooseFolder->SetTooltipText(text::SetRestoreFolder);
    chooseFolder->setIconSize(QSize(20, 20));
    m_folderLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_folderLabel->setMinimumHeight(26);
    connect(chooseFolder, &QToolButton::clicked, this, &RestaurierenDialog::OnChooseFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folderLabel, 1);
    folderRow->addWidget(chooseFolder);

    auto* form = new QFormLayout;
    // Its letter leads to the button that chooses another folder.
    auto* folderName = new QLabel(text::FolderLabel, this);
    folderName->setBuddy(chooseFolder);
    form->addRow(folderName, folderRow);
    form->addRow(text::LabelTotalSize.Str(),
                 new QLabel(Padded(FormatByteSize(double(total), true)), this));
    auto* entries = new QGroupBox(text::UserEntries, this);
    auto* entriesForm = new QFormLayout(entries);
    // These labels lead to no control, so the ampersand that would mark a shortcut letter is
    // removed.
    const auto plain = [](const Text& label) { return label.Str().remove(u'&'); };
    entriesForm->addRow(plain(text::LabelRecorder), new QLabel(Padded(m_header.recorder), this));
    // A date of 0 counts as none and leaves the field blank.
    entriesForm->addRow(
        plain(text::LabelDate),
        new QLabel(Padded(m_header.date ? LLocale::FormatDateNumber(m_header.date) : QString()),
                   this));
    auto* remark = new QLabel(Padded(m_header.remark), this);
    remark->setWordWrap(true);
    entriesForm->addRow(plain(text::LabelRemark), remark);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &RestaurierenDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RestaurierenDialog::reject);
    // A file whose name is unreadable could only be written under a wrong one.
    buttons->Ok()->setEnabled(!m_nameDamaged);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files, 1);
    if (damage)
        layout->addWidget(damage);
    layout->addLayout(form);
    layout->addWidget(entries);
    layout->addWidget(buttons);
    FitArchiveDialog(*this, *files);
}

void RestaurierenDialog::OnChooseFolder()
{
    LDirDialog dialog(false, m_folder, {}, this);
    if (dialog.exec() != QDialog::Accepted || dialog.GetFolderPath().isEmpty())
        return;
    // Folder and label change together: the next choice starts from m_folder, while accept reads
    // the label. Cancelling leaves both as they were.
    m_folder = WithoutTrailingSlash(dialog.GetFolderPath());
    m_folderLabel->SetText(Padded(QDir::toNativeSeparators(m_folder)));
}

void RestaurierenDialog::accept()
{
    // The disabled button does not cover a direct call of accept, so the condition is tested here
    // again.
    if (m_nameDamaged)
        return;
    // The label holds the padded text, so the padding has to go before the text can serve as a
    // path.
    const QString folder =
        WithoutTrailingSlash(QDir::fromNativeSeparators(m_folderLabel->Text().trimmed()));
    if (folder.isEmpty()) {
        ShowMessageById(text::NoRestoreFolder);
        return;
    }
    // An empty list means nothing would be replaced; the checks and the question below are then
    // passed over.
    const QStringList existing = ExistingVersion(m_header, folder);
    for (const QString& path : existing) {
        if (SicherungDialog::IsOpenInProgram(path)) {
            ShowOpenInOwnWindow(path, text::CloseOwnWindowToRestore);
            return;
        }
    }
    // Putting the backup over a file takes the rights to delete and change its records, and
    // nobody may be working in it; another folder may still be chosen. Both are known before
    // the question.
    if (!existing.isEmpty() && !MayReplaceFile())
        return;
    // The test for an empty target list must come before front(), which needs an entry.
    if (const QStringList targets = RestoreTargets(m_header, folder);
        !existing.isEmpty() && !targets.isEmpty() &&
        !NotOpenElsewhere(targets.front(), text::TargetFolderUnchanged,
                          text::RestoreWaitsForTheFile))
        return;
    if (!existing.isEmpty() && ShowMessageById(text::ReplaceExistingVersion, Buttons::YesNo,
                                               Icon::Question) != Answer::Yes)
        return;

    std::uint64_t total = 0;
    for (const Sicherungskopf::Datei& file : m_header.files)
        total += file.size;
    // Declared outside the block so that it outlives the progress display, which is gone before
    // any message appears.
    WiederherstellErgebnis result;
    {
        setEnabled(false);
        LongRun run({.kind = ProgressKind::Copy,
                     .title = text::RestoringTitle,
                     .label = text::RestoredSoFar,
                     .total = qint64(total),
                     .windowFrom = 0,
                     .parent = this});
        // The callback reports the bytes done against the total summed above and hands the answer
        // of Step back to the copying.
        result = Wiederherstellen({m_archive, m_header, folder,
                                   [&run](qint64 done) {
                                       run.SetCounter(FormatByteSize(double(done), false));
                                       return run.Step(done);
                                   },
                                   nullptr});
        setEnabled(true);
    }
    switch (result.ausgang) {
    case WiederherstellErgebnis::Ausgang::Wiederhergestellt:
        // A successful restore can still carry a message, which is then shown as a warning.
        if (!result.message.isEmpty())
            ShowMessageText(result.message, Buttons::Ok, Icon::Warning);
        m_succeeded = true;
        m_restoredPath = result.restoredPath;
        break;
    case WiederherstellErgebnis::Ausgang::Abgebrochen:
        ShowMessageText(result.message, Buttons::Ok, Icon::Information);
        break;
    case WiederherstellErgebnis::Ausgang::Abgelehnt:
        ShowMessageText(result.message, Buttons::Ok, result.icon);
        // A refusal keeps the dialog open, so another folder can be tried; the other outcomes
        // close it.
        return;
    case WiederherstellErgebnis::Ausgang::Fehler:
        ShowMessageText(result.message, Buttons::Ok, result.icon);
        break;
    }
    // The base class closes the dialog; m_succeeded, set only in the first case, tells whether
    // files were restored.
    LDialog::accept();
}
