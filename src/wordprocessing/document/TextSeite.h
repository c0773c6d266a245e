// The page of a word-processor text: paper size, margins, and the header and footer with their
// first-page variants. It is held beside the QTextDocument of the body; the file formats read
// and write it, the page view draws from it. Lengths are twips (1/1440 inch).
#pragma once

#include <QTextDocumentFragment>

#include <array>

// The four headers and footers; the values are the bits that stored files use for them.
enum class KopfFussArt
{
    Kopf = 1,      // header of every page (of every page but the first, when that has its own)
    ErsteKopf = 2, // header of the first page
    Fuss = 4,      // footer of every page
    ErsteFuss = 8, // footer of the first page
};

struct TextSeite
{
    static constexpr int A4Breite = 11906;
    static constexpr int A4Hoehe = 16837;
    static constexpr int ZweiZentimeter = 1134;

    int breite = A4Breite;
    int hoehe = A4Hoehe;
    int links = ZweiZentimeter;
    int oben = ZweiZentimeter;
    int rechts = ZweiZentimeter;
    int unten = ZweiZentimeter;
    // Distance of the header's top from the paper's top edge, and of the footer's bottom from
    // the paper's bottom edge.
    int kopfAbstand = 708;
    int fussAbstand = 708;

    // Which headers and footers exist, as the bits of KopfFussArt.
    int vorhanden = 0;

    bool Hat(KopfFussArt art) const { return (vorhanden & int(art)) != 0; }
    bool HatKopfFuss() const { return vorhanden != 0; }
    // Whether the first page has a header or footer of its own.
    bool ErsteSeiteAnders() const
    {
        return Hat(KopfFussArt::ErsteKopf) || Hat(KopfFussArt::ErsteFuss);
    }

    // The rich text of one kind; empty for a kind that does not exist.
    const QTextDocumentFragment& Text(KopfFussArt art) const { return texte[Index(art)]; }
    void SetText(KopfFussArt art, const QTextDocumentFragment& text)
    {
        texte[Index(art)] = text;
        vorhanden |= int(art);
    }
    void Remove(KopfFussArt art)
    {
        texte[Index(art)] = {};
        vorhanden &= ~int(art);
    }

    // The header or footer that page `seite` (counted from 1) shows, or nullptr for none.
    const QTextDocumentFragment* KopfFuerSeite(int seite) const
    {
        return Fuer(seite, KopfFussArt::Kopf, KopfFussArt::ErsteKopf);
    }
    const QTextDocumentFragment* FussFuerSeite(int seite) const
    {
        return Fuer(seite, KopfFussArt::Fuss, KopfFussArt::ErsteFuss);
    }

    int TextBreite() const { return breite - links - rechts; }
    int TextHoehe() const { return hoehe - oben - unten; }

    // Page sizes and margins the way stored files may bring them: margins that leave no text
    // area fall back to 0, sizes that are not positive fall back to A4.
    // No paper is larger: a damaged file's page gives A4 instead of a sheet the view cannot
    // lay out.
    static constexpr int GroesstesMass = 5 * 56693; // five metres
    void Normalize()
    {
        if (breite <= 0 || hoehe <= 0 || breite > GroesstesMass || hoehe > GroesstesMass) {
            breite = A4Breite;
            hoehe = A4Hoehe;
        }
        // In 64 bits: a damaged file's margins may each be near the largest number.
        if (links < 0 || rechts < 0 || qint64(links) + rechts >= breite)
            links = rechts = 0;
        if (oben < 0 || unten < 0 || qint64(oben) + unten >= hoehe)
            oben = unten = 0;
        if (kopfAbstand < 0 || kopfAbstand >= hoehe)
            kopfAbstand = 0;
        if (fussAbstand < 0 || fussAbstand >= hoehe)
            fussAbstand = 0;
    }

private:
    static int Index(KopfFussArt art)
    {
        switch (art) {
        case KopfFussArt::Kopf:
            return 0;
        case KopfFussArt::ErsteKopf:
            return 1;
        case KopfFussArt::Fuss:
            return 2;
        case KopfFussArt::ErsteFuss:
            return 3;
        }
        return 0;
    }
    const QTextDocumentFragment* Fuer(int seite, KopfFussArt standard, KopfFussArt erste) const
    {
        if (seite == 1 && ErsteSeiteAnders())
            return Hat(erste) ? &texte[Index(erste)] : nullptr;
        return Hat(standard) ? &texte[Index(standard)] : nullptr;
    }

    std::array<QTextDocumentFragment, 4> texte;
};
