#include "lookup/geo/Ortsdatenbank.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

Ortsdatenbank& Ortsdatenbank::Instance()
{
    static Ortsdatenbank database;
    return database;
}

bool Ortsdatenbank::Load(const QString& folder)
{
    m_available = false;
    m_geo.Close();
    for (const char* name : {"DATAIDX.BIN", "GEO.BIN", "IDX.BIN", "SB.BIN"}) {
        if (!QFileInfo(paths::Resolve(QDir(folder).filePath(QString::fromLatin1(name)))).isFile())
            return false;
    }
    m_available =
        m_sb.Open(folder) && m_index.Load(m_sb, folder) == 0 && m_geo.Open(m_index, m_sb, folder);
    return m_available;
}
