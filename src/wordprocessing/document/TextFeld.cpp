/*
 * Marks runs of text as fields through character-format properties alone and finds them again from
 * a position inside. Insert writes the text with the format that Format builds, which stamps kind,
 * target and a fresh number on it; FieldAt reads these back from the fragments of one block and
 * returns the whole run as a selection.
 */
#include "wordprocessing/document/TextFeld.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <atomic>
#include <vector>

namespace feld {

int NeueNummer()
{
    // Starts at 1, since intProperty gives 0 for a format without a number.
    static std::atomic<int> next{1};
    return next++;
}

QTextCharFormat Format(FeldArt art, const QString& ziel, QTextCharFormat basis)
{
    basis.setProperty(Art, int(art));
    basis.setProperty(Ziel, ziel);
    basis.setProperty(Nummer, NeueNummer());
    if (art == FeldArt::Link) {
        basis.setAnchor(true);
        basis.setAnchorHref(ziel);
        basis.setForeground(QColor(0, 0, 255));
        basis.setFontUnderline(true);
    }
    return basis;
}

void Insert(QTextCursor& cursor, FeldArt art, const QString& text, const QString& ziel)
{
    // Right behind a field this format still carries that field's properties; left in, they would
    // pass to the text typed after the new one.
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(Art);
    plain.clearProperty(Ziel);
    plain.clearProperty(Nummer);
    if (plain.isAnchor()) {
        plain.setAnchor(false);
        plain.clearProperty(QTextFormat::AnchorHref);
    }
    cursor.insertText(text, Format(art, ziel, plain));
    // What is typed behind the field does not become part of it.
    cursor.setCharFormat(plain);
}

QTextCursor FieldAt(QTextDocument* document, int position)
{
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid())
        return {};
    std::vector<QTextFragment> fragments;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        fragments.push_back(it.fragment());
    const auto hit = std::find_if(fragments.begin(), fragments.end(), [&](const QTextFragment& f) {
        // Half-open: a field of length 4 at position 10 covers 10 to 13, and 14 belongs to what
        // follows.
        return position >= f.position() && position < f.position() + f.length();
    });
    if (hit == fragments.end() || ArtVon(hit->charFormat()) == FeldArt::Keins)
        return {};
    // Qt splits a field into several fragments when parts of it are formatted; its number joins
    // them again.
    const int nummer = hit->charFormat().intProperty(Nummer);
    const auto same = [&](const QTextFragment& f) {
        return ArtVon(f.charFormat()) != FeldArt::Keins &&
               f.charFormat().intProperty(Nummer) == nummer;
    };
    auto first = hit;
    // Both walks end at the block's first and last fragment, so the selection stays within one
    // paragraph.
    while (first != fragments.begin() && same(*(first - 1)))
        --first;
    auto last = hit;
    while (last + 1 != fragments.end() && same(*(last + 1)))
        ++last;
    QTextCursor selection(document);
    selection.setPosition(first->position());
    selection.setPosition(last->position() + last->length(), QTextCursor::KeepAnchor);
    return selection;
}

} // namespace feld
