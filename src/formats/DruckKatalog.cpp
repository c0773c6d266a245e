/*
 * Opens the print catalogue of an address window and hands out its formats. Open reads the list
 * once and returns an object only if that list holds a format, so the indices used by Load and
 * IndexOf always have at least entry 0. Load fetches the record again through the number kept in
 * the list, so it can fail for a format that is still listed.
 */
#include "formats/DruckKatalog.h"

#include "addresswindow/FensterDoc.h"
#include "foundation/Messages.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Printing.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"

namespace {

// What ReportMissing needs for one kind: the right to design it, the designer's command, and the
// texts for no right, for the offer and for a designer that cannot be started now.
struct Fehlend
{
    Right right;
    const Command* designer;
    Text noRight, ask, plain;
};

Fehlend MissingFor(VorlageArt art)
{
    switch (art) {
    case VorlageArt::Liste:
        return {Right::Lists, &command::DesignLists, text::ListFileMissingNoRight,
                text::ListFileMissingAsk, text::ListFileMissing};
    case VorlageArt::Etikett:
        return {Right::Labels, &command::DesignLabels, text::LabelFileMissingNoRight,
                text::LabelFileMissingAsk, text::LabelFileMissing};
    case VorlageArt::Karteikarte:
        break;
    }
    return {Right::IndexCards, &command::DesignIndexCards, text::CardFileMissingNoRight,
            text::CardFileMissingAsk, text::CardFileMissing};
}

void ReportMissing(VorlageArt art)
{
    const Fehlend missing = MissingFor(art);
    // The right is checked before the command, so that a user without it gets the text about the
    // right and not the plain one.
    if (!Session::Current().Has(missing.right)) {
        ShowMessageById(missing.noRight, Buttons::Ok, Icon::Information);
        return;
    }
    CommandRouter& router = CommandRouter::Instance();
    if (!router.IsEnabled(missing.designer->id)) {
        ShowMessageById(missing.plain, Buttons::Ok, Icon::Information);
        return;
    }
    if (ShowMessageById(missing.ask, Buttons::YesNo, Icon::Question, Answer::Yes) == Answer::Yes)
        router.Trigger(missing.designer->id);
}

} // namespace

DruckKatalog::DruckKatalog(VorlageArt art, std::unique_ptr<Formatkatalog> catalogue,
                           std::vector<Format> formats)
    : m_art(art)
    , m_catalogue(std::move(catalogue))
    , m_formats(std::move(formats))
{}

std::unique_ptr<DruckKatalog> DruckKatalog::Open(FensterDoc& doc, VorlageArt art)
{
    const QString path = Formatkatalog::PathFor(doc.Path(), KatalogVon(art));
    auto catalogue = Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
    std::vector<Format> formats;
    if (catalogue)
        formats = catalogue->List();
    if (formats.empty()) {
        // A file that exists but did not open, or lost every format it held, has been told as
        // what it is: it is neither missing nor empty.
        const bool told = catalogue ? catalogue->CutShort() : Formatkatalog::Holds(path);
        // Closes the catalogue first, because ReportMissing may start the designer, and this
        // reader should not hold the file open meanwhile.
        catalogue.reset();
        if (!told)
            ReportMissing(art);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<DruckKatalog>(
        new DruckKatalog(art, std::move(catalogue), std::move(formats)));
}

std::optional<DruckFormat> DruckKatalog::Load(int index)
{
    if (index < 0 || index >= int(m_formats.size()))
        return std::nullopt;
    const std::optional<Format> format = m_catalogue->Load(m_formats[size_t(index)].recNo);
    if (!format)
        return std::nullopt;
    return LoadDruckFormat(*format);
}

int DruckKatalog::IndexOf(const QString& name, bool last) const
{
    const QString wanted = KatalogName(name);
    // Entry 0 stands for a name that is not found, so the caller always gets an entry to select.
    int found = 0;
    for (int i = 0; i < int(m_formats.size()); ++i) {
        if (m_formats[size_t(i)].name != wanted)
            continue;
        found = i;
        if (!last)
            break;
    }
    return found;
}
