/*
 * Only a Locked error refuses; each table that could be opened goes into m_tables and stays open
 * alone until the object is destroyed.
 */
#include "addressfile/rebuild/ExclusiveHold.h"

#include "addressfile/TableHelpers.h"

#include <QFileInfo>

bool ExclusiveHold::Take(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return true;
    auto opened = dbase::Table::Open(NativePath(path), {.exclusive = true});
    if (!opened)
        return opened.GetError().kind != dbase::ErrorKind::Locked;
    m_tables.push_back(std::move(*opened));
    return true;
}
