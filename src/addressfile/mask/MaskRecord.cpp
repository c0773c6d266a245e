/*
 * Translates between the fields of a dBase record, found by name, and a MaskObject. Reading asks a
 * Reader for one value per field and reports no error: an absent field or a number that cannot be
 * read gives a fallback. Writing goes through a Writer that keeps the first error while the
 * remaining fields are still filled, so the caller has to look at the result before storing the
 * record. The two directions must stay in step: a field name, number code or scrambling step
 * changed in one needs the same change in the other.
 */
#include "addressfile/mask/MaskRecord.h"

#include "foundation/Scrambler.h"
#include "platform/Windows1252.h"

#include <cmath>
#include <string>

namespace {

// Keeps only a reference, so it must not outlive the record buffer.
class Reader
{
public:
    explicit Reader(const dbase::RecordBuffer& record)
        : m_record(record)
    {}

    // Compares names exactly, letter case included, and gives a zero-based position. Getting
    // nothing back is what lets the getters below choose their fallback.
    std::optional<int> Index(const char* name) const
    {
        for (std::size_t i = 0; i < m_record.Fields().size(); ++i)
            if (m_record.Fields()[i].name == name)
                return int(i);
        return std::nullopt;
    }
    QString Text(const char* name) const
    {
        const auto i = Index(name);
        return i ? cp1252::Decode(m_record.Text(*i)) : QString();
    }
    int Int(const char* name, int fallback = 0) const
    {
        const auto i = Index(name);
        if (!i)
            return fallback;
        // A number may sit in a character field, as WriteMaskRecord does with ZUGRIFF. There " 2 "
        // gives 2, while a blank or "2x" gives the fallback.
        if (m_record.Fields()[*i].type == dbase::FieldType::Character) {
            bool ok = false;
            const int value = QString::fromLatin1(m_record.Text(*i)).trimmed().toInt(&ok);
            return ok ? value : fallback;
        }
        const auto value = m_record.Number(*i);
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives
        // -3.
        return value ? int(std::lround(*value)) : fallback;
    }
    bool Flag(const char* name, bool fallback = false) const
    {
        const auto i = Index(name);
        if (!i)
            return fallback;
        // The fallback counts only for an absent field; one that is there without a value reads as
        // false.
        return m_record.Logical(*i).value_or(false);
    }
    // EIGENTUM and OEFFNEN: the stored bytes exactly, for a scrambled byte may be a blank.
    QString Scrambled(const char* name) const
    {
        const auto i = Index(name);
        if (!i)
            return {};
        const std::string bytes(m_record.Bytes(*i));
        // Writer::Scrambled leaves the field alone for an empty value, so a field of blanks means
        // no text and must not be unscrambled.
        if (QString::fromLatin1(bytes).trimmed().isEmpty())
            return {};
        std::string plain = ScrambleText(bytes, ScramblerAddend());
        // The padding was scrambled along with the text, so its blanks can be told only now.
        // Blanks that ended the text itself go too: "ab " comes back as "ab".
        while (!plain.empty() && plain.back() == ' ')
            plain.pop_back();
        return cp1252::Decode(plain);
    }

private:
    const dbase::RecordBuffer& m_record;
};

QColor Rgb(const Reader& in, const char* red, const char* green, const char* blue, QColor fallback)
{
    // The red field alone decides on the fallback colour. Where it is present, a missing green or
    // blue counts as 0.
    if (!in.Index(red))
        return fallback;
    // QColor is invalid with a component outside 0 to 255, so a stored 300 becomes 255 and -5
    // becomes 0.
    return QColor(std::clamp(in.Int(red), 0, 255), std::clamp(in.Int(green), 0, 255),
                  std::clamp(in.Int(blue), 0, 255));
}

// Turns both codings of ZUGRIFF into one value. In the two layouts tested first, anything but T or
// Y, a blank included, hides the object; in the others a blank or an unknown number makes it
// writable.
MaskAccess AccessOf(const Reader& in, MaskFormat format)
{
    if (format == MaskFormat::Fields25 || format == MaskFormat::Oldest) {
        // These layouts keep a logical here: true is writable or visible.
        const QString value = in.Text("ZUGRIFF").toUpper();
        const bool yes = value == u"T" || value == u"Y";
        return yes ? MaskAccess::Writable : MaskAccess::Invisible;
    }
    switch (in.Int("ZUGRIFF")) {
    case 1:
        return MaskAccess::ReadOnly;
    case 2:
        return MaskAccess::Invisible;
    default:
        return MaskAccess::Writable;
    }
}

} // namespace

// The format matters for ZUGRIFF alone; every other field is read by its presence and type.
MaskObject ReadMaskRecord(const dbase::RecordBuffer& record, MaskFormat format)
{
    const Reader in(record);
    MaskObject object;
    object.number = in.Text("NUMMER");
    object.text = in.Text("BEZEICHN");
    object.type = in.Int("ART");
    object.access = AccessOf(in, format);
    object.length = in.Int("ANZAHL");
    object.decimals = in.Int("DEZIMAL");
    object.rect = QRect(in.Int("POS_X"), in.Int("POS_Y"), in.Int("BREITE"), in.Int("HOEHE"));
    object.fontName = in.Text("F_NAME");
    object.fontWidth = in.Int("F_BREITE");
    object.fontHeight = in.Int("F_HOEHE");
    // Only 3 reads as bold, and WriteMaskRecord stores 3 or 0, so another style number does not
    // survive a rewrite.
    object.bold = in.Int("F_STIL") == 3;
    object.italic = in.Flag("F_KURSIV");
    object.underline = in.Int("F_UNTERS") != 0;
    object.strikeOut = in.Int("F_DURCHS") != 0;
    object.textColor = Rgb(in, "F_ROT", "F_GRUEN", "F_BLAU", Qt::black);
    object.kind = static_cast<MaskKind>(in.Int("OBJEKT"));
    object.card = in.Int("KARTE");
    object.role = in.Int("EIGENSCH");
    object.quickSearch = in.Flag("SUCHEN");
    object.roleSet = in.Int("GRUPPE");
    // Y and N become 1 and 0, so that both codings compare alike afterwards. Another value is
    // kept, in capitals.
    QString frame = in.Text("RAHMEN").toUpper();
    if (frame == u"Y")
        frame = QStringLiteral("1");
    else if (frame == u"N")
        frame = QStringLiteral("0");
    object.frame = frame;
    object.fillColor = Rgb(in, "H_ROT", "H_GRUEN", "H_BLAU", Qt::white);
    object.owner = in.Scrambled("EIGENTUM");
    object.password = in.Scrambled("OEFFNEN");
    object.field = in.Text("FELD").toUpper();
    object.borderWidth = in.Int("R_BREITE", 1);
    object.borderColor = in.Int("R_FARBE");
    object.borderTop = in.Flag("R_OBEN");
    object.borderBottom = in.Flag("R_UNTEN");
    object.borderLeft = in.Flag("R_LINKS");
    object.borderRight = in.Flag("R_RECHTS");
    return object;
}

namespace {

class Writer
{
public:
    explicit Writer(dbase::RecordBuffer& record)
        : m_record(record)
    {}

    void Text(const char* name, const QString& value)
    {
        // Stays -1 when every character can be encoded.
        qsizetype bad = -1;
        const std::string bytes = cp1252::Encode(value, &bad);
        if (bad >= 0) {
            Fail(name, "a character that stored text cannot hold");
            return;
        }
        Put(name, m_record.SetText(Index(name), bytes));
    }
    void Int(const char* name, int value) { Put(name, m_record.SetNumber(Index(name), value)); }
    void Flag(const char* name, bool value) { Put(name, m_record.SetLogical(Index(name), value)); }
    void Scrambled(const char* name, const QString& value)
    {
        // An empty value leaves the field as it is, so the record has to be blank beforehand.
        if (value.isEmpty())
            return;
        std::string bytes = cp1252::Encode(value);
        // Tested before the padding, because resize would cut a longer value to MaskOwnerWidth
        // bytes without a word.
        if (bytes.empty() || bytes.size() > std::size_t(MaskOwnerWidth)) {
            Fail(name, "owner or password too long or not storable");
            return;
        }
        bytes.resize(MaskOwnerWidth, ' ');
        Put(name, m_record.SetBytes(Index(name), ScrambleText(bytes, ScramblerAddend())));
    }

    dbase::Error Result() const { return m_error; }

private:
    int Index(const char* name) const
    {
        for (std::size_t i = 0; i < m_record.Fields().size(); ++i)
            if (m_record.Fields()[i].name == name)
                return int(i);
        return -1;
    }
    void Put(const char* name, dbase::Error error)
    {
        // Later errors are dropped. The field name goes in front of the detail, so a failure in
        // the first field reads "NUMMER: " and then the reason.
        if (error && !m_error)
            m_error = {error.kind, error.path, std::string(name) + ": " + error.detail};
    }
    void Fail(const char* name, const char* why)
    {
        Put(name, {dbase::ErrorKind::Invalid, {}, why});
    }

    dbase::RecordBuffer& m_record;
    dbase::Error m_error;
};

} // namespace

dbase::Error WriteMaskRecord(dbase::RecordBuffer& record, const MaskObject& object)
{
    Writer out(record);
    out.Text("NUMMER", object.number);
    out.Text("BEZEICHN", object.text);
    out.Int("ART", object.type);
    // Stores the number of the enum value, so MaskAccess must keep the numbers that AccessOf reads
    // back: 1 for read-only, 2 for invisible.
    out.Text("ZUGRIFF", QString::number(int(object.access)));
    out.Int("ANZAHL", object.length);
    out.Int("DEZIMAL", object.decimals);
    out.Int("BREITE", object.rect.width());
    out.Int("HOEHE", object.rect.height());
    out.Int("POS_X", object.rect.x());
    out.Int("POS_Y", object.rect.y());
    out.Text("F_NAME", object.fontName);
    out.Int("F_BREITE", object.fontWidth);
    out.Int("F_HOEHE", object.fontHeight);
    out.Int("F_STIL", object.bold ? 3 : 0);
    out.Flag("F_KURSIV", object.italic);
    out.Int("F_UNTERS", object.underline ? 1 : 0);
    out.Int("F_DURCHS", object.strikeOut ? 1 : 0);
    out.Int("F_ROT", object.textColor.red());
    out.Int("F_GRUEN", object.textColor.green());
    out.Int("F_BLAU", object.textColor.blue());
    out.Int("OBJEKT", int(object.kind));
    out.Int("KARTE", object.card);
    out.Int("EIGENSCH", object.role);
    out.Flag("SUCHEN", object.quickSearch);
    out.Int("GRUPPE", object.roleSet);
    out.Text("RAHMEN", object.frame);
    out.Int("H_ROT", object.fillColor.red());
    out.Int("H_GRUEN", object.fillColor.green());
    out.Int("H_BLAU", object.fillColor.blue());
    out.Scrambled("EIGENTUM", object.owner);
    out.Scrambled("OEFFNEN", object.password);
    out.Text("FELD", object.field);
    out.Int("R_BREITE", object.borderWidth);
    out.Int("R_FARBE", object.borderColor);
    out.Flag("R_OBEN", object.borderTop);
    out.Flag("R_UNTEN", object.borderBottom);
    out.Flag("R_LINKS", object.borderLeft);
    out.Flag("R_RECHTS", object.borderRight);
    return out.Result();
}
