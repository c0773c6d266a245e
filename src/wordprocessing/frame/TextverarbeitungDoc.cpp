#include "wordprocessing/frame/TextverarbeitungDoc.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/MemoAenderung.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/BusyRefusal.h"
#include "foundation/controls/StorableText.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Documents.h"
#include "resources/texts/Letters.h"
#include "resources/texts/WordProcessor.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "wordprocessing/document/TextFormate.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/formats/RtfReader.h"
#include "wordprocessing/formats/VorlagenRecht.h"
#include "wordprocessing/frame/TextInhalt.h"
#include "wordprocessing/frame/TextverarbeitungBefehle.h"
#include "wordprocessing/frame/TextverarbeitungRahmen.h"
#include "wordprocessing/merge/Einzelbrief.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTimer>

#include <functional>

namespace {

using command::kRecentTexts;

constexpr int kDialogFormats[] = {textformat::Vorlage, textformat::Word, textformat::Rtf,
                                  textformat::Html,    textformat::Text, textformat::UnicodeText};
const QString kRecentSection = QStringLiteral("LastTextFiles\\");
// The longest path the document list of a record keeps.
constexpr int kPathLength = 254;

// The text file dialog: the file and the format chosen; an empty path after Cancel.
struct Wahl
{
    QString path;
    int format = textformat::Vorlage;
};

// `mayTake` refuses a chosen file with its message while the dialog is open, before the dialog
// asks whether an existing file is replaced; `proposal` is the file the dialog offers; for a file
// that `asksItself` names, the save asks its own question in place of the dialog's.
Wahl AskForFile(QWidget* parent, bool save, int format, bool templatesOnly, const QString& start,
                std::function<bool(const QString&)> mayTake = {}, const QString& proposal = {},
                std::function<bool(const QString&)> asksItself = {})
{
    LTextFileDialog dialog(parent, !save, format, false, templatesOnly);
    if (save) {
        PrepareSaveDialog(dialog, std::move(mayTake), proposal);
        dialog.SetOwnReplaceQuestion(std::move(asksItself));
    }
    // The folder the dialog remembers comes first; without one, the text's own.
    if (!start.isEmpty())
        dialog.setDirectory(start);
    if (!dialog.DoModal() || dialog.SelectedPath().isEmpty())
        return {};
    Wahl wahl{dialog.SelectedPath(), dialog.DocumentType()};
    if (save && QFileInfo(wahl.path).suffix().isEmpty()) {
        // The type's extension is what the file misses.
        const auto* const at =
            std::find(std::begin(kDialogFormats), std::end(kDialogFormats), wahl.format);
        static const char* const suffixes[] = {"brf", "doc", "rtf", "htm", "txt", "txt"};
        const auto index = at == std::end(kDialogFormats) ? 0 : at - std::begin(kDialogFormats);
        wahl.path += u'.' + QString::fromLatin1(suffixes[index]);
    }
    return wahl;
}

bool SamePath(const QString& a, const QString& b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(),
                                                                   Qt::CaseInsensitive) == 0;
}

} // namespace

TextverarbeitungDoc* TextverarbeitungDoc::OpenInWindow(const QString& path, Modus modus,
                                                       FensterDoc* adressen)
{
    if (!path.isEmpty() && modus != Modus::Neu) {
        for (Document* open : Documents::OfKind(DocumentKind::WordProcessor)) {
            if (SamePath(open->Path(), path)) {
                ShowMessageById(text::FileAlreadyOpen, Buttons::Ok, Icon::Information);
                CMainFrame::Instance()->Activate(*open);
                return nullptr;
            }
        }
    }
    auto* document = new TextverarbeitungDoc(modus, adressen);
    if (adressen)
        document->m_picker = feldauswahl::Eintraege(adressen->Mask());
    if (!path.isEmpty() && modus != Modus::Neu) {
        if (!document->LoadFile(path)) {
            delete document;
            return nullptr;
        }
        if (modus == Modus::Brief)
            document->m_templatePath = QFileInfo(path).absoluteFilePath();
        else
            document->m_path = QFileInfo(path).absoluteFilePath();
    }
    document->m_frame = new TextverarbeitungRahmen(*document);
    ConnectEditor(*document, document->m_frame->Editor());
    document->UpdateTitle();
    Documents::Add(document);
    CMainFrame::Instance()->AddWindow(*document);
    // The status bar tells page, line and column whenever the window comes to the front.
    if (auto* window = qobject_cast<QMdiSubWindow*>(document->m_frame->parentWidget()))
        connect(window, &QMdiSubWindow::windowStateChanged, document,
                [document](Qt::WindowStates, Qt::WindowStates now) {
                    if (now & Qt::WindowActive)
                        QTimer::singleShot(0, document, &TextverarbeitungDoc::ShowStatusTexts);
                });
    QTimer::singleShot(0, document, &TextverarbeitungDoc::ShowStatusTexts);
    document->m_frame->Editor().setFocus();
    return document;
}

TextverarbeitungDoc::TextverarbeitungDoc(Modus modus, FensterDoc* adressen)
    : m_adressen(adressen)
    , m_modus(modus)
{
    InstallFileCommands();
    InstallTextCommands(*this);
    connect(&m_text, &TextDokument::ModifiedChanged, this, &TextverarbeitungDoc::UpdateTitle);
}

TextverarbeitungDoc::~TextverarbeitungDoc()
{
    Documents::Remove(this);
}

DocumentKind TextverarbeitungDoc::Kind() const
{
    return m_modus == Modus::Brief ? DocumentKind::Letter : DocumentKind::WordProcessor;
}

QWidget* TextverarbeitungDoc::Window()
{
    return m_frame;
}

QString TextverarbeitungDoc::Title() const
{
    // A letter emptied by "Neu" has no template left and is named as a new template is; it keeps
    // the letter's commands.
    return m_modus == Modus::Brief && !m_templatePath.isEmpty()
               ? text::LetterTitle.Str() + QFileInfo(m_templatePath).completeBaseName()
               : text::TemplateTitle.Str() + (m_path.isEmpty() ? text::Untitled.Str() : m_path);
}

void TextverarbeitungDoc::UpdateTitle()
{
    if (!m_frame)
        return;
    // The window shows a change that is not saved yet, as editors do.
    m_frame->setWindowTitle(Title() + QStringLiteral("[*]"));
    m_frame->setWindowModified(m_text.IsModified());
}

void TextverarbeitungDoc::ReportSaveFailure(const QString& path, const QString& fehler)
{
    // As every other save names its failure: what failed, the file, then why as a sentence, that
    // a file of that name is as it was (a save replaces it only once the new one is complete),
    // and what to do.
    QString reason = fehler.isEmpty() ? text::UnknownFileType.Str() : fehler;
    if (!reason.endsWith(u'.') && !reason.endsWith(u'!'))
        reason += u'.';
    const QString advice =
        AdviceFor(reason, {text::SaveMakeRoom, text::SaveInOtherFolder, text::SaveInExistingFolder,
                           text::SaveUnderOtherName});
    const QString kept = QFileInfo(path).isFile() ? text::SaveOldFileKept.Str() : QString();
    ShowMessage(
        {text::SaveFailed.id,
         FileProblemText(text::SaveFailed, QDir::toNativeSeparators(path), {reason, kept, advice}),
         Buttons::Ok, advice.isEmpty() ? Icon::Error : Icon::Warning});
}

void TextverarbeitungDoc::ReportLoadFailure(const QString& path, const QString& fehler)
{
    ShowMessageText(DocumentFiles::NotLoadedMessage(path, fehler), Buttons::Ok, Icon::Error);
}

bool TextverarbeitungDoc::LoadFile(const QString& path)
{
    QString fehler;
    if (!m_text.Load(path, fehler)) {
        ReportLoadFailure(path, fehler);
        return false;
    }
    m_onDisk.Remember(path);
    AddRecentFile(QFileInfo(path).absoluteFilePath());
    int unread = UnreadPictures(m_text.Text());
    for (const KopfFussArt art :
         {KopfFussArt::Kopf, KopfFussArt::ErsteKopf, KopfFussArt::Fuss, KopfFussArt::ErsteFuss})
        unread += UnreadPictures(m_text.KopfFuss(art));
    const QString shown = QDir::toNativeSeparators(path);
    if (unread == 1)
        ShowMessageText(text::PictureUnreadable.Str().arg(shown), Buttons::Ok, Icon::Warning);
    else if (unread > 1)
        ShowMessageText(text::PicturesUnreadable.Str().arg(shown, GroupedNumber(unread)),
                        Buttons::Ok, Icon::Warning);
    return true;
}

bool TextverarbeitungDoc::SaveToFile(const QString& given, bool ask, QString* saved)
{
    QString path = given.trimmed();
    int format = m_text.Format();
    const bool named = ask || path.isEmpty();
    if (named) {
        const bool letter = m_modus == Modus::Brief;
        const QString start = path.isEmpty() ? QFileInfo(m_templatePath).absolutePath() : path;
        // A letter is never written over its template, nor is a template saved as another
        // file under the name of the one it is: refused while the name can still be changed.
        const QString templatePath = m_templatePath;
        const QString ownPath = ask ? m_path : QString();
        const auto mayTake = [letter, templatePath, ownPath](const QString& chosen) {
            if (letter && SamePath(chosen, templatePath)) {
                ShowMessageById(text::LetterNameSameAsTemplate, Buttons::Ok, Icon::Warning);
                return false;
            }
            if (!letter && !ownPath.isEmpty() && SamePath(chosen, ownPath)) {
                ShowMessageById(text::TemplateAlreadyOpen, Buttons::Ok, Icon::Warning);
                return false;
            }
            return true;
        };
        const Wahl wahl = AskForFile(
            m_frame, true,
            m_offeredSave.isEmpty() ? (letter ? textformat::Word : textformat::Vorlage)
                                    : m_offeredFormat,
            false, m_templatePath.isEmpty() && path.isEmpty() ? QString() : start, mayTake,
            m_offeredSave, [this](const QString& chosen) { return m_onDisk.ChangedSince(chosen); });
        if (wahl.path.isEmpty() || !mayTake(wahl.path))
            return false;
        path = wahl.path;
        format = wahl.format;
    }
    if (!MayWriteDocument(path, format) || !m_onDisk.MaySaveOver(path, named))
        return false;
    QString fehler;
    if (!m_text.Save(path, format, fehler)) {
        ReportSaveFailure(path, fehler);
        // Saved again, the dialog offers the name and the format that were just chosen.
        m_offeredSave = QFileInfo(path).absoluteFilePath();
        m_offeredFormat = format;
        return false;
    }
    // A letter keeps asking for its file; the dialog offers the one it was saved in, so that
    // saving it again there is a confirmation, not the name and folder typed anew.
    m_offeredSave = m_modus == Modus::Brief ? QFileInfo(path).absoluteFilePath() : QString();
    m_offeredFormat = format;
    m_onDisk.Remember(path);
    if (m_modus != Modus::Brief) {
        m_path = QFileInfo(path).absoluteFilePath();
        m_text.SetFormat(format);
        AddRecentFile(m_path);
    }
    m_text.SetModified(false);
    UpdateTitle();
    if (saved)
        *saved = QFileInfo(path).absoluteFilePath();
    return true;
}

bool TextverarbeitungDoc::SaveModified()
{
    // A letter asks as well: what was typed into it exists nowhere else. It has no file of its
    // own to write back to, so the question names the letter and saving it asks for a file.
    if (!m_text.IsModified())
        return true;
    const Answer answer = m_modus == Modus::Brief
                              ? ShowMessageText(Title() + u'\n' + text::SaveChanges.Str(),
                                                Buttons::YesNoCancel, Icon::Question, Answer::Yes)
                              : ShowMessageById(text::SaveChangedDocument, Buttons::YesNoCancel,
                                                Icon::Question, Answer::Yes);
    switch (answer) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        return m_modus == Modus::Brief ? SaveToFile(QString(), true) : SaveToFile(m_path, false);
    default:
        return true;
    }
}

void TextverarbeitungDoc::OnNew()
{
    if (!SaveModified())
        return;
    m_text.Clear();
    m_path.clear();
    m_templatePath.clear();
    m_offeredSave.clear();
    m_onDisk.Forget();
    if (m_frame) {
        TextEditor& editor = m_frame->Editor();
        editor.SetTextCursor(QTextCursor(&m_text.Text()));
        // The new text starts at the top of its first page.
        editor.verticalScrollBar()->setValue(0);
        editor.horizontalScrollBar()->setValue(0);
    }
    UpdateTitle();
}

void TextverarbeitungDoc::OnOpen()
{
    if (!SaveModified())
        return;
    const bool letter = m_modus == Modus::Brief;
    const QString current = letter ? m_templatePath : m_path;
    // The dialog offers the type last chosen for opening, not the one the text was saved in.
    const Wahl wahl = AskForFile(m_frame, false, -1, letter,
                                 current.isEmpty() ? QString() : QFileInfo(current).absolutePath());
    if (wahl.path.isEmpty())
        return;
    if (letter)
        return SwitchTemplate(wahl.path);
    OpenText(wahl.path);
}

void TextverarbeitungDoc::OpenText(const QString& path)
{
    // A file that another window edits is shown there.
    for (Document* open : Documents::OfKind(DocumentKind::WordProcessor)) {
        if (open != this && SamePath(open->Path(), path)) {
            ShowMessageById(text::FileAlreadyOpen, Buttons::Ok, Icon::Information);
            CMainFrame::Instance()->Activate(*open);
            return;
        }
    }
    if (!LoadFile(path))
        return;
    m_path = QFileInfo(path).absoluteFilePath();
    if (m_frame)
        m_frame->Editor().SetTextCursor(QTextCursor(&m_text.Text()));
    UpdateTitle();
}

platzhalter::Ergebnis TextverarbeitungDoc::FillFromRecord()
{
    if (!m_adressen || !m_adressen->Table())
        return platzhalter::Ergebnis::OhneVorlage;
    // The record as the file holds it now.
    m_adressen->Table()->GoToNumber(m_adressen->CurrentNumber());
    const platzhalter::Quelle quelle = QuelleAus(*m_adressen);
    platzhalter::Ergebnis result = platzhalter::Fuellen(m_text.Text(), quelle);
    for (const KopfFussArt art :
         {KopfFussArt::Kopf, KopfFussArt::ErsteKopf, KopfFussArt::Fuss, KopfFussArt::ErsteFuss})
        if (platzhalter::Fuellen(m_text.KopfFuss(art), quelle) == platzhalter::Ergebnis::Gefuellt)
            result = platzhalter::Ergebnis::Gefuellt;
    m_letterRecord = m_adressen->CurrentNumber();
    // Undo begins at the letter as it was filled, not at the template behind it.
    m_text.Text().clearUndoRedoStacks();
    for (const KopfFussArt art :
         {KopfFussArt::Kopf, KopfFussArt::ErsteKopf, KopfFussArt::Fuss, KopfFussArt::ErsteFuss})
        m_text.KopfFuss(art).clearUndoRedoStacks();
    m_text.SetModified(false);
    return result;
}

void TextverarbeitungDoc::SwitchTemplate(const QString& path)
{
    const QString old = m_templatePath;
    if (!LoadFile(path))
        return;
    m_templatePath = QFileInfo(path).absoluteFilePath();
    // Another letter now, which has no file yet.
    m_offeredSave.clear();
    if (FillFromRecord() == platzhalter::Ergebnis::Leer &&
        ShowMessageById(text::NoMergeFields, Buttons::YesNo, Icon::Question) != Answer::Yes) {
        m_templatePath = old;
        if (!old.isEmpty() && LoadFile(old))
            FillFromRecord();
    }
    if (m_frame)
        m_frame->Editor().SetTextCursor(QTextCursor(&m_text.Text()));
    UpdateTitle();
}

bool TextverarbeitungDoc::OnSaveAndAssign()
{
    if (m_modus != Modus::Brief)
        return false;
    FensterDoc* adressen = m_adressen;
    if (!adressen || !adressen->Table() || m_letterRecord <= 0) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    QString saved;
    if (!SaveToFile(QString(), true, &saved))
        return false;
    const QString entry = QDir::toNativeSeparators(saved);
    if (RefuseUnstorable(entry))
        return false;
    if (entry.size() > kPathLength) {
        ShowMessageText(text::DocumentPathTooLong.Str() + entry);
        return false;
    }
    // The letter belongs to the record it was written to, wherever the window has gone since.
    AdressTabelle& table = *adressen->Table();
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    MemoAenderung done = MemoAenderung::Failed;
    if (memo && adressen->GoToRecord(m_letterRecord, true)) {
        done = ChangeMemoUnderLock(table.Table(), table.RecNo(), *memo, [&](QString& text) {
            Memo2 stored = Memo2::Parse(text);
            if (!stored.documents.Add(entry))
                return false;
            text = stored.Text(Memo2::Form::Record);
            return true;
        });
    }
    table.GoToNumber(adressen->CurrentNumber());
    // The window shows the new document when it shows that record and nothing is typed into it.
    if (adressen->CurrentNumber() == m_letterRecord &&
        adressen->EditState() == FensterDoc::State::Browse)
        adressen->ShowRecord(false);
    return done != MemoAenderung::Failed;
}

void TextverarbeitungDoc::OnOpenRecent(int index)
{
    const QStringList files = RecentFiles();
    if (index < 0 || index >= files.size() || !SaveModified())
        return;
    const QString path = files[index];
    if (!QFileInfo(path).isFile()) {
        ShowMessageText(text::FileDoesNotExistColon.Str() + QDir::toNativeSeparators(path),
                        Buttons::Ok, Icon::Error);
        // The entry leaves the list; the others keep their places.
        Settings settings;
        for (int n = 1; n <= kRecentTexts; ++n) {
            const QString name = QStringLiteral("Datei_%1").arg(n);
            if (settings.String(kRecentSection, name)
                    .trimmed()
                    .compare(path, Qt::CaseInsensitive) == 0) {
                settings.SetValue(kRecentSection, name, QString());
                break;
            }
        }
        return;
    }
    if (m_modus == Modus::Brief)
        return SwitchTemplate(path);
    OpenText(path);
}

void TextverarbeitungDoc::OnSave()
{
    // A letter keeps no file of its own: saving it always asks for one, as a template without
    // a file does.
    if (m_modus == Modus::Brief)
        return OnSaveAs();
    SaveToFile(m_path, m_path.isEmpty());
}

void TextverarbeitungDoc::OnSaveAs()
{
    const QString oldPath = m_path;
    const int oldFormat = m_text.Format();
    if (!SaveToFile(m_path, true) || m_modus == Modus::Brief || m_path.isEmpty())
        return;
    // The window shows what the chosen format kept of the text.
    if (!LoadFile(m_path)) {
        m_path = oldPath;
        m_text.SetFormat(oldFormat);
        if (!oldPath.isEmpty())
            LoadFile(oldPath);
    }
    if (m_frame)
        m_frame->Editor().SetTextCursor(QTextCursor(&m_text.Text()));
    UpdateTitle();
}

bool TextverarbeitungDoc::CloseFile(bool ask)
{
    if (m_closing)
        return true;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (ask && !SaveModified())
        return false;
    m_closing = true;
    if (!m_templatePath.isEmpty() && m_adressen) {
        Settings().SetValue(Session::Current().UserName(),
                            QStringLiteral("BriefVorlage:") + m_adressen->Path(), m_templatePath);
    }
    if (CMainFrame* frame = CMainFrame::Instance()) {
        frame->Status().Clear();
        frame->RemoveWindow(*this);
    }
    Documents::Remove(this);
    if (m_frame)
        m_frame->deleteLater();
    deleteLater();
    return true;
}

QStringList TextverarbeitungDoc::RecentFiles()
{
    Settings settings;
    QStringList files;
    for (int n = 1; n <= kRecentTexts; ++n) {
        const QString path =
            settings.String(kRecentSection, QStringLiteral("Datei_%1").arg(n)).trimmed();
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

void TextverarbeitungDoc::AddRecentFile(const QString& path)
{
    if (path.isEmpty())
        return;
    QStringList files{path};
    for (const QString& file : RecentFiles())
        if (file.compare(path, Qt::CaseInsensitive) != 0 && files.size() < 4)
            files.append(file);
    Settings settings;
    for (int n = 0; n < 4; ++n)
        settings.SetValue(kRecentSection, QStringLiteral("Datei_%1").arg(n + 1),
                          n < files.size() ? files[n] : QString());
}

void TextverarbeitungDoc::ShowStatusTexts()
{
    CMainFrame* main = CMainFrame::Instance();
    if (!main || !m_frame || main->ActiveDocument() != this || BusyState::Instance().IsBusy())
        return;
    const TextEditor& editor = m_frame->Editor();
    StatusPanes& status = main->Status();
    status.SetText(0, QString());
    status.SetText(
        1, WithNumbers(QStringLiteral("%d/%d"), {editor.CurrentPage(), editor.PageCount()}));
    if (editor.AktiveArt() != 0) {
        status.SetText(2, text::StatusHeaderFooter);
        status.SetText(3, QString());
    } else {
        status.SetText(2, text::StatusLine.Str() + GroupedNumber(editor.CurrentLine()));
        status.SetText(3, text::StatusColumn.Str() + GroupedNumber(editor.CurrentColumn() + 1));
    }
    status.SetText(4, QString());
}

void TextverarbeitungDoc::InstallFileCommands()
{
    m_commands.Add(command::NewText, {.run = [this] { OnNew(); }});
    m_commands.Add(command::OpenText, {.run = [this] { OnOpen(); }});
    m_commands.Add(command::SaveText, {.run = [this] { OnSave(); }});
    m_commands.Add(command::SaveTextAs, {.run = [this] { OnSaveAs(); }});
    m_commands.Add(command::Close, {.run = [this] { CloseFile(true); }});
    m_commands.Add(command::SaveAndAssign,
                   {.run = [this] { OnSaveAndAssign(); },
                    .enabled = [this] { return m_modus == Modus::Brief && m_adressen; }});
    for (int n = 0; n < kRecentTexts; ++n)
        m_commands.Add(command::RecentText.id + n, {.run = [this, n] { OnOpenRecent(n); }});
}

TextverarbeitungRahmen* TextverarbeitungDoc::Frame() const
{
    return m_frame;
}
