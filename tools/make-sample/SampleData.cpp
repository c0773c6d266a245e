/*
 * Makes the sample's contacts by drawing names, towns, trades and keywords from fixed lists with
 * one seeded random generator. SampleContacts fills them one after the other, and later values
 * build on earlier draws: the firm's name, the mail address and the letter salutation take up the
 * surname. It then overwrites the last places with altered copies of earlier contacts. The
 * generator starts anew in each call, so two calls with the same count give the same list, and
 * WriteSampleFile relies on that. Adding, removing or moving a draw, or changing a list, gives
 * other contacts.
 */
#include "SampleData.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

const QStringList kMen = {
    QStringLiteral("Thomas"), QStringLiteral("Michael"), QStringLiteral("Andreas"),
    QStringLiteral("Stefan"), QStringLiteral("Frank"),   QStringLiteral("Jürgen"),
    QStringLiteral("Klaus"),  QStringLiteral("Peter"),   QStringLiteral("Wolfgang"),
    QStringLiteral("Markus"), QStringLiteral("Jörg"),    QStringLiteral("Lukas"),
    QStringLiteral("Felix"),  QStringLiteral("Jonas"),   QStringLiteral("Matthias"),
};
const QStringList kWomen = {
    QStringLiteral("Sabine"),  QStringLiteral("Petra"),   QStringLiteral("Monika"),
    QStringLiteral("Claudia"), QStringLiteral("Andrea"),  QStringLiteral("Birgit"),
    QStringLiteral("Ursula"),  QStringLiteral("Susanne"), QStringLiteral("Jana"),
    QStringLiteral("Katrin"),  QStringLiteral("Julia"),   QStringLiteral("Anna"),
    QStringLiteral("Lena"),    QStringLiteral("Sophie"),  QStringLiteral("Käthe"),
};
const QStringList kSurnames = {
    QStringLiteral("Müller"),   QStringLiteral("Schmidt"),    QStringLiteral("Schneider"),
    QStringLiteral("Fischer"),  QStringLiteral("Weber"),      QStringLiteral("Meyer"),
    QStringLiteral("Wagner"),   QStringLiteral("Becker"),     QStringLiteral("Schulz"),
    QStringLiteral("Hoffmann"), QStringLiteral("Schäfer"),    QStringLiteral("Koch"),
    QStringLiteral("Bauer"),    QStringLiteral("Richter"),    QStringLiteral("Klein"),
    QStringLiteral("Wolf"),     QStringLiteral("Schröder"),   QStringLiteral("Neumann"),
    QStringLiteral("Schwarz"),  QStringLiteral("Zimmermann"), QStringLiteral("Braun"),
    QStringLiteral("Krüger"),   QStringLiteral("Hofmann"),    QStringLiteral("Hartmann"),
    QStringLiteral("Lange"),    QStringLiteral("Schmitt"),    QStringLiteral("Werner"),
    QStringLiteral("Krause"),   QStringLiteral("Lehmann"),    QStringLiteral("Köhler"),
};
const QStringList kStreets = {
    QStringLiteral("Hauptstraße"),   QStringLiteral("Schulstraße"), QStringLiteral("Gartenweg"),
    QStringLiteral("Bahnhofstraße"), QStringLiteral("Lindenallee"), QStringLiteral("Ringstraße"),
    QStringLiteral("Am Markt"),      QStringLiteral("Mühlenweg"),   QStringLiteral("Kirchplatz"),
    QStringLiteral("Goethestraße"),  QStringLiteral("Schillerweg"), QStringLiteral("Birkenweg"),
    QStringLiteral("Rosenstraße"),   QStringLiteral("Feldstraße"),  QStringLiteral("Uferweg"),
};
// The codes are text because a number would lose the leading zeros, as in 04109 or 030. They are
// plain ASCII and read as Latin-1, while the name is UTF-16 for its umlauts.
struct Town
{
    const char* postalCode;
    const char16_t* name;
    const char* areaCode;
};
const Town kTowns[] = {
    {"10115", u"Berlin", "030"},
    {"20095", u"Hamburg", "040"},
    {"80331", u"München", "089"},
    {"50667", u"Köln", "0221"},
    {"60311", u"Frankfurt am Main", "069"},
    {"70173", u"Stuttgart", "0711"},
    {"40213", u"Düsseldorf", "0211"},
    {"04109", u"Leipzig", "0341"},
    {"01067", u"Dresden", "0351"},
    {"30159", u"Hannover", "0511"},
    {"90402", u"Nürnberg", "0911"},
    {"28195", u"Bremen", "0421"},
    {"99084", u"Erfurt", "0361"},
    {"24103", u"Kiel", "0431"},
    {"79098", u"Freiburg im Breisgau", "0761"},
    {"93047", u"Regensburg", "0941"},
};
const QStringList kFirmSuffixes = {QStringLiteral("GmbH"), QStringLiteral("AG"),
                                   QStringLiteral("KG"), QStringLiteral("e. K.")};
const QStringList kTrades = {
    QStringLiteral("Druckerei"), QStringLiteral("Tischlerei"), QStringLiteral("Elektro"),
    QStringLiteral("Bäckerei"),  QStringLiteral("Steuerbüro"), QStringLiteral("Autohaus"),
    QStringLiteral("Gärtnerei"), QStringLiteral("Software"),   QStringLiteral("Sanitär"),
    QStringLiteral("Verlag"),
};
const QStringList kCategories = {QStringLiteral("Kunde"), QStringLiteral("Lieferant"),
                                 QStringLiteral("Interessent"), QStringLiteral("Privat")};
// SampleKeywords hands out this same list for the catalogue, so a keyword drawn for a contact is
// also found there.
const QStringList kKeywords = {QStringLiteral("Stammkunde"), QStringLiteral("Weihnachtskarte"),
                               QStringLiteral("Messe 2026"), QStringLiteral("Presse"),
                               QStringLiteral("Rückruf"),    QStringLiteral("Vorstand")};
const QStringList kDomains = {QStringLiteral("example.com"), QStringLiteral("example.org"),
                              QStringLiteral("example.net")};

// Turns a name into a part of a mail or web address: Jürgen becomes juergen, Käthe becomes kaethe.
// Lower case comes first because only the small umlauts are replaced; an Ö would otherwise stay.
// Other letters outside ASCII pass through.
QString Ascii(QString text)
{
    text = text.toLower();
    text.replace(QStringLiteral("ä"), QStringLiteral("ae"));
    text.replace(QStringLiteral("ö"), QStringLiteral("oe"));
    text.replace(QStringLiteral("ü"), QStringLiteral("ue"));
    text.replace(QStringLiteral("ß"), QStringLiteral("ss"));
    text.remove(u' ');
    text.remove(u'.');
    return text;
}

} // namespace

QStringList SampleKeywords()
{
    return kKeywords;
}

// The count must not be negative, as it is converted to an unsigned size for the reservation. Zero
// gives an empty list, since neither loop runs.
std::vector<SampleContact> SampleContacts(int count)
{
    QRandomGenerator random(20261228);
    const auto pick = [&](const QStringList& list) {
        return list[int(random.bounded(list.size()))];
    };
    std::vector<SampleContact> contacts;
    contacts.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        SampleContact c;
        const Town& town = kTowns[random.bounded(int(std::size(kTowns)))];
        const bool woman = random.bounded(2) == 0;
        const bool firm = random.bounded(4) == 0;
        c.firstName = woman ? pick(kWomen) : pick(kMen);
        c.lastName = pick(kSurnames);
        c.salutation = woman ? QStringLiteral("Frau") : QStringLiteral("Herr");
        // About one contact in nine has a title. It must be settled before the letter salutation,
        // which sets it between Frau or Herr and the surname and leaves no double blank when there
        // is none.
        if (random.bounded(9) == 0)
            c.title = random.bounded(2) ? QStringLiteral("Dr.") : QStringLiteral("Prof. Dr.");
        if (firm) {
            c.firm = pick(kTrades) + u' ' + c.lastName + u' ' + pick(kFirmSuffixes);
            c.category = random.bounded(2) ? QStringLiteral("Kunde") : QStringLiteral("Lieferant");
        } else {
            c.category = pick(kCategories);
        }
        c.letterSalutation =
            (woman ? QStringLiteral("Sehr geehrte Frau ") : QStringLiteral("Sehr geehrter Herr ")) +
            (c.title.isEmpty() ? QString() : c.title + u' ') + c.lastName + u',';
        c.street = pick(kStreets);
        c.houseNumber = QString::number(1 + random.bounded(120));
        c.postalCode = QString::fromLatin1(town.postalCode);
        c.city = QString::fromUtf16(town.name);
        const QString area = QString::fromLatin1(town.areaCode);
        // The four digits run from 1000 to 9999, so their number is fixed, and WriteSampleFile can
        // exchange the last one to make the contact people's numbers.
        c.telephone = area + QStringLiteral(" 555") + QString::number(1000 + random.bounded(9000));
        if (random.bounded(2))
            c.mobile = QStringLiteral("0170 555") + QString::number(10000 + random.bounded(90000));
        if (firm)
            c.fax = area + QStringLiteral(" 555") + QString::number(1000 + random.bounded(9000));
        const QString domain = pick(kDomains);
        c.email = Ascii(c.firstName) + u'.' + Ascii(c.lastName) + u'@' + domain;
        if (firm)
            c.web = QStringLiteral("https://www.") + Ascii(c.lastName) + u'.' + domain;
        // Years run from 1940 to 1999. Days stop at 28, so that the date is valid in every month,
        // February included.
        c.birthday =
            QDate(1940 + random.bounded(60), 1 + random.bounded(12), 1 + random.bounded(28));
        c.newsletter = random.bounded(3) == 0;
        // Tenths up to 49999.9: a draw of 123456 gives 12345.6. The 0 of a contact without a firm
        // is not written to the record.
        c.revenue = firm ? double(random.bounded(500000)) / 10.0 : 0;
        c.customerNumber = 10001 + i;
        if (random.bounded(5) == 0)
            c.notes = QStringLiteral("Zuletzt am Telefon gesprochen; wünscht ein neues Angebot.");
        if (random.bounded(3) == 0)
            c.keywords << pick(kKeywords);
        // This draw does not depend on the first and may hit the same word, hence the removal of
        // duplicates below.
        if (random.bounded(6) == 0)
            c.keywords << pick(kKeywords);
        c.keywords.removeDuplicates();
        contacts.push_back(c);
    }
    // A few duplicates: the same person entered twice, with small differences. They take the
    // last places and copy only from the places before them, so that a small sample is not made
    // of copies of one person.
    const int duplicates = std::min(6, count / 10);
    // With 50 contacts there are 5 copies: places 49 down to 45 take contacts 0, 17, 34, 6 and 23,
    // the last two wrapped at 45. Their customer numbers go on after the regular ones, here 10051
    // to 10055, so none is given twice. Fewer than 10 contacts get no copies.
    for (int i = 0; i < duplicates; ++i) {
        SampleContact copy = contacts[size_t(i * 17 % (count - duplicates))];
        copy.houseNumber += QStringLiteral("a");
        copy.customerNumber = 10001 + count + i;
        copy.keywords.clear();
        copy.notes.clear();
        contacts[size_t(count - 1 - i)] = copy;
    }
    return contacts;
}
