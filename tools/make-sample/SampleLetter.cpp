#include "SampleLetter.h"

#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/document/TextSeite.h"
#include "wordprocessing/editor/SeitenMass.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/merge/Platzhalter.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

int Twips(double millimetres)
{
    return int(std::lround(millimetres * 1440.0 / 25.4));
}

double Pixels(double millimetres)
{
    return seitenmass::Pixel(Twips(millimetres));
}

// Where the lines of form B stand, from the paper's top edge.
constexpr double TopMargin = 20.0;
constexpr double ReturnLine = 58.2;  // the last line of the remarks zone, above the address
constexpr double AddressZone = 62.7; // the address itself
constexpr double InfoLine = 98.4;    // the date, below the address field
constexpr double AddressLine = 4.5;  // 11 points with their spacing

class Writer
{
public:
    explicit Writer(QTextDocument& text)
        : m_cursor(&text)
    {}

    // Starts a paragraph of one line, the given distance below the last.
    Writer& Line(double height, double gap = 0, Qt::Alignment align = Qt::AlignLeft)
    {
        QTextBlockFormat block;
        block.setAlignment(align);
        block.setTopMargin(Pixels(gap));
        if (m_first)
            m_cursor.setBlockFormat(block);
        else
            m_cursor.insertBlock(block);
        m_first = false;
        m_position += gap + height;
        return *this;
    }

    // A paragraph of running text with its natural height.
    Writer& Paragraph(const QString& text, double gapBefore)
    {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignJustify);
        block.setTopMargin(Pixels(gapBefore));
        m_cursor.insertBlock(block);
        return Text(text);
    }

    Writer& Text(const QString& text, int points = 11, bool bold = false, bool underline = false)
    {
        m_cursor.insertText(text, Format(points, bold, underline));
        return *this;
    }

    Writer& Field(const QString& placeholder, int points = 11)
    {
        m_cursor.setCharFormat(Format(points, false, false));
        feld::Insert(m_cursor, FeldArt::Platzhalter, placeholder, placeholder);
        return *this;
    }

    double Position() const { return m_position; }
    QTextBlock Block() const { return m_cursor.block(); }

private:
    static QTextCharFormat Format(int points, bool bold, bool underline)
    {
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Liberation Sans")});
        format.setFontPointSize(points);
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(underline);
        return format;
    }

    QTextCursor m_cursor;
    bool m_first = true;
    double m_position = TopMargin;
};

// Moves the block, and all after it, so that its top stands at the place (millimetres from the
// paper's top edge) in the text's own layout, by the top margin of the block given.
void Place(QTextDocument& text, const QTextBlock& block, double millimetres,
           const QTextBlock& spacer)
{
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    const double first = layout->blockBoundingRect(text.begin()).top();
    const double wanted = Pixels(millimetres - TopMargin);
    const double delta = wanted - (layout->blockBoundingRect(block).top() - first);
    QTextBlockFormat format = spacer.blockFormat();
    format.setTopMargin(std::max(0.0, format.topMargin() + delta));
    QTextCursor(spacer).setBlockFormat(format);
}

} // namespace

void BuildSampleLetter(QTextDocument& text, TextSeite& seite)
{
    text.clear();
    seite = TextSeite{};
    seite.links = Twips(25);
    seite.rechts = Twips(20);
    seite.oben = Twips(TopMargin);
    seite.unten = Twips(25);
    seite.fussAbstand = Twips(10);

    Writer letter(text);
    letter.Line(8, 0, Qt::AlignRight).Text(QStringLiteral("Norvex Software GmbH"), 16, true);
    letter.Line(5, 0, Qt::AlignRight)
        .Text(QStringLiteral("Adressverwaltung \u00b7 Beratung \u00b7 Schulung"), 8);
    // The return address closes the remarks zone; the address zone follows at 62.7 mm.
    letter.Line(4, ReturnLine - letter.Position());
    const QTextBlock returnLine = letter.Block();
    letter.Text(
        QStringLiteral("Norvex Software GmbH \u00b7 Hafenstra\u00dfe 12 \u00b7 50667 K\u00f6ln"), 7,
        false, true);
    letter.Line(AddressLine, 0.5).Field(QStringLiteral("{FIRMA}"));
    const QTextBlock address = letter.Block();
    letter.Line(AddressLine)
        .Field(QStringLiteral("{VORNAME}"))
        .Text(QStringLiteral(" "))
        .Field(QStringLiteral("{NACHNAME}"));
    letter.Line(AddressLine)
        .Field(QStringLiteral("{STRASSE}"))
        .Text(QStringLiteral(" "))
        .Field(QStringLiteral("{HAUSNR}"));
    letter.Line(AddressLine)
        .Field(QStringLiteral("{PLZ}"))
        .Text(QStringLiteral(" "))
        .Field(QStringLiteral("{ORT}"));
    // Below the address field (which ends at 90 mm) the date, then subject and salutation.
    letter.Line(AddressLine, InfoLine - AddressLine - letter.Position(), Qt::AlignRight);
    const QTextBlock date = letter.Block();
    letter.Text(QStringLiteral("K\u00f6ln, ")).Field(platzhalter::Datum);
    letter.Line(AddressLine, 8.5)
        .Text(QStringLiteral("Ihre Kundennummer "), 11, true)
        .Field(QStringLiteral("{KUNDENNR}"));
    letter.Line(AddressLine, 8.5).Field(QStringLiteral("{BRIEFANR}"));
    letter.Paragraph(QStringLiteral("vielen Dank f\u00fcr Ihr Interesse an unserer "
                                    "Adressverwaltung. Gern stellen wir Ihnen die neue Fassung "
                                    "pers\u00f6nlich vor: mit Briefen und Serienbriefen aus "
                                    "Vorlagen, Suche, Dubletten und Etiketten."),
                     4.5);
    letter.Paragraph(QStringLiteral("Bitte rufen Sie uns an, damit wir einen Termin "
                                    "vereinbaren k\u00f6nnen."),
                     4.5);
    letter.Paragraph(QStringLiteral("Mit freundlichen Gr\u00fc\u00dfen"), 4.5);
    letter.Paragraph(QStringLiteral("Norvex Software GmbH"), 13.5);

    // The lines' heights are the fonts'; the zones are placed by the layout itself, as the page
    // view and the printer lay the text out.
    text.setTextWidth(seitenmass::Pixel(seite.TextBreite()));
    Place(text, address, AddressZone, returnLine);
    Place(text, returnLine, ReturnLine, returnLine);
    Place(text, address, AddressZone, address);
    Place(text, date, InfoLine, date);

    QTextDocument footer;
    QTextCursor cursor(&footer);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat small;
    small.setFontFamilies({QStringLiteral("Liberation Sans")});
    small.setFontPointSize(8);
    cursor.insertText(QStringLiteral("Norvex Software GmbH \u00b7 Hafenstra\u00dfe 12 \u00b7 50667 "
                                     "K\u00f6ln \u00b7 Telefon 0221 123456 \u00b7 Seite "),
                      small);
    cursor.setCharFormat(small);
    feld::Insert(cursor, FeldArt::Seitenzahl, QStringLiteral("#"), {});
    seite.SetText(KopfFussArt::Fuss, QTextDocumentFragment(&footer));
}

QString WriteSampleLetter(const QString& folder, QString* problem)
{
    QTextDocument text;
    TextSeite seite;
    BuildSampleLetter(text, seite);
    const QString path = QDir(folder).filePath(QStringLiteral("Brief DIN 5008.brf"));
    if (!DocumentFiles::Save(path, FileFormat::Brief, text, seite, problem))
        return {};
    return path;
}
