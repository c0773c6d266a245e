/*
 * Makes a letter from a template and the record shown, and remembers which template a user has for
 * an address file. QuelleAus gathers the record and what the form says of its fields;
 * BriefAusVorlage loads the template into a new document and fills body, headers and footers from
 * that source. The remembered path lies in the settings under the user and the address file's
 * path.
 */
#include "wordprocessing/merge/Einzelbrief.h"

#include "addresswindow/FensterDoc.h"
#include "platform/Settings.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "wordprocessing/formats/DocumentFiles.h"

#include <QFileInfo>

Einzelbrief BriefAusVorlage(const QString& vorlage, const platzhalter::Quelle& quelle)
{
    Einzelbrief brief;
    // No template is no error: text stays null, problem empty and ergebnis OhneVorlage.
    if (vorlage.isEmpty())
        return brief;
    brief.text = std::make_unique<QTextDocument>();
    if (!DocumentFiles::Load(vorlage, *brief.text, brief.seite, &brief.problem)) {
        // A null text is how callers tell that there is no letter, so the half-loaded document
        // goes.
        brief.text.reset();
        brief.problem = DocumentFiles::NotLoadedMessage(vorlage, brief.problem);
        return brief;
    }
    brief.ergebnis = platzhalter::Fuellen(*brief.text, quelle);
    // The headers and footers take the record too.
    for (const KopfFussArt art :
         {KopfFussArt::Kopf, KopfFussArt::ErsteKopf, KopfFussArt::Fuss, KopfFussArt::ErsteFuss}) {
        if (!brief.seite.Hat(art) || brief.seite.Text(art).isEmpty())
            continue;
        // Filling works on a document, so the fragment passes through a temporary one.
        QTextDocument teil;
        QTextCursor(&teil).insertFragment(brief.seite.Text(art));
        // Only a success counts here: a placeholder filled in a header makes a letter with an
        // empty body result Gefuellt, while a header without one takes nothing back.
        if (platzhalter::Fuellen(teil, quelle) == platzhalter::Ergebnis::Gefuellt)
            brief.ergebnis = platzhalter::Ergebnis::Gefuellt;
        brief.seite.SetText(art, QTextDocumentFragment(&teil));
    }
    // Loading and filling are no changes by the user.
    brief.text->setModified(false);
    return brief;
}

platzhalter::Quelle QuelleAus(FensterDoc& doc)
{
    platzhalter::Quelle quelle;
    // A pointer to the table's own record, so the source must be used before the table moves on or
    // goes away.
    if (doc.Table())
        quelle.record = &doc.Table()->Record();
    for (const MaskObject& object : doc.Mask()) {
        if (!object.IsFieldObject() || object.field.isEmpty())
            continue;
        // An address-number field, or the mask's data type 1, marks a text field that holds a
        // number: the letter shows it as the form does.
        quelle.formFelder.emplace_back(object.field.toUpper(),
                                       object.kind == MaskKind::AddressNumber || object.type == 1);
    }
    quelle.fuehrendeNull = ProgramSettings::Current().leadingZeros;
    return quelle;
}

namespace briefvorlage {

namespace {

QString Name(const QString& adressDatei)
{
    return QStringLiteral("BriefVorlage:") + adressDatei;
}

} // namespace

QString Gemerkt(const QString& adressDatei)
{
    Settings settings;
    const QString user = Session::Current().UserName();
    const QString vorlage = settings.String(user, Name(adressDatei));
    if (vorlage.isEmpty())
        return {};
    if (QFileInfo(vorlage).isFile() && CheckFileFormat(vorlage).format == FileFormat::Brief)
        return vorlage;
    // Emptied at once, so that the stale path is not checked again on the next call.
    settings.SetValue(user, Name(adressDatei), QString());
    settings.Sync();
    return {};
}

void Merken(const QString& adressDatei, const QString& vorlage)
{
    Settings settings;
    settings.SetValue(Session::Current().UserName(), Name(adressDatei), vorlage);
    settings.Sync();
}

} // namespace briefvorlage
