// One change of the keywords of stored records: add a keyword, remove some, rename one, or put
// them in a new order. It is applied to what each record holds when it is locked, never to a
// copy read earlier, so that what another user changed meanwhile stays.
#pragma once

#include "addressfile/TableHelpers.h"
#include "addressfile/memo/EintragsListe.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/MemoAenderung.h"
#include "addressfile/range/RecordRange.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class AdressTabelle;

struct StichwortAenderung
{
    enum class Art
    {
        Add,     // keywords, each unless the record has it
        Remove,  // keywords, the first occurrence of each
        Rename,  // keywords[0] to renameTo
        Reorder, // keywords (in their order) moved to before the remaining keyword at dropRow
    };
    Art art = Art::Add;
    QStringList keywords;
    QString renameTo;
    int dropRow = 0;

    // True when the list changed.
    bool Apply(EintragsListe& list) const;
};

// A keyword as the user gave it, made fit to be stored: characters 28, 30 and 31 removed, blanks
// at both ends trimmed and cut to the catalogue's 50 characters. Empty when nothing is left.
QString StorableKeyword(const QString& typed);

// Changes the record's MEMO2 under its lock, writing it in the given form. The stamp, when
// given, goes with a changed record.
MemoAenderung ChangeKeywordsOf(AdressTabelle& table, std::uint32_t recNo,
                               const StichwortAenderung& change, Memo2::Form form,
                               const std::function<void(dbase::RecordBuffer&)>& stamp = {});

// The same for any change of the record's MEMO2 lists; edit says whether it changed them.
MemoAenderung ChangeMemo2Of(AdressTabelle& table, std::uint32_t recNo,
                            const std::function<bool(Memo2&)>& edit, Memo2::Form form,
                            const std::function<void(dbase::RecordBuffer&)>& stamp = {});

// The result of a run over a range of records.
struct StichwortLauf
{
    int written = 0;
    int visited = 0;
    LeftOutRecords leftOut; // records passed over: a memo of theirs cannot be read
    bool cancelled = false; // the user stopped it
    bool failed = false;    // a record could not be locked or written (the user was told)
};

// Applies the change to every record of the range, each locked, re-read, changed, stamped with
// the user's name and today and written; records that stay the same are not written. The busy
// flag is set and progress shown meanwhile (the window from more than 25 records on).
StichwortLauf ChangeKeywordsInRange(AdressTabelle& table, const RecordRange& range,
                                    const StichwortAenderung& change, Memo2::Form form,
                                    const QString& user, const QString& title, const QString& label,
                                    QWidget* parent);

// The same run for any change of a record's MEMO2 lists: edit changes the lists of one record
// (read under its lock) and says whether it changed them.
StichwortLauf ChangeMemo2InRange(AdressTabelle& table, const RecordRange& range,
                                 const std::function<bool(Memo2&)>& edit, Memo2::Form form,
                                 const QString& user, const QString& title, const QString& label,
                                 QWidget* parent);
