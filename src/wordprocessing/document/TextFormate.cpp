/*
 * Maps format codes to their readers and writers in one process-wide table, and tells a file's
 * code by the detector if one is set, else by its extension.
 */
#include "wordprocessing/document/TextFormate.h"

#include <QFileInfo>
#include <QTextDocument>

#include <map>

namespace textformat {

namespace {

std::map<int, Format>& Registry()
{
    static std::map<int, Format> formats;
    return formats;
}

Detector& CurrentDetector()
{
    static Detector detector;
    return detector;
}

} // namespace

void Set(int code, Format format)
{
    Registry()[code] = std::move(format);
}

const Format* Find(int code)
{
    const auto it = Registry().find(code);
    // The pointer stays valid when other codes are added, as std::map does not move its entries;
    // Set on the same code changes what it points to.
    return it == Registry().end() ? nullptr : &it->second;
}

void SetDetector(Detector detector)
{
    CurrentDetector() = std::move(detector);
}

int FromExtension(const QString& path)
{
    // Just the part behind the last dot counts, in either case: "a.rtf.TXT" gives Text.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"brf")
        return Vorlage;
    if (suffix == u"rtf")
        return Rtf;
    if (suffix == u"txt")
        return Text;
    if (suffix == u"doc")
        return Word;
    if (suffix == u"htm" || suffix == u"html")
        return Html;
    return Unbekannt;
}

int Detect(const QString& path, const QByteArray& bytes, QString* problem)
{
    if (CurrentDetector())
        return CurrentDetector()(path, bytes, problem);
    return FromExtension(path);
}

} // namespace textformat
