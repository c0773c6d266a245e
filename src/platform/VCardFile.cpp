#include "platform/VCardFile.h"

#include "platform/SaveFile.h"
#include "platform/Windows1252.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>

#include <cerrno>

namespace vcard {
namespace {

struct Line
{
    QString group; // "item1" of "item1.EMAIL"
    QString name;  // upper case
    QStringList params;
    QStringList types; // lower case, from TYPE= and the bare parameters of 2.1
    QString value;     // as it stood, quoted-printable already decoded
    bool decoded = false;
};

// Splits at the separator where it stands outside double quotes.
QStringList SplitOutsideQuotes(const QString& text, QChar separator)
{
    QStringList parts;
    QString part;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        if (c == separator && !quoted) {
            parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    parts << part;
    return parts;
}

// Splits a structured value at the separators that are not escaped.
QStringList SplitComponents(const QString& value)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            part += value[i];
            part += value[++i];
        } else if (value[i] == u';') {
            parts << part;
            part.clear();
        } else {
            part += value[i];
        }
    }
    parts << part;
    return parts;
}

QString Unescape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == u'n' || next == u'N' ? QChar(u'\n') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\' || c == u',' || c == u';')
            out += u'\\';
        if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c != u'\r')
            out += c;
    }
    return out;
}

QByteArray DecodeQuotedPrintable(const QString& text)
{
    const QByteArray in = text.toLatin1();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(byte);
                i += 2;
                continue;
            }
        }
        if (in[i] == '=' && i == in.size() - 1)
            break; // a soft break left at the end
        out += in[i];
    }
    return out;
}

QString DecodeCharset(const QByteArray& bytes, const QString& charset)
{
    const QString name = charset.toUpper();
    if (name.isEmpty() || name == u"UTF-8") {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
        return cp1252::Decode(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    if (name == u"ISO-8859-1" || name == u"ISO-8859-15" || name == u"WINDOWS-1252" ||
        name == u"CP1252" || name == u"US-ASCII")
        return cp1252::Decode(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (auto decoder = QStringDecoder(name.toLatin1().constData()); decoder.isValid())
        return decoder(bytes);
    return QString::fromLatin1(bytes);
}

bool IsQuotedPrintable(const QString& left)
{
    return left.contains(QStringLiteral("QUOTED-PRINTABLE"), Qt::CaseInsensitive);
}

// The logical lines: folded lines joined, and the soft breaks of quoted-printable values.
QStringList LogicalLines(const QString& text)
{
    QStringList lines;
    const QStringList physical = text.split(u'\n');
    for (QString line : physical) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!lines.isEmpty()) {
            QString& last = lines.back();
            const qsizetype colon = last.indexOf(u':');
            const bool softBreak =
                colon > 0 && IsQuotedPrintable(last.left(colon)) && last.endsWith(u'=');
            if (softBreak) {
                last.chop(1);
                last += line;
                continue;
            }
            if (line.startsWith(u' ') || line.startsWith(u'\t')) {
                last += line.mid(1);
                continue;
            }
        }
        lines << line;
    }
    return lines;
}

std::optional<Line> ParseLine(const QString& text)
{
    const QStringList halves = [&] {
        bool quoted = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'"')
                quoted = !quoted;
            else if (text[i] == u':' && !quoted)
                return QStringList{text.left(i), text.mid(i + 1)};
        }
        return QStringList{};
    }();
    if (halves.isEmpty())
        return std::nullopt;
    Line line;
    QStringList left = SplitOutsideQuotes(halves[0], u';');
    QString name = left.takeFirst().trimmed();
    if (const qsizetype dot = name.indexOf(u'.'); dot > 0) {
        line.group = name.left(dot);
        name = name.mid(dot + 1);
    }
    if (name.isEmpty())
        return std::nullopt;
    line.name = name.toUpper();
    QString charset;
    bool qp = false;
    for (const QString& param : left) {
        const qsizetype equals = param.indexOf(u'=');
        const QString key = equals < 0 ? QString() : param.left(equals).trimmed().toUpper();
        QString value = equals < 0 ? param.trimmed() : param.mid(equals + 1).trimmed();
        value.remove(u'"');
        if (key.isEmpty() || key == u"TYPE") {
            if (value.compare(u"QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0) {
                qp = true;
                continue;
            }
            for (const QString& type : value.split(u',', Qt::SkipEmptyParts))
                line.types << type.trimmed().toLower();
            line.params << (key.isEmpty() ? QStringLiteral("TYPE=") + value : param);
        } else if (key == u"ENCODING" &&
                   value.compare(u"QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0) {
            qp = true;
        } else if (key == u"CHARSET") {
            charset = value;
        } else {
            line.params << param;
        }
    }
    line.value = halves[1];
    if (qp) {
        line.value = DecodeCharset(DecodeQuotedPrintable(line.value), charset);
        line.decoded = true;
    }
    return line;
}

// The value of a 4.0 telephone given as a "tel:" address.
QString PhoneText(const QString& value)
{
    QString text = Unescape(value);
    if (text.startsWith(u"tel:", Qt::CaseInsensitive))
        text = text.mid(4);
    return text;
}

QStringList Padded(QStringList parts, qsizetype count)
{
    while (parts.size() < count)
        parts << QString();
    return parts;
}

void TakeAddress(Contact& contact, bool business, const QString& value)
{
    QStringList parts = Padded(SplitComponents(value), 7);
    for (QString& part : parts)
        part = Unescape(part);
    const int base = business ? BusinessStreet : HomeStreet;
    contact.values[std::size_t(base)] = parts[2];
    contact.values[std::size_t(base + 1)] = parts[3];
    contact.values[std::size_t(base + 2)] = parts[5];
    contact.values[std::size_t(base + 3)] = parts[6];
    (business ? contact.businessAddress : contact.homeAddress) = parts;
}

// The slot a telephone line fills, by its types; -1 for kinds the values do not hold.
int PhoneSlot(const QStringList& types)
{
    const bool work = types.contains(u"work");
    if (types.contains(u"fax"))
        return work ? BusinessFax : HomeFax;
    if (types.contains(u"cell"))
        return Mobile;
    if (types.contains(u"pager") || types.contains(u"video") || types.contains(u"modem") ||
        types.contains(u"car") || types.contains(u"isdn") || types.contains(u"textphone"))
        return -1;
    return work ? BusinessPhone : HomePhone;
}

// Takes a line into the contact's values; false when the values have no place for it.
bool Take(Contact& contact, const Line& line)
{
    auto free = [&](int slot) { return contact.values[std::size_t(slot)].isEmpty(); };
    auto set = [&](int slot, const QString& text) {
        contact.values[std::size_t(slot)] = text;
        return true;
    };
    if (!line.group.isEmpty())
        return false;
    if (line.name == u"FN" && free(DisplayName))
        return set(DisplayName, Unescape(line.value));
    if (line.name == u"N" && contact.name.isEmpty()) {
        QStringList parts = Padded(SplitComponents(line.value), 5);
        for (QString& part : parts)
            part = Unescape(part);
        contact.name = parts;
        contact.values[Surname] = parts[0];
        contact.values[GivenName] = parts[1];
        contact.values[Title] = parts[3];
        return true;
    }
    if (line.name == u"ORG" && contact.organisation.isEmpty()) {
        QStringList parts = SplitComponents(line.value);
        for (QString& part : parts)
            part = Unescape(part);
        contact.organisation = parts;
        return set(Company, parts[0]);
    }
    if (line.name == u"EMAIL" && free(EMail))
        return set(EMail, Unescape(line.value));
    if (line.name == u"ADR") {
        const bool business = line.types.contains(u"work");
        if ((business ? contact.businessAddress : contact.homeAddress).isEmpty()) {
            TakeAddress(contact, business, line.value);
            return true;
        }
        return false;
    }
    if (line.name == u"TEL") {
        const int slot = PhoneSlot(line.types);
        return slot >= 0 && free(slot) && set(slot, PhoneText(line.value));
    }
    if (line.name == u"URL") {
        const int slot = line.types.contains(u"work") ? BusinessPage : HomePage;
        return free(slot) && set(slot, Unescape(line.value));
    }
    if (line.name == u"UID" && contact.uid.isEmpty()) {
        contact.uid = Unescape(line.value);
        return true;
    }
    return line.name == u"VERSION";
}

// An unknown line in the form this file writes: the parameters of 2.1 named, a decoded value
// escaped again.
QString Kept(const Line& line)
{
    QString text = line.group.isEmpty() ? line.name : line.group + u'.' + line.name;
    for (const QString& param : line.params)
        text += u';' + param;
    text += u':';
    if (line.decoded) {
        QString value = line.value;
        value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
        value.remove(u'\r');
        text += value;
    } else {
        text += line.value;
    }
    return text;
}

// Folds a line to at most 75 octets, never inside a character.
QByteArray Folded(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype width = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype length = 1;
        const auto lead = uchar(bytes[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        if (width + length > 75) {
            out += "\r\n ";
            width = 1;
        }
        out += bytes.mid(i, length);
        width += length;
        i += length;
    }
    return out + "\r\n";
}

QString Joined(const QStringList& parts)
{
    QStringList escaped;
    for (const QString& part : parts)
        escaped << Escape(part);
    return escaped.join(u';');
}

} // namespace

bool Parse(const QByteArray& raw, std::vector<Contact>& contacts)
{
    contacts.clear();
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.contains('\0'))
        return false;
    const QString text = DecodeCharset(bytes, {});
    std::optional<Contact> open;
    QString card; // the lines of the open contact, for an identity that stays the same
    QSet<QString> made;
    for (const QString& logical : LogicalLines(text)) {
        if (logical.trimmed().isEmpty())
            continue;
        const std::optional<Line> line = ParseLine(logical);
        if (!line)
            return false;
        if (line->name == u"BEGIN" &&
            line->value.trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0) {
            if (open)
                return false;
            open.emplace();
            card.clear();
            continue;
        }
        if (!open)
            return false;
        if (line->name == u"END" &&
            line->value.trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0) {
            // A contact without an identity gets one from its text, the same at every reading
            // until a rewrite stores it.
            if (open->uid.isEmpty()) {
                const QString base = QString::fromLatin1(
                    QCryptographicHash::hash(card.toUtf8(), QCryptographicHash::Sha1).toHex());
                QString uid = base;
                for (int n = 2; made.contains(uid); ++n)
                    uid = base + u'-' + QString::number(n);
                made.insert(uid);
                open->uid = uid;
            }
            contacts.push_back(std::move(*open));
            open.reset();
            continue;
        }
        card += logical + u'\n';
        if (!Take(*open, *line))
            open->others << Kept(*line);
    }
    return !open;
}

QByteArray Serialize(const std::vector<Contact>& contacts)
{
    QByteArray out;
    for (const Contact& c : contacts) {
        const auto& v = c.values;
        auto line = [&](const QString& text) { out += Folded(text); };
        auto single = [&](const char* left, int slot) {
            if (!v[std::size_t(slot)].isEmpty())
                line(QString::fromLatin1(left) + Escape(v[std::size_t(slot)]));
        };
        line(QStringLiteral("BEGIN:VCARD"));
        line(QStringLiteral("VERSION:3.0"));
        line(QStringLiteral("UID:") + Escape(c.uid));
        line(QStringLiteral("FN:") + Escape(v[DisplayName]));
        QStringList name = Padded(c.name, 5);
        name[0] = v[Surname];
        name[1] = v[GivenName];
        name[3] = v[Title];
        line(QStringLiteral("N:") + Joined(name));
        if (!v[Company].isEmpty() || c.organisation.size() > 1) {
            QStringList organisation = Padded(c.organisation, 1);
            organisation[0] = v[Company];
            line(QStringLiteral("ORG:") + Joined(organisation));
        }
        single("EMAIL;TYPE=INTERNET:", EMail);
        for (const bool business : {false, true}) {
            const int base = business ? BusinessStreet : HomeStreet;
            QStringList parts = Padded(business ? c.businessAddress : c.homeAddress, 7);
            parts[2] = v[std::size_t(base)];
            parts[3] = v[std::size_t(base + 1)];
            parts[5] = v[std::size_t(base + 2)];
            parts[6] = v[std::size_t(base + 3)];
            if (!parts.join(QString()).isEmpty())
                line((business ? QStringLiteral("ADR;TYPE=WORK:")
                               : QStringLiteral("ADR;TYPE=HOME:")) +
                     Joined(parts));
        }
        single("TEL;TYPE=HOME,VOICE:", HomePhone);
        single("TEL;TYPE=HOME,FAX:", HomeFax);
        single("TEL;TYPE=CELL:", Mobile);
        single("TEL;TYPE=WORK,VOICE:", BusinessPhone);
        single("TEL;TYPE=WORK,FAX:", BusinessFax);
        single("URL;TYPE=HOME:", HomePage);
        single("URL;TYPE=WORK:", BusinessPage);
        for (const QString& other : c.others)
            line(other);
        line(QStringLiteral("END:VCARD"));
    }
    return out;
}

ReadStatus Read(const QString& path, std::vector<Contact>& contacts)
{
    contacts.clear();
    QFile file(path);
    if (!file.exists())
        return ReadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadStatus::Unreadable;
    return Parse(bytes, contacts) ? ReadStatus::Ok : ReadStatus::Damaged;
}

bool Write(const QString& path, const std::vector<Contact>& contacts, QString* reason)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = SaveFileOpenReason(file);
        return false;
    }
    const QByteArray bytes = Serialize(contacts);
    if (file.write(bytes) != bytes.size()) {
        if (reason)
            *reason = SaveFileWriteReason(file, errno);
        return false;
    }
    return CommitSaveFile(file, reason);
}

} // namespace vcard
