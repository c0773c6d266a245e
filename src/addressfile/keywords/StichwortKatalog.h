// The keyword catalogue of an address file ("stw" beside it): the keywords known for the file, one
// record each in the order they were added. Opened for one operation and closed by the
// destructor; it is made, empty, the first time it is needed.
#pragma once

#include "addressfile/TableHelpers.h"
#include "dbase/Table.h"

#include <QString>
#include <QStringList>

#include <memory>

inline constexpr int StichwortLaenge = 50;

class StichwortKatalog
{
public:
    static QString PathFor(const QString& addressFile);

    // Messages: 20114 the file exists but cannot be opened (it is not made again), 20127 / 20115
    // it cannot be made (20127 saying `kept`, what stays as it was).
    static std::unique_ptr<StichwortKatalog> Open(const QString& addressFile,
                                                  const QString& kept = {});

    StichwortKatalog(const StichwortKatalog&) = delete;
    StichwortKatalog& operator=(const StichwortKatalog&) = delete;
    ~StichwortKatalog();

    // The entries in record order: character 31 removed, trailing white space removed; deleted
    // records and empty entries left out.
    QStringList Entries();
    // Exact, case-sensitive.
    bool Contains(const QString& keyword);
    // Appends the keyword unless the catalogue holds it; false after a message. The room check
    // before it names the address file and that it was not changed, unless `room` names the file
    // and what is kept, as for a keyword added after other files were written.
    bool Add(const QString& keyword, const RecordWriteFailure& room = {});

    bool Close();

private:
    StichwortKatalog(QString addressFile, std::unique_ptr<dbase::Table> table);

    QString m_addressFile;
    std::unique_ptr<dbase::Table> m_table;
};
