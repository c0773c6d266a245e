/*
 * Narrows a typed text down to one record and leaves the table standing on it. Shorten cuts the
 * key from the right until a seek succeeds, finds out whether one or several records match, and
 * hands several on to Pick, which collects rows while a condition holds and shows them. The
 * table's position is both input and output: Pick needs the tag selected and the table on the
 * first record. After a false result the position has no meaning, because a cancelled list leaves
 * the table where the walk stopped.
 */
#include "lookup/directory/AuswahlLauf.h"

#include "dbase/CaseMap.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/Directory.h"

namespace auswahl {

namespace {

// The titles stand in the order of the cells that Row returns for the same value, so a change in
// one switch needs its counterpart in the other.
QStringList Columns(Spalten columns)
{
    switch (columns) {
    case Spalten::Countries:
        return {text::ColumnNumber, text::ColumnCountryCode, text::ColumnCountry};
    case Spalten::PlacesOfCode:
        return {text::ListPlace};
    case Spalten::Places:
        return {text::ListPostalCode, text::ListPlace, text::ColumnState};
    case Spalten::Streets:
        return {text::ListPostalCode, text::ListStreet, text::ColumnDistrict};
    case Spalten::StreetsOfName:
        return {text::ListPostalCode, text::ColumnDistrict};
    case Spalten::StreetRanges:
        return {text::ListStreet, text::ColumnHouseNumber, text::ColumnDistrict};
    case Spalten::LargeRecipients:
        return {text::ListPostalCode, text::ColumnName, text::ListStreet, text::ListPlace};
    case Spalten::Banks:
        return {text::ListBankCode, text::ListBank, text::ListPlace};
    }
    return {};
}

QString PlaceName(const AuskunftTabelle& t)
{
    const QString addition = t.Text("ORT2");
    return addition.isEmpty() ? t.Text("ORT1") : t.Text("ORT1") + u' ' + addition;
}

// An empty upper end is shown as the open-end text, and kind "0" gives an empty cell in place of a
// range. From "1" to "21" with kind "2" gives "1 - 21" and the text for odd numbers.
QString HouseNumbers(const AuskunftTabelle& t)
{
    const QString to = t.Text("HNR_BIS").trimmed();
    const QString range = t.Text("HNR_VON").trimmed() + QStringLiteral(" - ") +
                          (to.isEmpty() ? text::HouseNumbersToEnd.Str() : to);
    const QString kind = t.Text("HNR_KNZ").trimmed();
    if (kind == u"0")
        return {};
    return range + u' ' +
           (kind == u"1" ? text::HouseNumbersEven.Str() : text::HouseNumbersOdd.Str());
}

// The running number is shown in the country list alone.
QStringList Row(const AuskunftTabelle& t, Spalten columns, int number)
{
    switch (columns) {
    case Spalten::Countries:
        return {QString::number(number), t.Text("LND_LKZ"), t.Text("LND_LAND")};
    case Spalten::PlacesOfCode:
        return {PlaceName(t)};
    case Spalten::Places:
        return {t.Text("PLZ_NEU"), PlaceName(t), t.Text("BUND_LAND")};
    case Spalten::Streets:
        return {t.Text("PLZ_NEU"), t.Text("STR"), t.Text("ORTSTEIL")};
    case Spalten::StreetsOfName:
        return {t.Text("PLZ_NEU"), t.Text("ORTSTEIL")};
    case Spalten::StreetRanges:
        return {t.Text("STR"), HouseNumbers(t), t.Text("ORTSTEIL")};
    case Spalten::LargeRecipients:
        return {t.Text("PLZ_GE"), t.Text("NAME"), t.Text("STR"), PlaceName(t)};
    case Spalten::Banks:
        return {t.Text("BLZ"), t.Text("BANK"), PlaceName(t)};
    }
    return {};
}

bool AskAbout(const AuskunftTabelle& table, const Shortening& setup)
{
    const QString name = table.Text(setup.field);
    const QString question =
        setup.question.Str() + u'\n' + u'\u00bb' + name + u'\u00ab' + u'\n' + setup.take.Str();
    return ShowMessageText(question, Buttons::OkCancel, Icon::Question) == Answer::Ok;
}

} // namespace

std::string Key(const QString& text)
{
    // Encoded first, because the case map works on bytes of the stored code page.
    return dbase::MakeUpperGerman(cp1252::Encode(text));
}

std::string UpperField(const AuskunftTabelle& table, const char* field)
{
    return Key(table.Text(field));
}

bool Pick(AuskunftRueckfrage& ask, AuskunftTabelle& table, Spalten columns, const QString& title,
          const std::function<bool()>& belongs, std::uint32_t extra)
{
    AuskunftRueckfrage::Liste list{.title = title, .columns = Columns(columns), .rows = {}};
    std::vector<std::uint32_t> records;
    {
        LWaitCursor wait;
        if (!table.AtEnd()) {
            do {
                // Matching records lie together in the order of the tag, so the first one that
                // does not belong ends the list.
                if (!belongs())
                    break;
                records.push_back(table.RecNo());
                list.rows.push_back(Row(table, columns, int(records.size())));
            } while (table.Skip(1));
        }
        // Comes after the walk, since Go takes the table away from the place where Skip would
        // continue. Record number 0 means that there is no extra row.
        if (extra != 0 && table.Go(extra)) {
            records.push_back(extra);
            list.rows.push_back(Row(table, columns, int(records.size())));
        }
    }
    if (records.empty())
        return false;
    const std::optional<int> picked = ask.Pick(list);
    // Rows and record numbers were added in pairs, so the row picked is also the index into
    // records. An index outside the list counts as a cancel.
    if (!picked || *picked < 0 || *picked >= int(records.size()))
        return false;
    return table.Go(records[size_t(*picked)]);
}

bool Shorten(AuskunftRueckfrage& ask, AuskunftTabelle& table, const Shortening& setup)
{
    std::string key = Key(setup.typed);
    table.Select(setup.tag);
    // The prefix is never cut. With "NEUSTADT" stored and "Neustadtx" typed, "NEUSTADTX" fails and
    // "NEUSTADT" is found. An empty text makes no seek and ends as no match.
    while (!key.empty() && !table.Seek(setup.prefix + key))
        key.pop_back();
    if (key.empty()) {
        if (setup.noMatchAsBox)
            ShowMessageById(setup.noMatch);
        else
            ask.Status(setup.noMatch);
        return false;
    }
    // A place number at the front keeps the matches inside their place.
    const std::string prefix = setup.prefix;
    const auto matches = [&] {
        if (table.AtEnd())
            return false;
        // Compares the stored bytes with their padding, so a prefix must be filled up to the full
        // width of NR.
        if (!prefix.empty() && table.Bytes("NR") != prefix)
            return false;
        return UpperField(table, setup.field).substr(0, key.size()) == key;
    };
    const std::uint32_t first = table.RecNo();
    // One step tells one match from several; the table then goes back to the first match in either
    // case.
    const bool several = table.Skip(1) && matches();
    table.Go(first);
    if (several) {
        // The title shows as many typed characters as the key has left: "Neustadtx" cut by one
        // gives "(Neustadt ...)".
        const QString title = setup.titleLabel.Str() + QStringLiteral(" (") +
                              setup.typed.left(qsizetype(key.size())) + QStringLiteral(" ...)");
        ask.Status(setup.before);
        // The tag's order from the first match on.
        table.Seek(prefix + key);
        if (Pick(ask, table, setup.columns, title, matches)) {
            // An empty text leaves the status line to the caller, which reports the result itself.
            if (setup.picked.text[0] != 0)
                ask.Status(setup.picked);
            return true;
        }
        if (setup.notPicked.text[0] != 0)
            ask.Status(setup.notPicked);
        return false;
    }
    if (setup.takeSingle) {
        ask.Status(setup.accepted);
        return true;
    }
    if (AskAbout(table, setup)) {
        ask.Status(setup.accepted);
        return true;
    }
    ask.Status(setup.declined);
    return false;
}

bool HouseNumberFits(const AuskunftTabelle& streets, int number)
{
    const int from = streets.Text("HNR_VON").trimmed().toInt();
    const QString toText = streets.Text("HNR_BIS").trimmed();
    // An empty upper end leaves the range open, up to 9999.
    const int to = toText.isEmpty() ? 9999 : toText.toInt();
    if (number < from || number > to)
        return false;
    const QString kind = streets.Text("HNR_KNZ").trimmed();
    // Number and kind must agree in parity: from 2 to 20 with kind "1", 14 fits and 15 does not. A
    // record of kind "0" fits no number here.
    return (number % 2 == 1 && kind == u"2") || (number % 2 == 0 && kind == u"1");
}

int LeadingNumber(const QString& text)
{
    QString digits = text.trimmed();
    // Cuts from the right until digits alone remain: "12a" and "12-14" both give 12, while "a12"
    // is used up and gives -1.
    while (!digits.isEmpty() && !Digits(digits))
        digits.chop(1);
    return digits.isEmpty() ? -1 : digits.toInt();
}

bool Digits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace auswahl
