/*
 * Fills the page from two places and stores it back to the same two: three display flags belong to
 * the lookup record of the program settings, while the take-over file and its check box are kept
 * in the settings store in a section named after the session's user. Until Store runs, changes
 * stay in the boxes and in m_file. The exception is the folder of the file dialog, which
 * ChooseFile remembers at once, even if the sheet is then cancelled.
 */
#include "app/options/EinstellungenAuskunftAllgemein.h"

#include "foundation/filedialogs/FileDialogLook.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/Application.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

EinstellungenAuskunftAllgemein::EinstellungenAuskunftAllgemein(QWidget* parent)
    : EinstellungenSeite(parent)
    , m_phoneFormat(new QCheckBox(text::LookupPhoneFormat, this))
    , m_autoOpen(new QCheckBox(text::LookupAutoOpen, this))
    , m_showLines(new QCheckBox(text::LookupShowLines, this))
    , m_firstTaken(new QCheckBox(text::LookupFirstTaken, this))
    , m_path(new QLabel(this))
{
    const LookupDisplay& display = ProgramSettings::Current().lookup;
    m_phoneFormat->setChecked(display.blankInPhoneNumber != 0);
    m_autoOpen->setChecked(display.autoOpen != 0);
    m_showLines->setChecked(display.showLine != 0);
    const Settings settings;
    const QString user = Session::Current().UserName();
    // For a user without an entry the default of 1 ticks the box.
    m_firstTaken->setChecked(settings.Int(user, u"UebernahmeStart", 1) != 0);
    // A label otherwise guesses the format, and a path that looks like markup would be shown as
    // rich text.
    m_path->setTextFormat(Qt::PlainText);
    m_path->setMinimumWidth(300);
    SetTakeOverFile(settings.String(user, u"UebernahmeDatei"));

    m_path->setFrameShape(QFrame::StyledPanel);
    // The height is measured after the text and the frame are set, since both count in the size
    // hint.
    m_path->setMinimumHeight(m_path->sizeHint().height() + 8);
    auto* choose = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")),
                                   text::LookupChooseFileButton, this);
    choose->setToolTip(text::LookupChooseFile);
    connect(choose, &QPushButton::clicked, this, &EinstellungenAuskunftAllgemein::ChooseFile);
    auto* hint = new QLabel(text::LookupTakeOverHint, this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("QLabel { color: #000080; background: #FFFFDC; "
                                       "border: 1px solid #B0B0B0; padding: 4px; }"));

    auto* group = new QGroupBox(text::LookupTakeOverGroup, this);
    auto* file = new QHBoxLayout;
    file->addWidget(m_path, 1);
    file->addWidget(choose);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->addLayout(file);
    inGroup->addWidget(hint);
    inGroup->addWidget(m_firstTaken);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_phoneFormat);
    layout->addWidget(m_autoOpen);
    layout->addWidget(m_showLines);
    layout->addWidget(group);
    layout->addStretch();
}

void EinstellungenAuskunftAllgemein::SetTakeOverFile(const QString& path)
{
    // m_file keeps the path as it was given and is what Store writes. The label differs from it by
    // a leading blank and the platform's separators, so the path must not be read back from there.
    m_file = path;
    m_path->setText(u' ' + QDir::toNativeSeparators(path));
    m_path->setToolTip(QDir::toNativeSeparators(path));
}

void EinstellungenAuskunftAllgemein::ChooseFile()
{
    const QString program = ProgramFolder::Path() + u'/';
    const QString user = Session::Current().UserName();
    QString start = Settings().String(user, u"LastFilesDirOpen", program);
    // The remembered folder may have been deleted or its volume unmounted since; the dialog then
    // opens in the program folder, as it does for a user without an entry.
    if (!QFileInfo(start).isDir())
        start = program;
    QFileDialog dialog(this, text::OpenFileTitle, start,
                       text::TvnFiles.Str() + QStringLiteral(";;") + text::AllFiles.Str());
    ApplyProgramLook(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling and an empty selection both end as an empty path, which the next test turns away
    // together with anything that is not a file.
    const QString path =
        dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // Only a folder of a local disk is remembered for the next dialog.
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    // The type is compared by its beginning, so that variants count too: "nfs4" is caught by "nfs"
    // and "smb3" by "smb".
    const QByteArray kind = volume.fileSystemType();
    if (!kind.startsWith("nfs") && !kind.startsWith("cifs") && !kind.startsWith("smb"))
        Settings().SetValue(user, u"LastFilesDirOpen", filefilter::FolderToRemember(path));
    SetTakeOverFile(path);
}

void EinstellungenAuskunftAllgemein::Store()
{
    // The record is changed field by field because it also holds the lookup's colours, which the
    // colour page sets. That page's reset puts these three flags back as well, but if this page
    // was shown, its ticks are written over them here.
    LookupDisplay& display = ProgramSettings::Current().lookup;
    display.blankInPhoneNumber = m_phoneFormat->isChecked() ? 1 : 0;
    display.autoOpen = m_autoOpen->isChecked() ? 1 : 0;
    display.showLine = m_showLines->isChecked() ? 1 : 0;
    // The user's two entries go directly into the settings store, whereas the flags above only
    // change the program settings in memory.
    Settings settings;
    const QString user = Session::Current().UserName();
    settings.SetValue(user, u"UebernahmeStart", m_firstTaken->isChecked() ? 1 : 0);
    settings.SetValue(user, u"UebernahmeDatei", m_file);
}
