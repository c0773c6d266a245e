// The program's appointment table DBTERMIN.DAT in the data folder, with its memo (the notes) and
// its index. Whoever needs it opens it and the destructor closes it; every change is written at
// once under the record's lock, so that several users share the table.
#pragma once

#include "addressfile/TableHelpers.h"
#include "appointments/Termin.h"
#include "dbase/Table.h"
#include "dbase/TagDefinition.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TerminTabelle
{
public:
    // DBTERMIN.DAT in the data folder of the session.
    static QString DefaultPath();
    static std::vector<dbase::Field> Fields();
    static std::vector<dbase::TagDefinition> Tags();
    // The key of a number in the tags: eight digits.
    static std::string NumberKey(int number);
    static std::string DateKey(const QDate& date);

    // Opens the table, creating it when it is missing and building its index when that is
    // missing. Messages: 20127 when the disk is full, 20115 otherwise; null after them.
    static std::unique_ptr<TerminTabelle> Open(const QString& path = DefaultPath());
    // The table of the data folder as the bars, the planner and the reminder share it: opened
    // by the first of them, closed when the last lets it go. Null after Open's messages.
    static std::shared_ptr<TerminTabelle> Shared();
    // The highest address number of the file that an appointment is linked to, 0 for none; says
    // nothing: a damaged table is read from its bytes.
    static int HighestLinkedAddress(const QString& addressFile);

    TerminTabelle(const TerminTabelle&) = delete;
    TerminTabelle& operator=(const TerminTabelle&) = delete;
    ~TerminTabelle();

    dbase::Table& Table() const { return *m_table; }
    std::uint32_t RecCount() const { return m_table->RecCount(); }

    // The stored record; nothing when it is deleted or cannot be read.
    std::optional<Termin> Read(std::uint32_t recNo);
    // The appointments of an address of a file, in the order of their start.
    std::vector<Termin> OfAddress(const QString& addressFile, int addressNumber);
    // The highest address number of the file that an appointment is linked to; 0 for none.
    int HighestAddressOf(const QString& addressFile);
    // The appointments that touch the day (start on it, or began before and end on or after
    // it), of one user or, with owner -1, of everybody; in the order of their start.
    std::vector<Termin> OfDay(const QDate& day, int owner);
    // The first appointment of the user in the order of the tag START_A (by day, then time)
    // whose key begins with the user and the day; each is handed to visit until it says stop.
    void WalkUserDay(int owner, const QDate& day, const std::function<bool(const Termin&)>& visit);

    // Appends a new appointment (with the next free number) or writes a stored one under its
    // lock; false after a message. A stored one whose note cannot be read is refused. Where the
    // disk has too little room, the message tells what stays of the input (failure.kept) and
    // what to do once room is free (failure.then).
    bool Store(Termin& termin, const RecordWriteFailure& failure = {});
    // Marks the stored appointment deleted; false after a message.
    bool Remove(const Termin& termin);

private:
    explicit TerminTabelle(std::unique_ptr<dbase::Table> table);
    void Put(const Termin& termin);
    Termin Get() const;
    int NextNumber();
    std::vector<Termin> Walk(const char* tag, const std::string& prefix);

    std::unique_ptr<dbase::Table> m_table;
};
