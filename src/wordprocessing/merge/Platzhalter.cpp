#include "wordprocessing/merge/Platzhalter.h"

#include "addressfile/FieldValue.h"
#include "foundation/Numbers.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace platzhalter {

std::vector<Bereich> Felder(const QTextDocument& document)
{
    std::vector<Bereich> felder;
    int lastNummer = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const FeldArt art = feld::ArtVon(format);
            if (art == FeldArt::Keins) {
                lastNummer = 0;
                continue;
            }
            const int nummer = format.intProperty(feld::Nummer);
            if (nummer != 0 && nummer == lastNummer && !felder.empty() &&
                felder.back().start + felder.back().length == fragment.position()) {
                felder.back().length += fragment.length();
                felder.back().text += fragment.text();
            } else {
                felder.push_back({fragment.position(), fragment.length(), art, fragment.text()});
            }
            lastNummer = nummer;
        }
        lastNummer = 0;
    }
    return felder;
}

void InsertText(QTextCursor& cursor, const QString& platzhalter)
{
    cursor.insertText(QString());
    feld::Insert(cursor, FeldArt::Platzhalter, platzhalter, platzhalter);
    cursor.insertText(QStringLiteral(" "));
}

void InsertFeld(QTextCursor& cursor, const QString& feldName)
{
    InsertText(cursor, u'{' + feldName.toUpper() + u'}');
}

namespace {

QString TextWert(const dbase::Field& field, std::string_view stored, const Quelle& quelle)
{
    const QString text = FieldValue::Shown(field, stored);
    const bool anyNumberMark = std::any_of(quelle.formFelder.begin(), quelle.formFelder.end(),
                                           [](const auto& entry) { return entry.second; });
    if (quelle.fuehrendeNull || !anyNumberMark)
        return text;
    const QString name = QString::fromStdString(field.name).toUpper();
    const auto control = std::find_if(quelle.formFelder.begin(), quelle.formFelder.end(),
                                      [&](const auto& entry) { return entry.first == name; });
    if (control == quelle.formFelder.end())
        return {};
    if (!control->second)
        return text;
    // A number kept as text: its digits without leading zeros, and nothing for what is no
    // address number.
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok || number < 1 || number > 999999998)
        return {};
    return QString::number(number);
}

} // namespace

std::optional<QString> Wert(const QString& platzhalter, const Quelle& quelle)
{
    const QString text = platzhalter.trimmed().toUpper();
    if (text.isEmpty())
        return std::nullopt;
    if (text == Datum)
        return quelle.jetzt.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (text == Uhrzeit)
        return quelle.jetzt.time().toString(QStringLiteral("hh:mm"));
    if (text.size() < 2 || !text.startsWith(u'{') || !text.endsWith(u'}'))
        return std::nullopt;
    const QString name = text.mid(1, text.size() - 2);
    if (name.isEmpty() || !quelle.record)
        return QString();
    const auto& fields = quelle.record->Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const dbase::Field& field = fields[i];
        if (QString::fromStdString(field.name).toUpper() != name)
            continue;
        const std::string_view stored = quelle.record->Bytes(static_cast<int>(i));
        QString value;
        switch (field.type) {
        case dbase::FieldType::Logical:
            value = FieldValue::IsTrue(stored) ? QStringLiteral("Ja") : QStringLiteral("Nein");
            break;
        case dbase::FieldType::Date:
        case dbase::FieldType::Numeric:
        case dbase::FieldType::Float:
            value = FieldValue::Shown(field, stored);
            break;
        case dbase::FieldType::Memo:
            break; // the record holds only the memo's block number
        case dbase::FieldType::Character:
            value = TextWert(field, stored, quelle);
            break;
        }
        while (value.endsWith(u' '))
            value.chop(1);
        return value;
    }
    return QString();
}

namespace {

// A paragraph that a line may be joined to: in the same frame and in no table.
bool ImTextfluss(const QTextBlock& block, const QTextBlock& nachbar)
{
    if (!nachbar.isValid())
        return false;
    const QTextCursor hier(block);
    const QTextCursor dort(nachbar);
    return dort.currentFrame() == hier.currentFrame() && !dort.currentTable();
}

// A line of the text (a paragraph, or a part of one between line breaks) with a placeholder in
// it; the cursors follow the line's ends while the placeholders are filled.
struct Zeile
{
    QTextCursor anfang;
    QTextCursor ende;
    bool gefuellt = false; // a placeholder of it received a text
};

Zeile ZeileUm(QTextDocument& document, int position)
{
    const QTextBlock block = document.findBlock(position);
    const QString text = block.text();
    const int inBlock = position - block.position();
    int von = inBlock;
    while (von > 0 && text[von - 1] != QChar::LineSeparator)
        --von;
    int bis = inBlock;
    while (bis < text.size() && text[bis] != QChar::LineSeparator)
        ++bis;
    Zeile zeile{QTextCursor(&document), QTextCursor(&document)};
    zeile.anfang.setPosition(block.position() + von);
    zeile.anfang.setKeepPositionOnInsert(true);
    zeile.ende.setPosition(block.position() + bis);
    return zeile;
}

// Takes out a line that only its placeholders filled and that they left empty, with one of its
// line ends, so that an address has no gap where a record has no company. A line within a
// paragraph goes with a line break, so that the paragraphs around keep their form; a paragraph
// taken out leaves its distance from the text above to the one that moves up into its place.
void EntferneLeer(QTextDocument& document, const Zeile& zeile)
{
    const int von = zeile.anfang.position();
    const int bis = zeile.ende.position();
    QTextCursor cursor(&document);
    cursor.setPosition(von);
    cursor.setPosition(bis, QTextCursor::KeepAnchor);
    // A table keeps its cells, empty or not.
    if (!cursor.selectedText().trimmed().isEmpty() || cursor.currentTable())
        return;
    const QTextBlock block = document.findBlock(von);
    const bool amAnfang = von == block.position();
    const bool amEnde = bis == block.position() + block.length() - 1;
    const auto entferne = [&](int anfang, int ende) {
        cursor.setPosition(anfang);
        cursor.setPosition(ende, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    };
    if (!amEnde) {
        entferne(von, bis + 1); // the line break behind
    } else if (!amAnfang) {
        entferne(von - 1, bis); // the line break before
    } else if (ImTextfluss(block, block.next())) {
        // The empty paragraph's end goes; the paragraph behind keeps its own form.
        const QTextBlock next = block.next();
        QTextBlockFormat format = next.blockFormat();
        format.setTopMargin(block.blockFormat().topMargin());
        const QTextCharFormat zeichen = next.charFormat();
        entferne(von, bis + 1);
        cursor.setBlockFormat(format);
        cursor.setBlockCharFormat(zeichen);
    } else if (ImTextfluss(block, block.previous())) {
        entferne(von - 1, bis);
    }
}

} // namespace

Ergebnis Fuellen(QTextDocument& document, const Quelle& quelle)
{
    Ergebnis ergebnis = Ergebnis::Leer;
    const std::vector<Bereich> felder = Felder(document);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    std::vector<Zeile> zeilen;
    // From the end, so that the positions before stay valid.
    for (auto it = felder.rbegin(); it != felder.rend(); ++it) {
        if (it->art != FeldArt::Platzhalter || it->length > LaengsterPlatzhalter)
            continue;
        const std::optional<QString> wert = Wert(it->text, quelle);
        if (!wert)
            continue;
        if (zeilen.empty() || zeilen.back().anfang.position() > it->start)
            zeilen.push_back(ZeileUm(document, it->start));
        const QString upper = it->text.trimmed().toUpper();
        const bool gefuellt = !wert->isEmpty() || upper == Datum || upper == Uhrzeit;
        zeilen.back().gefuellt = zeilen.back().gefuellt || gefuellt;
        if (gefuellt)
            ergebnis = Ergebnis::Gefuellt;
        cursor.setPosition(it->start);
        cursor.setPosition(it->start + it->length, QTextCursor::KeepAnchor);
        QTextCharFormat plain = cursor.charFormat();
        plain.clearProperty(feld::Art);
        plain.clearProperty(feld::Ziel);
        plain.clearProperty(feld::Nummer);
        cursor.insertText(*wert, plain);
    }
    // The lines were found from the end, so each one taken out leaves the others in place.
    for (const Zeile& zeile : zeilen)
        if (!zeile.gefuellt)
            EntferneLeer(document, zeile);
    cursor.endEditBlock();
    return ergebnis;
}

} // namespace platzhalter
