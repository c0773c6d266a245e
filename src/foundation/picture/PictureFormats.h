// The picture format codes that the program stores (in settings, in the save dialog's result)
// and the image readers and writers that serve them. Only formats with an installed reader or
// writer are offered anywhere.
#pragma once

#include <QByteArray>
#include <QString>

namespace pictureformat {

inline constexpr int Bitmap = 2;
inline constexpr int Jpeg = 21;
inline constexpr int Tiff = 40;
inline constexpr int Png = 33;

// The name of the image format that reads and writes the code, empty when there is none.
QByteArray QtFormat(int code);
bool CanRead(int code);
// The code of the format a file name's extension names; 0 when none is known.
int CodeForPath(const QString& path);
bool CanWrite(int code);

} // namespace pictureformat
