// A dBASE file cut short, as a copy broken off or a disk that ran full leaves it.
#pragma once

#include "dbase/Table.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>

namespace table_cut {

// Cuts the file behind the records that kept(count) gives of its count (a half record may end it);
// its end-of-file byte goes too. False where the file is no table or cannot be cut.
[[nodiscard]] inline bool Cut(const QString& path, const std::function<double(double)>& kept)
{
    qint64 length = 0;
    double count = 0;
    {
        auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
        if (!table)
            return false;
        length = qint64((*table)->RecordLength());
        count = double((*table)->RecCount());
    }
    const double dropped = count - kept(count);
    return QFile::resize(path, QFileInfo(path).size() - 1 - qint64(dropped * double(length)));
}

} // namespace table_cut

// The table keeps its first records (1.5: one whole record and half the next).
[[nodiscard]] inline bool KeepRecordsOf(const QString& path, double records)
{
    return table_cut::Cut(path, [records](double) { return records; });
}

// The table loses its last records (2.5: two whole records and half the one before).
[[nodiscard]] inline bool DropRecordsOf(const QString& path, double records)
{
    return table_cut::Cut(path, [records](double count) { return count - records; });
}
