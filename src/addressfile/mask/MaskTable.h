// The mask table of one address file, opened by whoever needs it and closed by its destructor.
// Each user of a mask holds its own object, so one file's mask is never read through another's.
//
//     auto mask = MaskTable::Open(addressFile);
//     if (!mask || mask->Format() == MaskFormat::Oldest && !(mask = ConvertMaskTable(*mask)))
//         return false;
//     auto objects = mask->Read();
#pragma once

#include "addressfile/MaskObject.h"
#include "addressfile/mask/MaskLayout.h"
#include "dbase/Table.h"
#include "foundation/Messages.h"
#include "resources/Text.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class MaskTable
{
public:
    // The mask table beside an address file ("msk" in any letter case; created in lower case). A
    // path that names the mask table itself is taken as it is.
    static QString PathFor(const QString& path);

    // Opens the mask table of the address file (or the mask table itself, or a waiting mask),
    // without an index.
    // Messages: 20114 the file exists but cannot be opened, 20118 it does not exist, 20236 its
    // field count is none of a mask table's. Null after a message.
    static std::unique_ptr<MaskTable> Open(const QString& path,
                                           const dbase::OpenOptions& options = {});

    // Creates the mask table of the address file with the current layout and leaves it open.
    // Messages: 20127 disk full, 20115 otherwise.
    static std::unique_ptr<MaskTable> Create(const QString& addressFile);

    MaskTable(const MaskTable&) = delete;
    MaskTable& operator=(const MaskTable&) = delete;
    ~MaskTable();

    const QString& Path() const { return m_path; }
    MaskFormat Format() const { return m_format; }
    dbase::Table& Table() { return *m_table; }

    // Every record in physical order, deleted ones left out; the entry records of a list box are
    // joined to its text with character 29. Nothing, after message 20114, when the file cannot be
    // read.
    std::optional<std::vector<MaskObject>> Read();

    // Tells the user, with the path, how many of its objects the mask table lost at its end and
    // the advice: with the error icon where it stops what was asked, the warning icon where the
    // mask is opened with what is left. False, and nothing said, when it holds them all. While a
    // Quiet lives nothing is said either, but the result is the same.
    bool ReportIfIncomplete(const Text& advice, Icon icon = Icon::Error);

    // Keeps ReportIfIncomplete silent while it lives: for a window that comes back over a mask
    // whose loss the user was told of already.
    class Quiet
    {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

    // Writes pending changes and closes the table; 20119 when that fails.
    bool Close();

private:
    MaskTable(QString path, std::unique_ptr<dbase::Table> table, MaskFormat format);

    QString m_path;
    std::unique_ptr<dbase::Table> m_table;
    MaskFormat m_format;
};

// Writes a whole mask as the mask table of the address file: the new table is built beside the
// old one and renamed over it once complete, so a failure keeps the old mask. The objects are
// written in their order; a list box's further entries follow it as records of their own.
// Messages: 20005 too little space, 20127 / 20115 the new table cannot be made, 20125 a record
// cannot be written.
bool WriteMaskTable(const QString& addressFile, const std::vector<MaskObject>& objects);

// The mask a designer saved whose fields the tables do not have yet, kept beside the mask table
// (extension "msn") until the tables follow at the designer's close or the user drops it, so
// that a saved design outlives a crash while the mask table still fits the tables. Written as
// WriteMaskTable writes; reading gives nothing when there is none (or after a message when it
// cannot be read).
QString WaitingMaskPath(const QString& addressFile);
bool WriteWaitingMask(const QString& addressFile, const std::vector<MaskObject>& objects);
std::optional<std::vector<MaskObject>> ReadWaitingMask(const QString& addressFile);

// Writes a whole mask as a new table at the path given, for a run that puts it in place of the
// mask table together with other files. The same messages.
bool WriteMaskTableAt(const QString& path, const std::vector<MaskObject>& objects);

// Converts a mask table of the oldest layout to the current one, beside the old file, and opens
// the result. The old table stays whole until the converted one replaces it. Null on failure
// (no message when the table holds no record). The table layouts of the address file are
// converted afterwards (ConvertTableLayout).
std::unique_ptr<MaskTable> ConvertMaskTable(MaskTable& old);

// Rewrites the column entries of the address file's table layouts that the oldest layout wrote
// with frames. False when the catalogue exists but cannot be opened or written.
bool ConvertTableLayout(const QString& maskPath);
