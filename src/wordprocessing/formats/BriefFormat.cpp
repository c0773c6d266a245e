#include "wordprocessing/formats/BriefFormat.h"

#include "resources/texts/WordProcessor.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/formats/PageSettingsHeader.h"
#include "wordprocessing/formats/RtfReader.h"
#include "wordprocessing/formats/RtfWriter.h"

#include <QTextDocument>
#include <QtEndian>

namespace {

constexpr quint16 BodyVersion = 1;
constexpr quint32 BodyStart = 14;

QString Damaged()
{
    return text::TemplateDamaged.Str();
}

} // namespace

QByteArray WriteBrief(const QTextDocument& body, const TextSeite& page)
{
    QByteArray out = PageSettingsHeader::Write(page);
    char prefix[BodyStart] = {'T', 'V'};
    qToLittleEndian(BodyVersion, prefix + 2);
    qToLittleEndian(BodyStart, prefix + 4);
    qToLittleEndian(quint16(0), prefix + 8);
    qToLittleEndian(quint32(0), prefix + 10);
    out.append(prefix, BodyStart);
    out += WriteRtf(body, page);
    return out;
}

bool ReadBrief(const QByteArray& bytes, QTextDocument& body, TextSeite& page, QString* problem)
{
    body.clear();
    // A template the program writes has its header even when it holds no text.
    if (bytes.isEmpty()) {
        if (problem)
            *problem = text::TemplateFileEmpty.Str();
        return false;
    }
    // A file whose header is whole but that ends before its text begins was cut short, not
    // damaged.
    if (const auto stated = PageSettingsHeader::Length(bytes);
        stated && *stated <= bytes.size() && bytes.size() <= qint64(*stated) + BodyStart) {
        if (problem)
            *problem = text::TemplateTextMissing.Str();
        return false;
    }
    TextSeite header;
    const auto headerLength = PageSettingsHeader::Read(bytes, header);
    if (!headerLength || bytes.size() - *headerLength < BodyStart) {
        if (problem)
            *problem = Damaged();
        return false;
    }
    const char* data = bytes.constData() + *headerLength;
    const quint32 start = qFromLittleEndian<quint32>(data + 4);
    if (qFromLittleEndian<quint16>(data + 2) == 0 || start < BodyStart ||
        start >= bytes.size() - *headerLength) {
        if (problem)
            *problem = Damaged();
        return false;
    }
    const QByteArray rtf = bytes.mid(*headerLength + start);
    if (!ReadRtf(rtf, body, page, problem)) {
        // Its text ends inside its groups where the file was cut short, and where bytes written
        // over it took braces with them: the bytes tell the one from the other.
        if (problem && *problem == text::RtfIncomplete.Str() && WrittenOver(rtf))
            *problem = text::RtfStructureDamaged.Str();
        return false;
    }
    // The header holds the page.
    page.breite = header.breite;
    page.hoehe = header.hoehe;
    page.links = header.links;
    page.oben = header.oben;
    page.rechts = header.rechts;
    page.unten = header.unten;
    return true;
}
