// The secondary-address table of an address file (base name + "_.tvs", with its index "_.mdx"):
// any number of further addresses per address record, linked by A_NUMER to the record's NUMER.
// Its user fields are described by the mask's records of the secondary-address dialog (GRUPPE 9).
// The address document opens it with the file and closes it (the destructor) with the file.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/ProductionIndex.h"
#include "dbase/Query.h"
#include "dbase/Table.h"
#include "dbase/TableRecords.h"
#include "dbase/TagDefinition.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One column of the side window's list: a field of the table.
struct NebenadressSpalte
{
    QString field;
    QString heading;
    int width = 0;
    int role = 0;
};

// What the mask says of the secondary addresses: the window's caption and the fields.
struct NebenadressBeschreibung
{
    QString caption;
    std::vector<NebenadressSpalte> columns;
};

// The mask designer draws the secondary-address dialog at (6, 6) with its stored size, a frame of
// three pixels and a caption strip down to y = 27: the dialog's own pixels begin at this point of
// the mask, and frame and caption take this much of the stored size.
inline constexpr QPoint SecondaryDialogOrigin{9, 28};
inline constexpr QSize SecondaryDialogChrome{6, 25};

// True when the mask holds a secondary-address dialog (a card of GRUPPE 9).
bool HasSecondaryDialog(const std::vector<MaskObject>& mask);
// The labels of the secondary-address dialog beside which no field stands, in mask order: where
// the fields stood whose objects a mask cut short lost.
std::vector<const MaskObject*> LabelsWithoutField(const std::vector<MaskObject>& mask);
// The description from the mask, without looking at the table.
NebenadressBeschreibung DescribeSecondaryAddresses(const std::vector<MaskObject>& mask);
// The fields of the table the mask describes: its user fields (each name once, at most 100),
// then NUMER and A_NUMER.
std::vector<dbase::Field> SecondaryTableFields(const std::vector<MaskObject>& mask);
std::vector<dbase::TagDefinition> SecondaryTableTags();

// The stored widths of the list's columns, or the mask's widths when not every column has one
// (the stored ones are then reset to 0).
std::vector<int> SecondaryColumnWidths(const QString& addressFile,
                                       const NebenadressBeschreibung& description);
// Beside the widths, in the same section: the width of the list they were shown in, 0 for
// none (the mask's widths), so that the columns keep their share of a bar of another width.
QString SecondaryListWidthName(const QString& addressFile);

class NebenadressTabelle;

// The secondary addresses of address after address, for a run over many records: read through
// the index while it can be read; once another user's hold on the index kept the run waiting,
// from one read of the table (EntriesOfAll), so that the run waits once, not once per address.
class NebenadressenJeAdresse
{
public:
    explicit NebenadressenJeAdresse(NebenadressTabelle& table)
        : m_table(table)
    {}
    // As NebenadressTabelle::RecordsOf.
    dbase::Error RecordsOf(unsigned addressNumber, std::vector<std::uint32_t>& recNos);

private:
    NebenadressTabelle& m_table;
    std::optional<std::unordered_map<unsigned, std::vector<std::uint32_t>>> m_read;
};

class NebenadressTabelle
{
public:
    static QString PathFor(const QString& addressFile);

    // Opens the table shared with its index; a missing index is built first, with the table
    // held alone. Messages: missing, its header damaged (both with what the file holds and what
    // to do), 20114 cannot be opened, 20120 NUMER or A_NUMER missing, 20005 too little room for
    // the index, 20115 the index cannot be built. Null after a message.
    static std::unique_ptr<NebenadressTabelle> Open(const QString& addressFile);
    // Tells the user, once when the address file opens, that the table lost secondary addresses
    // at its end (warning icon: the file opens with those left). False, and nothing said, when it
    // holds them all.
    bool ReportCutShort();

    // Creates the table with its index for the mask's description and leaves it open.
    static std::unique_ptr<NebenadressTabelle> Create(const QString& addressFile,
                                                      const std::vector<MaskObject>& mask);

    NebenadressTabelle(const NebenadressTabelle&) = delete;
    NebenadressTabelle& operator=(const NebenadressTabelle&) = delete;
    ~NebenadressTabelle();

    // The description, when it names a field and every field it names is in the table; 20312
    // otherwise.
    std::optional<NebenadressBeschreibung> Check(const std::vector<MaskObject>& mask);

    // Marks every secondary address of the address deleted (restorable until the file is
    // reorganised).
    dbase::Error DeleteOf(unsigned addressNumber);
    // The same for many addresses, read from the table in one run in the file's order: while
    // another user holds the index, a run over many addresses waits for it once, not once for
    // each address.
    dbase::Error DeleteOfAll(const std::unordered_set<unsigned>& addressNumbers);
    // Every live secondary address by the number of its address (only those of `only`, when
    // given), read from the table in one run in the file's order, not through the index: it never
    // waits for another user's hold on the index. Each address's entries come in the index's
    // order, that of their numbers, and an address has those the index gives it.
    dbase::Error EntriesOfAll(std::unordered_map<unsigned, std::vector<std::uint32_t>>& entries,
                              const std::unordered_set<unsigned>* only = nullptr);
    // Gives the address `to` a copy of every secondary address of `from`, numbered on from the
    // highest number in the table; the table is locked meanwhile.
    dbase::Error CopyOf(unsigned from, unsigned to);
    // The record numbers of the address's secondary addresses, in the order of their numbers.
    // Without wait, Locked at once while another user writes the index.
    dbase::Error RecordsOf(unsigned addressNumber, std::vector<std::uint32_t>& recNos,
                           bool wait = true);
    // The record numbers of the address's deleted secondary addresses.
    dbase::Error DeletedOf(unsigned addressNumber, std::vector<std::uint32_t>& recNos);
    // The highest number of a live secondary address; 0 when there is none.
    dbase::Error HighestNumber(unsigned& highest);
    // The highest address number a live secondary address beside the address file still
    // carries (its A_NUMER), read without a message from a table opened for this alone; 0 when
    // the file has no secondary-address table. A new address must lie beyond it: an address
    // lost with a file cut short, or packed away while its secondary addresses stayed, leaves
    // them under its number.
    static dbase::Error HighestOwner(const QString& addressFile, unsigned& highest);
    // Positions the table on the secondary address of that number; false when there is none.
    bool SeekNumber(unsigned number);

    dbase::Table& Table() { return *m_table; }
    bool Close();

    // The name by which a search names the table's fields ("KUNDEN_" for Kunden_.tvs): the file's
    // base name made an identifier (letters, digits and "_", beginning with a letter).
    static QString SearchAlias(const QString& addressFile);
    // What a search over the address table needs to try every secondary address of an address:
    // the table read through POS_TAG by the address's NUMER. Valid while this table is open;
    // none without the tag.
    std::optional<dbase::QueryRelation> SearchRelation(const QString& alias);

private:
    explicit NebenadressTabelle(std::unique_ptr<dbase::Table> table);
    dbase::ProductionIndex* Index() const;
    std::optional<int> Tag(const char* name) const;
    // Marks the records deleted, each under its lock.
    dbase::Error DeleteEntries(const std::vector<std::uint32_t>& recNos);
    // The records of the tag whose key begins with the address number.
    dbase::Error EntriesOf(const char* tag, unsigned addressNumber,
                           std::vector<std::uint32_t>& recNos, bool wait = true);

    std::unique_ptr<dbase::Table> m_table;
    std::unique_ptr<dbase::TableRecords> m_records;
};
