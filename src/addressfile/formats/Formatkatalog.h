// A format catalogue beside an address file: one record per named format, its name in FORMAT and
// its entries in FELD001 to FELD120. The designers hold one open while they run; the table view
// and printing open one for a single read. Records are addressed by number so that formats of
// the same name stay apart; deleted records are skipped by every reader.
#pragma once

#include "dbase/Table.h"
#include "foundation/Messages.h"
#include "resources/Text.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

enum class KatalogArt
{
    Tabelle,     // "tab": table layouts of the table view
    Liste,       // "lst"
    Etikett,     // "etk": labels
    Karteikarte, // "krt": index cards
};

inline constexpr int KatalogEintraege = 120; // entry fields per record
inline constexpr int KatalogEintragLaenge = 254;
inline constexpr int KatalogNamenLaenge = 30;

// The most objects a format of the kind may hold, so that its settings entries fit behind them.
int MaxObjects(KatalogArt art);

// The extension of the kind, in lower case, and the kind's upper-case name in the profile value
// "Format_" + kind + ":" + path.
QString KatalogEndung(KatalogArt art);

// The name as it is stored and compared: blanks at both ends removed, cut to 30 characters.
QString KatalogName(const QString& name);

// The name of the format of the kind last used for the address file, kept per user in the value
// "Format_" + kind + ":" + the address file's path.
QString LastFormat(KatalogArt art, const QString& addressFile);
void SetLastFormat(KatalogArt art, const QString& addressFile, const QString& name);

struct Format
{
    QString name;
    std::uint32_t recNo = 0; // 0 for a format not yet stored
    QStringList entries;     // up to the first blank entry field
};

class Formatkatalog
{
public:
    static QString PathFor(const QString& addressFile, KatalogArt art);
    // Whether a catalogue is there: a file of no bytes holds none, for the readers as for the
    // designers, which make it anew.
    static bool Holds(const QString& path);

    enum class Missing
    {
        Create, // the designers: a missing catalogue is made, empty
        Refuse, // the readers: null without a message, they say so themselves
    };
    // Opens the catalogue shared, checking its 121 fields. Messages as for any table (20118,
    // 20121, 20120, 20114; when creating 20127, 20115); a header the program wrote that no
    // longer reads is told as damaged, with what the catalogue holds and what to do. A reader
    // that gets nothing for an existing file has had its failure told.
    static std::unique_ptr<Formatkatalog> Open(const QString& path, Missing missing);
    // Opens an existing catalogue whose formats a designer takes as templates. One cut short is
    // refused with a message that names it and how to get on: its formats are not taken.
    static std::unique_ptr<Formatkatalog> OpenTemplate(const QString& path);

    Formatkatalog(const Formatkatalog&) = delete;
    Formatkatalog& operator=(const Formatkatalog&) = delete;
    ~Formatkatalog();

    const QString& Path() const { return m_path; }

    // The formats in record order, without their entries.
    std::vector<Format> List();
    // The first format of that name (compared exactly), or nothing.
    std::optional<std::uint32_t> Find(const QString& name);
    // Another record of that name than except (0: any), for the duplicate question.
    std::optional<std::uint32_t> FindOther(const QString& name, std::uint32_t except);
    // The format of a record; nothing when it was deleted or is gone.
    std::optional<Format> Load(std::uint32_t recNo);

    // Stores the entries under the name. A format that was loaded (recNo, with the name it had
    // then) is changed in place while its record still holds it; a new one (recNo 0) is
    // appended. An entry over 254 characters or
    // more than 120 entries refuse the save before anything is written: tooLong names the first
    // such entry. The address file's path is for the free-space test. Gives the record written, 0
    // after a message. A format changed in place that another user saved since it was loaded (its
    // record no longer holds loaded's entries) is not written over: changedElsewhere says so,
    // without a message, for the caller to ask; one that another user deleted since is not
    // stored anew unasked either: deletedElsewhere (a save with recNo 0 stores it anew); nor is
    // one whose record another user gave another name since: renamedElsewhere holds that name
    // (a save with the record as it is now writes over it).
    struct Saved
    {
        std::uint32_t recNo = 0;
        int tooLong = -1;
        bool changedElsewhere = false;
        bool deletedElsewhere = false;
        std::optional<QString> renamedElsewhere;
    };
    Saved Save(const Format& loaded, const QString& name, const QStringList& entries,
               const QString& addressFile);
    // What another user did to a loaded format since it was loaded, as Save would find it, with
    // nothing written: so that the designer asks about it before its own checks.
    Saved Elsewhere(const Format& loaded);

    // Marks the record deleted (20129 when another user holds it) and packs the catalogue when no
    // one else has it open.
    bool Delete(std::uint32_t recNo);

    // Whether the file on the disk still holds every format its header counts. A catalogue cut
    // short (by another program, or before it was opened) is never written: the user is told,
    // with the path and what follows (consequence), and the result is false. One that another
    // program put in its place is opened instead. Open, Save and Delete ask it first. The icon is
    // the error's, or the one given while the file still holds a format.
    bool CheckWhole(const Text& consequence, Icon icon = Icon::Error);
    // Whether the file holds fewer formats than its header counts, as CheckWhole last found it:
    // a reader that finds no format in it has told the damage and says nothing of a missing or
    // empty file.
    bool CutShort();

    bool Close();

    // Whether the record of a format loaded (recNo, name and entries as they were then) holds
    // anything else now: another user saved it meanwhile. Save asks it under the record's lock.
    bool ChangedSince(const Format& loaded);

private:
    Formatkatalog(QString path, std::unique_ptr<dbase::Table> table);
    QString NameAt(std::uint32_t recNo, bool* live);
    bool Reopen(bool exclusive);

    QString m_path;
    std::unique_ptr<dbase::Table> m_table;
};

// Asks whether a format may be saved under a name another format has already (20263 for a table
// layout, 20283 for a print format). True when the name is free, when a loaded format keeps its
// own name, or when the user said OK. New formats pass an empty Format.
bool ConfirmFormatName(Formatkatalog& catalogue, KatalogArt art, const QString& name,
                       const Format& loaded);
