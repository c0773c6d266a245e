/*
 * Gathers what a backup needs, checks it and hands it to Sichern as one SicherungsAuftrag. The
 * constructor builds the controls, lists the files and proposes an archive in the folder used
 * last; choosing another archive or a password changes only members until OK. The accept method
 * then checks the entries in turn, asks before replacing an archive, runs the backup under a
 * progress window and shows the text Sichern returns. A refused run leaves the dialog open with
 * its entries; the other outcomes store the folder and close it. The archive path is held both in
 * m_archive and in its label, and the two are set together.
 */
#include "backup/SicherungDialog.h"

#include "addressfile/AddressFileName.h"
#include "addressfile/passwords/LPasswordDialog.h"
#include "addresswindow/FensterDoc.h"
#include "backup/ArchiveFileList.h"
#include "backup/Sicherung.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/StorableText.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "foundation/controls/dates/DateLineEdit.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/filedialogs/LActionFileDialog.h"
#include "foundation/progress/LongRun.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/NewFile.h"
#include "shell/Documents.h"
#include "shell/Session.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where accept stores the folder of the last archive and the constructor looks it up.
const QString kSection = QStringLiteral("Backup");
const QString kFolderValue = QStringLiteral("BackupPfad");

// The question whether an archive of that name is replaced, with the archive's path on its own
// line between its two sentences.
QString ReplaceArchiveText(const QString& archive)
{
    // The text is cut after its first exclamation mark: "A! B" becomes "A!", the path and "B" on
    // three lines. Without such a mark indexOf gives -1, so end is 0 and the whole question
    // follows the path.
    const QString question = text::ReplaceArchive.Str();
    const qsizetype end = question.indexOf(u'!') + 1;
    return question.left(end) + u'\n' + QDir::toNativeSeparators(archive) + u'\n' +
           question.mid(end).trimmed();
}

} // namespace

SicherungDialog::SicherungDialog(FensterDoc& doc, QWidget* parent)
    : LDialog(parent)
    , m_doc(doc)
{
    setWindowTitle(text::BackupDialogTitle);
    m_files = NewArchiveFileList(this);
    m_folder = new LEllipsisLabel(true, this);
    m_total = new QLabel(this);
    m_archiveLabel = new LEllipsisLabel(true, this);
    auto* chooseArchive = new LFlatButton({}, this);
    // The button has no text, so the icon and the tooltip alone tell what it does.
    chooseArchive->SetIcon(QStringLiteral("document-save-as"));
    chooseArchive->SetTooltipText(text::CreateFile);
    chooseArchive->setIconSize(QSize(20, 20));
    m_archiveLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_archiveLabel->setMinimumHeight(26);
    connect(chooseArchive, &QToolButton::clicked, this, &SicherungDialog::OnChooseArchive);
    m_recorder = new QLineEdit(this);
    m_date = new DateLineEdit(QDate::currentDate(), this);
    m_remark = new QLineEdit(this);
    // Both texts go into the archive's header; the limit counts characters and holds while typing,
    // so accept has no length to check.
    for (QLineEdit* edit : {m_recorder, m_remark})
        edit->setMaxLength(60);

    auto* archiveRow = new QHBoxLayout;
    archiveRow->addWidget(m_archiveLabel, 1);
    archiveRow->addWidget(chooseArchive);
    auto* form = new QFormLayout;
    // The folder is only shown here: its label leads nowhere.
    form->addRow(text::FolderLabel.Str().remove(u'&'), m_folder);
    form->addRow(text::LabelTotalSize.Str(), m_total);
    // Its letter leads to the button that chooses another archive.
    auto* archiveName = new QLabel(text::ArchiveChoiceLabel, this);
    // A label's mnemonic works only through a buddy, and the form sets none by itself here because
    // the row's field is a layout, not a widget.
    archiveName->setBuddy(chooseArchive);
    form->addRow(archiveName, archiveRow);
    form->addRow(text::LabelRecorder.Str(), m_recorder);
    form->addRow(text::LabelDate.Str(), m_date);
    form->addRow(text::LabelRemark.Str(), m_remark);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    auto* password = new QPushButton(text::BackupPasswordButton, this);
    // Push buttons in a dialog are auto-default by default; without this, Enter could open the
    // password dialog instead of confirming.
    password->setAutoDefault(false);
    connect(password, &QPushButton::clicked, this, &SicherungDialog::OnPassword);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(password);
    buttonRow->addStretch();
    buttonRow->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SicherungDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SicherungDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_files, 1);
    layout->addLayout(form);
    layout->addLayout(buttonRow);

    FillFiles();
    FitArchiveDialog(*this, *m_files);
    const QString name = Session::Current().UserName();
    // A user name of "@" is not taken over; the field then starts empty and can be filled by hand.
    if (name != u"@")
        m_recorder->setText(name);
    const QString folder = Settings().String(kSection, kFolderValue, ProgramFolder::Path());
    // A remembered folder that is gone gives way to the program folder. Only the last extension is
    // replaced: a table "kunden.2024.dbf" is proposed as "kunden.2024.sav".
    m_archive =
        QDir(QFileInfo::exists(folder) ? folder : ProgramFolder::Path())
            .absoluteFilePath(QFileInfo(doc.Path()).completeBaseName() + QStringLiteral(".sav"));
    m_archiveLabel->SetText(Padded(QDir::toNativeSeparators(m_archive)));
}

void SicherungDialog::FillFiles()
{
    m_folder->SetText(Padded(QDir::toNativeSeparators(QFileInfo(m_doc.Path()).absolutePath())));
    std::uint64_t total = 0;
    // SicherungsDateien also chooses the files Sichern saves, so with the same two arguments the
    // list shows what a run started now would take. Missing and empty files are left out of both
    // the list and the total.
    for (const SicherungsDatei& file :
         SicherungsDateien(m_doc.Path(), m_doc.HasSecondaryAddresses())) {
        AddArchiveFile(*m_files, QFileInfo(file.path).fileName(), file.size, file.modified.date());
        total += file.size;
    }
    m_total->setText(Padded(FormatByteSize(double(total), true)));
}

// Handed to Sichern as isOpen, which asks it only when a file of the archive's name already
// exists. SameFile is used rather than a comparison of texts, since one file can be reached by
// differently written paths.
bool SicherungDialog::IsOpenInProgram(const QString& path)
{
    for (Document* document : Documents::All()) {
        if (paths::SameFile(document->Path(), path))
            return true;
        // Other kinds of document count with their own path only; the companions are looked for
        // just beside address files.
        if (document->Kind() != DocumentKind::Address)
            continue;
        // The secondary-address table is asked for whether or not the document uses it, so an
        // existing one beside an open address file is protected as well.
        for (const SicherungsDatei& file : SicherungsDateien(document->Path(), true))
            if (paths::SameFile(file.path, path))
                return true;
    }
    return false;
}

void SicherungDialog::OnChooseArchive()
{
    LActionFileDialog dialog(this, false, PreviewKind::None, QFileInfo(m_archive).absolutePath(),
                             text::CreateButton);
    dialog.setWindowTitle(text::BackupSaveAsTitle);
    dialog.setNameFilters({text::ArchiveFilter.Str(), text::AllFiles.Str()});
    dialog.setDefaultSuffix(QStringLiteral("sav"));
    // The dialog opens in the current archive's folder with its name filled in, so changing only
    // the folder takes no retyping.
    dialog.selectFile(QFileInfo(m_archive).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedPath().isEmpty())
        return;
    const QString path = dialog.SelectedPath();
    // A name that fails the check leaves the former archive, its label and the earlier
    // confirmation untouched.
    if (!CheckAddressFileName(path))
        return;
    m_archive = path;
    m_archiveLabel->SetText(Padded(QDir::toNativeSeparators(path)));
    // The file dialog has asked before choosing an existing file.
    m_overwriteConfirmed = QFileInfo::exists(path);
}

void SicherungDialog::OnPassword()
{
    // The dialog starts with the password set so far, and cancelling it keeps that one.
    LPasswordDialog dialog(this, m_password);
    if (dialog.exec() == QDialog::Accepted)
        m_password = dialog.Password();
}

void SicherungDialog::accept()
{
    // The label holds the path padded and with the system's separators; both are undone here
    // before the path is used.
    const QString archive = QDir::fromNativeSeparators(m_archiveLabel->Text().trimmed());
    if (archive.isEmpty()) {
        ShowMessageById(text::NoFileGiven);
        return;
    }
    // The first text that is refused gets the focus and ends the attempt, so the entries are
    // mended one at a time.
    for (QLineEdit* edit : {m_recorder, m_remark})
        if (RefuseUnstorable(edit->text())) {
            edit->setFocus();
            return;
        }
    // A date that is missing or is not one is refused and stays for mending; nothing is written.
    const QDate date = m_date->Date();
    if (!date.isValid()) {
        const QString typed = m_date->text().trimmed();
        // An empty field and a wrong entry get different messages; the second quotes what was
        // typed.
        ShowMessageText(typed.isEmpty() ? text::DateMissing.Str()
                                        : LString::Format(text::BadDate, typed),
                        Buttons::Ok, Icon::Warning);
        m_date->setFocus();
        return;
    }
    // The question names the archive on its own line, and Enter keeps it: replacing is the
    // answer that cannot be taken back, as in the file dialogs' own question.
    if (QFileInfo::exists(archive) && !m_overwriteConfirmed &&
        ShowMessage({text::ReplaceArchive.id, ReplaceArchiveText(archive), Buttons::YesNo,
                     Icon::Question, Answer::No}) != Answer::Yes)
        return;

    // A Yes to the question above is not kept in m_overwriteConfirmed: if the run is refused and
    // OK is pressed again, the question comes again.
    SicherungsAuftrag auftrag;
    auftrag.addressFile = m_doc.Path();
    auftrag.secondary = m_doc.HasSecondaryAddresses();
    auftrag.archive = archive;
    auftrag.password = m_password;
    auftrag.recorder = m_recorder->text();
    auftrag.date = date;
    auftrag.remark = m_remark->text();
    auftrag.isOpen = &SicherungDialog::IsOpenInProgram;
    SicherungsErgebnis result;
    {
        // The scale of the progress window, summed before Sichern locks the tables. Sichern lists
        // the files again under its locks, so its own total can differ if a file changed in
        // between.
        std::uint64_t total = 0;
        for (const SicherungsDatei& file :
             SicherungsDateien(auftrag.addressFile, auftrag.secondary))
            total += file.size;
        // The dialog takes no input during the run, so OK cannot start a second one and the
        // entries stay as they were handed over. It is enabled again before any message, as a
        // refusal returns to it.
        setEnabled(false);
        LongRun run({.kind = ProgressKind::Save,
                     .title = text::BackupProgressTitle,
                     .label = text::BackupProgressLabel,
                     .total = qint64(total),
                     .windowFrom = 0,
                     .parent = this});
        // Holds run by reference, so it may be called only inside this block; Sichern calls it
        // after each chunk and is done before run goes. A false from Step makes Sichern stop and
        // report Abgebrochen.
        auftrag.progress = [&run](qint64 done) {
            run.SetCounter(FormatByteSize(double(done), false));
            return run.Step(done);
        };
        result = Sichern(auftrag);
        setEnabled(true);
    }
    switch (result.ausgang) {
    case SicherungsErgebnis::Ausgang::Gesichert:
        ShowMessageText(result.message, Buttons::Ok, Icon::Information);
        break;
    case SicherungsErgebnis::Ausgang::Abgebrochen:
        ShowMessageText(result.message, Buttons::Ok, Icon::Information);
        break;
    case SicherungsErgebnis::Ausgang::Abgelehnt:
        ShowMessageText(result.message, Buttons::Ok, result.icon);
        // Returns without closing, so another archive can be chosen while the recorder, date,
        // remark and password stay.
        return;
    case SicherungsErgebnis::Ausgang::Fehler:
        ShowMessageText(result.message, Buttons::Ok, result.icon);
        break;
    }
    Settings settings;
    // Reached after a cancelled or failed run too, so the next backup starts in the folder chosen
    // here whatever came of this one.
    settings.SetValue(kSection, kFolderValue, QFileInfo(archive).absolutePath() + u'/');
    settings.Sync();
    LDialog::accept();
}
