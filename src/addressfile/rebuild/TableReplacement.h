// A table (with its memo file) built beside the one it replaces and put in its place only once it
// is complete: the new files are renamed over the old ones, and the old production index is
// removed so that it is built again for the new table at the next opening. Until Commit the old
// files are untouched; a replacement that is not committed removes what it built.
#pragma once

#include "dbase/FileSetReplacement.h"
#include "dbase/Table.h"

#include <QString>

#include <memory>
#include <vector>

class TableReplacement
{
public:
    explicit TableReplacement(QString target);
    TableReplacement(const TableReplacement&) = delete;
    TableReplacement& operator=(const TableReplacement&) = delete;
    ~TableReplacement();

    const QString& Target() const { return m_target; }

    // The words for a table that cannot be made where the work is not a change of the mask
    // (20237 says that the mask's changes are not taken): what stays as it was and what to do,
    // after the target and the reason (ShowTableNotBuilt).
    void TellNotBuiltAs(QString kept, QString otherFolder);
    // True once Create has failed with those words, which say all there is to say.
    bool ToldNotBuilt() const { return m_toldNotBuilt; }

    // Creates the new, empty table beside the target, exclusively, through the file layer given
    // (the real one when null). Messages: 20127 disk full, otherwise 20237 or the words given.
    std::unique_ptr<dbase::Table> Create(std::vector<dbase::Field> fields,
                                         dbase::FileSystem* fileSystem = nullptr);

    // Another file to be put in place in the same step as the table: returns where its successor
    // is to be written. A successor never written leaves its file alone.
    QString AlsoReplace(const QString& target);

    // Closes the new table and puts it in place of the old one; the old index goes first.
    // Messages: 20119 the new table cannot be closed, 20213 the old index cannot be removed, 20212
    // the new files cannot be renamed into place.
    bool Commit(std::unique_ptr<dbase::Table>& table);

private:
    QString m_target;
    QString m_builtMemo; // where the engine put the new memo file, beside the new table
    dbase::FileSetReplacement m_files;
    std::string m_tableSuccessor;
    bool m_committed = false;
    QString m_notBuiltKept;
    QString m_notBuiltAdvice;
    bool m_toldNotBuilt = false;
};
