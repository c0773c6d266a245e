#include "wordprocessing/merge/BriefKommandos.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "platform/ProgramFolder.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Letters.h"
#include "shell/Right.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/merge/Einzelbrief.h"

#include <QDir>

namespace briefkommandos {

namespace {

// Without the word processor's window: the letter is saved as a file the user names.
void SpeichernUnter(FensterDoc& doc, Einzelbrief& brief)
{
    LTextFileDialog dialog(&doc.View(), false, static_cast<int>(FileFormat::Rtf));
    if (!dialog.DoModal())
        return;
    QString path = dialog.SelectedPath();
    FileFormat format = static_cast<FileFormat>(dialog.DocumentType());
    if (format == FileFormat::Unknown || format == FileFormat::Unreadable)
        format = FormatForExtension(path);
    if (format == FileFormat::Unknown)
        format = FileFormat::Rtf;
    QString problem;
    if (!DocumentFiles::Save(path, format, *brief.text, brief.seite, &problem)) {
        ShowMessageText(problem, Buttons::Ok, Icon::Error);
        return;
    }
    ShowMessageText(text::LetterSaved.Str() + QDir::toNativeSeparators(path), Buttons::Ok,
                    Icon::Information);
}

void (*g_zeigen)(FensterDoc&, Einzelbrief&) = &SpeichernUnter;

} // namespace

void SetZeigen(void (*zeigen)(FensterDoc& doc, Einzelbrief& brief))
{
    g_zeigen = zeigen ? zeigen : &SpeichernUnter;
}

void OnSingleLetter(FensterDoc& doc)
{
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    if (!doc.QuerySaveRecord())
        return;
    QString vorlage = briefvorlage::Gemerkt(doc.Path());
    if (vorlage.isEmpty()) {
        LTextFileDialog dialog(&doc.View(), true, static_cast<int>(FileFormat::Brief));
        const bool chosen = dialog.DoModal();
        doc.View().update();
        if (!chosen)
            return;
        vorlage = dialog.SelectedPath();
    }
    Einzelbrief brief = BriefAusVorlage(vorlage, QuelleAus(doc));
    if (!brief.text) {
        ShowMessageText(brief.problem, Buttons::Ok, Icon::Error);
        return;
    }
    if (brief.ergebnis == platzhalter::Ergebnis::Leer &&
        ShowMessageById(text::NoMergeFields, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    g_zeigen(doc, brief);
}

void Install(FensterDoc& doc)
{
    doc.Commands().Add(command::SingleLetter,
                       {.run = [&doc] { OnSingleLetter(doc); },
                        .enabled = [&doc] { return doc.CurrentNumber() > 0; },
                        .needs = Right::Export});
}

} // namespace briefkommandos
