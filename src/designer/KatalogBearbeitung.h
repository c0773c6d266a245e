// The catalogue work the table and print-format designers share: the designer's catalogue of
// formats kept open, the format it holds (browsed, or new, duplicated or changed while editing),
// and the commands new, choose, duplicate, change, delete, save, cancel and template import with
// the save question. What a format holds and how it is checked is the document's, reached
// through Teilnehmer.
#pragma once

#include "addressfile/formats/Formatkatalog.h"
#include "resources/Text.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// The edit in progress.
enum class Entwurfsart
{
    Keine,
    Neu, // also after a template import
    Duplikat,
    Aenderung,
};

enum class Designermodus
{
    Keiner, // empty catalogue
    Anzeigen,
    Editieren,
};

class KatalogBearbeitung
{
public:
    // What the designer of one kind says in its own words.
    struct Texte
    {
        Text prompt;      // status pane 0 while the designer works
        Text nameMissing; // the check before saving: no name given
        Text templateTitle;
        Text templateFilter;
    };

    class Teilnehmer
    {
    public:
        virtual ~Teilnehmer() = default;
        // Takes the format's entries over; the undo history restarts at the loaded state.
        virtual void LoadEntries(const Format& format) = 0;
        virtual QStringList FormatEntries() const = 0;
        // An empty new format with its one default object; the undo history restarts there.
        virtual void StartEmptyFormat() = 0;
        // The checks before saving (the name is checked already); false after a message.
        virtual bool ValidateFormat() = 0;
        // The name typed while editing, and the box it is typed into.
        virtual QString EditedName() const = 0;
        virtual void FocusName() = 0;
        // The format now equals what the catalogue holds.
        virtual void FormatStored() = 0;
        // The mode, the edit or the list of names changed: bar and status follow.
        virtual void ModeChanged() = 0;
        // The format holds nothing worth a save question.
        virtual bool IsEmptyFormat() const = 0;
        virtual QWidget* DialogParent() = 0;
        virtual void SetStatusPrompt(const QString& text) = 0;
    };

    KatalogBearbeitung(KatalogArt art, const QString& addressFile, const Texte& texts,
                       Teilnehmer& owner);
    ~KatalogBearbeitung();

    // Opens (or creates) the catalogue and loads the format the address window used last, else
    // the first; an empty catalogue starts a new format. False after a message.
    bool Open();
    bool Close();

    const QString& CataloguePath() const { return m_path; }
    // The names of the stored formats in record order, and the place of the one shown among
    // them (-1 for none): formats of the same name stay apart by their place.
    QStringList Names();
    int CurrentPosition();
    const QString& CurrentName() const { return m_current.name; }
    Entwurfsart Art() const { return m_art; }
    Designermodus Modus() const { return m_mode; }
    bool Editing() const { return m_mode == Designermodus::Editieren; }
    bool CatalogueEmpty();
    // The format being edited came from a template and keeps its name until the user changes it.
    bool FromTemplate() const { return m_fromTemplate; }

    // A change of the format: while browsing it becomes a change of the current format.
    void BeginChange();
    // Undo has reached the stored state of a changed format: back to browsing.
    void BackToStored();

    // Yes saves (true only when the save succeeded), No drops, Cancel refuses.
    bool QuerySave();

    void OnNew();
    // The format at that place of Names().
    void OnChoose(int position);
    void OnDuplicate();
    void OnChange();
    void OnDelete();
    bool OnSave();
    void OnCancel();
    void OnTemplate();

    // The name of the format before the last successful save, and whether that save changed a
    // format in place.
    const QString& LastSavedOver() const { return m_savedOver; }

private:
    void EnterBrowseMode();
    void EnterEditMode();
    bool LoadRecord(std::uint32_t recNo);
    // Asks about whatever another user did to the loaded format since it was loaded, until
    // nothing is left to ask (true) or the user keeps the other's version or goes on editing.
    bool SettledWithOthers(Format& loaded, QString& name);
    // A changed format that another user saved since it was loaded: the user says whether his
    // version goes over it (true; loaded then stands for the version seen now), or the other
    // user's is shown, or he goes on editing (false for both).
    bool SaveOverOthers(Format& loaded);
    // A changed format that another user deleted since it was loaded: the user says whether his
    // version is stored anew (true; loaded then stands for no record), or the deletion stands and
    // his changes are dropped, or he goes on editing (false for both).
    bool StoreAnew(Format& loaded);
    // A changed format that another user renamed (theirs) since it was loaded: the user says
    // whether his version goes over it (true; loaded then stands for the version seen now, and
    // name for the name it is stored under: his, unless this user typed one of his own), or the
    // other user's is shown, or he goes on editing (false for both).
    bool SaveOverRenamed(Format& loaded, const QString& theirs, QString& name);
    // Browses the other user's version, loaded (true) as the edit is dropped; the first format
    // when his is gone.
    void ShowOthersVersion(bool loaded);
    // Loads the current format's own record again; false after saying why it is gone.
    bool RefindCurrent();
    void LoadFirst();

    KatalogArt m_kind;
    QString m_addressFile;
    QString m_path;
    Texte m_texts;
    Teilnehmer& m_owner;
    std::unique_ptr<Formatkatalog> m_catalogue;
    Format m_current; // the format loaded: its name, record and entries as stored then
    Format m_pending; // the format current before a template import
    QString m_savedOver;
    Entwurfsart m_art = Entwurfsart::Keine;
    Designermodus m_mode = Designermodus::Keiner;
    bool m_fromTemplate = false;
};
