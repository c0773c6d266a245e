#include "designer/KatalogBearbeitung.h"

#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Rebuild.h"
#include "shell/Session.h"

#include <QDir>
#include <QFileInfo>

KatalogBearbeitung::KatalogBearbeitung(KatalogArt art, const QString& addressFile,
                                       const Texte& texts, Teilnehmer& owner)
    : m_kind(art)
    , m_addressFile(addressFile)
    , m_path(Formatkatalog::PathFor(addressFile, art))
    , m_texts(texts)
    , m_owner(owner)
{}

KatalogBearbeitung::~KatalogBearbeitung() = default;

bool KatalogBearbeitung::Open()
{
    const LWaitCursor wait;
    m_catalogue = Formatkatalog::Open(m_path, Formatkatalog::Missing::Create);
    if (!m_catalogue)
        return false;
    m_owner.SetStatusPrompt(m_texts.prompt);
    const std::vector<Format> formats = m_catalogue->List();
    if (formats.empty()) {
        OnNew();
        return true;
    }
    // The format the address window showed last, else the first.
    const QString remembered = LastFormat(m_kind, m_addressFile).trimmed();
    std::uint32_t chosen = formats.front().recNo;
    for (const Format& format : formats) {
        if (format.name == remembered) {
            chosen = format.recNo;
            break;
        }
    }
    const std::optional<Format> format = m_catalogue->Load(chosen);
    if (!format) {
        ShowMessageById(text::TableLockedForReading, Buttons::Ok, Icon::Error);
        return false;
    }
    m_current = *format;
    m_owner.LoadEntries(*format);
    m_mode = Designermodus::Keiner;
    EnterBrowseMode();
    return true;
}

bool KatalogBearbeitung::Close()
{
    return !m_catalogue || m_catalogue->Close();
}

QStringList KatalogBearbeitung::Names()
{
    QStringList names;
    if (m_catalogue) {
        for (const Format& format : m_catalogue->List())
            names << format.name;
    }
    return names;
}

int KatalogBearbeitung::CurrentPosition()
{
    if (!m_catalogue || m_current.recNo == 0)
        return -1;
    const std::vector<Format> formats = m_catalogue->List();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (formats[i].recNo == m_current.recNo)
            return int(i);
    }
    return -1;
}

bool KatalogBearbeitung::CatalogueEmpty()
{
    return !m_catalogue || m_catalogue->List().empty();
}

void KatalogBearbeitung::EnterBrowseMode()
{
    if (m_mode == Designermodus::Anzeigen)
        return;
    m_pending = {};
    m_fromTemplate = false;
    m_mode = CatalogueEmpty() ? Designermodus::Keiner : Designermodus::Anzeigen;
    if (m_mode == Designermodus::Keiner) {
        m_owner.SetStatusPrompt(text::NoFormatPresent);
        m_current = {};
    } else {
        m_owner.SetStatusPrompt(m_texts.prompt);
    }
    m_owner.ModeChanged();
}

void KatalogBearbeitung::EnterEditMode()
{
    if (m_mode == Designermodus::Editieren)
        return;
    m_mode = Designermodus::Editieren;
    m_owner.ModeChanged();
}

void KatalogBearbeitung::BeginChange()
{
    if (Editing())
        return;
    m_art = Entwurfsart::Aenderung;
    EnterEditMode();
}

void KatalogBearbeitung::BackToStored()
{
    if (m_art != Entwurfsart::Aenderung || !Editing())
        return;
    m_mode = Designermodus::Keiner;
    EnterBrowseMode();
}

bool KatalogBearbeitung::QuerySave()
{
    if (!Editing() || (m_art == Entwurfsart::Neu && m_owner.IsEmptyFormat()))
        return true;
    const bool fresh = m_art == Entwurfsart::Neu || m_art == Entwurfsart::Duplikat;
    switch (ShowMessageById(fresh ? text::SaveNewFormat : text::SaveChanges, Buttons::YesNoCancel,
                            Icon::Question, Answer::Yes)) {
    case Answer::Yes:
        return OnSave();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void KatalogBearbeitung::OnNew()
{
    if (!QuerySave())
        return;
    m_mode = Designermodus::Keiner;
    m_art = Entwurfsart::Neu;
    m_fromTemplate = false;
    m_owner.StartEmptyFormat();
    EnterEditMode();
}

bool KatalogBearbeitung::LoadRecord(std::uint32_t recNo)
{
    const std::optional<Format> format = m_catalogue ? m_catalogue->Load(recNo) : std::nullopt;
    if (!format)
        return false;
    m_current = *format;
    m_owner.LoadEntries(*format);
    return true;
}

void KatalogBearbeitung::LoadFirst()
{
    const std::vector<Format> formats = m_catalogue ? m_catalogue->List() : std::vector<Format>();
    if (formats.empty()) {
        m_current = {};
        m_art = Entwurfsart::Keine;
        m_mode = Designermodus::Keiner;
        m_owner.StartEmptyFormat();
        m_owner.ModeChanged();
        return;
    }
    if (!LoadRecord(formats.front().recNo)) {
        m_owner.SetStatusPrompt(text::RecordLockedRetry);
        return;
    }
    m_mode = Designermodus::Keiner;
    EnterBrowseMode();
}

void KatalogBearbeitung::OnChoose(int position)
{
    const std::vector<Format> formats = m_catalogue ? m_catalogue->List() : std::vector<Format>();
    if (position < 0 || position >= int(formats.size()) ||
        formats[std::size_t(position)].recNo == m_current.recNo)
        return;
    // Refused or gone: the list shows the format that stays.
    if (!QuerySave()) {
        m_owner.ModeChanged();
        return;
    }
    m_owner.SetStatusPrompt(m_texts.prompt);
    if (!LoadRecord(formats[std::size_t(position)].recNo)) {
        m_owner.ModeChanged();
        return;
    }
    m_art = Entwurfsart::Keine;
    m_mode = Designermodus::Keiner;
    EnterBrowseMode();
}

void KatalogBearbeitung::OnDuplicate()
{
    if (!QuerySave())
        return;
    m_mode = Designermodus::Keiner;
    m_art = Entwurfsart::Duplikat;
    EnterEditMode();
}

void KatalogBearbeitung::OnChange()
{
    m_mode = Designermodus::Keiner;
    m_art = Entwurfsart::Aenderung;
    EnterEditMode();
    m_owner.FocusName();
}

void KatalogBearbeitung::OnDelete()
{
    // A catalogue cut short is refused before anything: before the question, before anything is
    // written, and before an empty one starts a new format in place of the one shown.
    if (m_catalogue && !m_catalogue->CheckWhole(text::CatalogueIncompleteNotDeleted))
        return;
    if (CatalogueEmpty()) {
        ShowMessageById(text::FileIsEmpty, Buttons::Ok, Icon::Information);
        OnNew();
        return;
    }
    // The question names the format it deletes, and Enter keeps it.
    if (m_current.recNo == 0 || ShowMessage({.id = text::DeleteFormatQuestion.id,
                                             .text = text::DeleteFormatQuestion.Str() +
                                                     QStringLiteral("\n„") + m_current.name + u'“',
                                             .buttons = Buttons::OkCancel,
                                             .icon = Icon::Question,
                                             .preferred = Answer::Cancel}) != Answer::Ok)
        return;
    // Another user's version saved since this one was shown is not deleted unasked: Nein shows
    // it, Abbrechen keeps everything. One he deleted or renamed meanwhile is only shown as gone.
    if (const std::optional<Format> now = m_catalogue->Load(m_current.recNo);
        !now || now->name != m_current.name || now->entries != m_current.entries) {
        const Answer answer =
            now && now->name == m_current.name
                ? ShowMessageById(text::FormatChangedElsewhereDelete, Buttons::YesNoCancel,
                                  Icon::Warning, Answer::Cancel)
                : Answer::No;
        if (answer == Answer::No && !RefindCurrent()) {
            m_current = {};
            LoadFirst();
        }
        if (answer != Answer::Yes)
            return;
    }
    {
        const LWaitCursor wait;
        if (!m_catalogue->Delete(m_current.recNo))
            return;
    }
    m_current = {};
    LoadFirst();
    if (m_mode == Designermodus::Keiner)
        OnNew();
}

bool KatalogBearbeitung::OnSave()
{
    if (!Editing() || !m_catalogue)
        return false;
    QString name = KatalogName(m_owner.EditedName());
    if (name.isEmpty()) {
        ShowMessageById(m_texts.nameMissing, Buttons::Ok, Icon::Warning);
        m_owner.FocusName();
        return false;
    }
    // A changed format is written over its own record; new ones and duplicates are added.
    Format loaded = m_art == Entwurfsart::Aenderung ? m_current : Format();
    // What another user did to the format meanwhile is asked about before the format's own
    // checks: after Nein their answers would be moot.
    if (!SettledWithOthers(loaded, name))
        return false;
    if (!m_owner.ValidateFormat())
        return false;
    if (!ConfirmFormatName(*m_catalogue, m_kind, name, loaded))
        return false;
    const QStringList entries = m_owner.FormatEntries();
    Formatkatalog::Saved saved;
    do {
        const LWaitCursor wait;
        saved = m_catalogue->Save(loaded, name, entries, m_addressFile);
    } while ((saved.changedElsewhere && SaveOverOthers(loaded)) ||
             (saved.deletedElsewhere && StoreAnew(loaded)) ||
             (saved.renamedElsewhere && SaveOverRenamed(loaded, *saved.renamedElsewhere, name)));
    if (saved.recNo == 0)
        return false;
    m_savedOver = m_art == Entwurfsart::Aenderung ? m_current.name : QString();
    // What the next save compares with is the record as it is now stored.
    m_current = m_catalogue->Load(saved.recNo).value_or(Format{name, saved.recNo, entries});
    m_pending = {};
    m_art = Entwurfsart::Keine;
    m_owner.FormatStored();
    m_mode = Designermodus::Keiner;
    EnterBrowseMode();
    return true;
}

bool KatalogBearbeitung::SettledWithOthers(Format& loaded, QString& name)
{
    for (;;) {
        const Formatkatalog::Saved seen = m_catalogue->Elsewhere(loaded);
        if (seen.changedElsewhere) {
            if (!SaveOverOthers(loaded))
                return false;
        } else if (seen.deletedElsewhere) {
            if (!StoreAnew(loaded))
                return false;
        } else if (seen.renamedElsewhere) {
            if (!SaveOverRenamed(loaded, *seen.renamedElsewhere, name))
                return false;
        } else {
            return true;
        }
    }
}

bool KatalogBearbeitung::SaveOverOthers(Format& loaded)
{
    switch (ShowMessageById(text::FormatChangedElsewhere, Buttons::YesNoCancel, Icon::Warning,
                            Answer::Cancel)) {
    case Answer::Yes:
        // Saved over the version just seen; one saved after it is asked about again.
        if (const std::optional<Format> seen = m_catalogue->Load(loaded.recNo);
            seen && seen->name == loaded.name)
            loaded.entries = seen->entries;
        return true;
    case Answer::No:
        // The other user's version, as the catalogue holds it now; the edit is dropped.
        m_art = Entwurfsart::Keine;
        ShowOthersVersion(RefindCurrent());
        return false;
    default:
        return false;
    }
}

void KatalogBearbeitung::ShowOthersVersion(bool loaded)
{
    if (!loaded) {
        m_current = {};
        LoadFirst();
        return;
    }
    m_owner.SetStatusPrompt(m_texts.prompt);
    m_mode = Designermodus::Keiner;
    EnterBrowseMode();
}

bool KatalogBearbeitung::SaveOverRenamed(Format& loaded, const QString& theirs, QString& name)
{
    // His new name is kept unless this user gave the format a name of his own: so nothing
    // either typed is lost but the other's objects, which Ja replaces as for any change of his.
    const QString kept = name == loaded.name ? theirs : name;
    switch (ShowMessageText(text::FormatRenamedElsewhere.Str().arg(loaded.name, theirs, kept),
                            Buttons::YesNoCancel, Icon::Warning, Answer::Cancel)) {
    case Answer::Yes:
        // Saved over the version just seen; one saved after it is asked about again.
        // One deleted meanwhile is asked about as such.
        if (const std::optional<Format> seen = m_catalogue->Load(loaded.recNo)) {
            loaded = *seen;
            name = kept;
        }
        return true;
    case Answer::No:
        // The other user's version under his name; the edit is dropped.
        m_art = Entwurfsart::Keine;
        ShowOthersVersion(LoadRecord(loaded.recNo));
        return false;
    default:
        return false;
    }
}

bool KatalogBearbeitung::StoreAnew(Format& loaded)
{
    switch (ShowMessageById(text::FormatDeletedElsewhere, Buttons::YesNoCancel, Icon::Warning,
                            Answer::Cancel)) {
    case Answer::Yes:
        loaded = {};
        return true;
    case Answer::No:
        // The deletion stands: the designer shows what the catalogue holds now.
        m_art = Entwurfsart::Keine;
        m_current = {};
        LoadFirst();
        if (m_mode == Designermodus::Keiner)
            OnNew();
        return false;
    default:
        return false;
    }
}

bool KatalogBearbeitung::RefindCurrent()
{
    // The record shown, not the first of its name: formats may share one.
    const std::optional<Format> format = m_catalogue->Load(m_current.recNo);
    if (format && format->name == m_current.name) {
        m_current = *format;
        m_owner.LoadEntries(*format);
        return true;
    }
    // Gone under the designer: another user deleted or renamed it.
    ShowMessageById(text::RecordDeletedMeanwhile, Buttons::Ok, Icon::Error);
    if (CatalogueEmpty())
        ShowMessageById(text::FileIsEmpty, Buttons::Ok, Icon::Information);
    return false;
}

void KatalogBearbeitung::OnCancel()
{
    if (!Editing() || !m_catalogue)
        return;
    if (!m_pending.name.isEmpty()) {
        m_current = m_pending;
        m_pending = {};
    }
    m_art = Entwurfsart::Keine;
    if (m_current.recNo == 0 || !RefindCurrent()) {
        m_current = {};
        LoadFirst();
        if (m_mode == Designermodus::Keiner) {
            // Nothing stored to go back to: a fresh empty format.
            m_art = Entwurfsart::Neu;
            m_owner.StartEmptyFormat();
            EnterEditMode();
        }
        return;
    }
    m_owner.SetStatusPrompt(m_texts.prompt);
    m_mode = Designermodus::Keiner;
    EnterBrowseMode();
}

void KatalogBearbeitung::OnTemplate()
{
    if (!QuerySave())
        return;
    Settings settings;
    const QString user = Session::Current().UserName();
    const QString folder = settings.String(user, u"LastFilesDirOpen");
    const QString extension = KatalogEndung(m_kind);
    LFileDialog dialog(true, PreviewKind::None, LFileDialog::CheckStartFolder(folder), extension,
                       {}, {m_texts.templateFilter.Str(), text::AllFiles.Str()},
                       m_owner.DialogParent());
    dialog.setWindowTitle(m_texts.templateTitle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = QFileInfo(dialog.SelectedPath()).absoluteFilePath();
    settings.SetValue(user, u"LastFilesDirOpen", QFileInfo(path).absolutePath() + u'/');
    if (MakeUpperGerman(path) == MakeUpperGerman(QFileInfo(m_path).absoluteFilePath())) {
        ShowMessageById(text::TemplateAlreadyOpen, Buttons::Ok, Icon::Information);
        return;
    }
    std::unique_ptr<Formatkatalog> source = Formatkatalog::OpenTemplate(path);
    if (!source)
        return;
    const std::vector<Format> formats = source->List();
    const std::optional<Format> first =
        formats.empty() ? std::nullopt : source->Load(formats.front().recNo);
    source->Close();
    // A template without a format serves nothing: the user is to choose another.
    if (!first) {
        ShowMessageText(text::FileIsEmpty.Str() + u'\n' + QDir::toNativeSeparators(path),
                        Buttons::Ok, Icon::Warning);
        return;
    }
    const Format before = m_current;
    m_owner.SetStatusPrompt(m_texts.prompt);
    m_owner.LoadEntries(*first);
    // A new format of this catalogue under the template's name, which may still be changed.
    m_current = {first->name, 0, {}};
    m_mode = Designermodus::Keiner;
    m_art = Entwurfsart::Neu;
    m_pending = before;
    m_fromTemplate = true;
    EnterEditMode();
}
