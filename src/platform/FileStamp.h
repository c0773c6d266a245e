// What a file holds, in short: two stamps of one path are equal only while its content is. A
// window that read a file keeps its stamp to notice, before it writes the file, that another
// user or program wrote, deleted or renamed it meanwhile.
#pragma once

#include <QByteArray>
#include <QString>

// The size and a hash of the content; empty when there is no file to read at the path.
QByteArray FileStamp(const QString& path);
