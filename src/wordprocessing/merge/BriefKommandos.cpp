#include "wordprocessing/merge/BriefKommandos.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Letters.h"
#include "shell/Documents.h"
#include "shell/Right.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"

#include <QFileInfo>

namespace briefkommandos {

namespace {

// Opens the letter window on the template and fills it from the record, the body and every
// header and footer, in place so that pictures and links stay as the template has them.
void ImFenster(FensterDoc& doc, const QString& vorlage)
{
    if (!TextverarbeitungDoc::OpenInWindow(vorlage, TextverarbeitungDoc::Modus::Brief, &doc))
        return;
    const std::vector<Document*> letters = Documents::OfKind(DocumentKind::Letter);
    auto* letter = letters.empty() ? nullptr : dynamic_cast<TextverarbeitungDoc*>(letters.back());
    if (letter && letter->Adressen() == &doc)
        letter->FillFromRecord();
}

} // namespace

bool LetterWindowOpen(const FensterDoc& doc)
{
    for (const DocumentKind kind : {DocumentKind::Letter, DocumentKind::WordProcessor})
        for (Document* open : Documents::OfKind(kind))
            if (auto* text = dynamic_cast<TextverarbeitungDoc*>(open);
                text && text->Adressen() == &doc)
                return true;
    return MehrfachbriefDoc::OpenFor(doc) != nullptr;
}

bool CloseTexts(FensterDoc& doc, bool ask)
{
    for (const DocumentKind kind : {DocumentKind::Letter, DocumentKind::WordProcessor})
        for (Document* open : Documents::OfKind(kind))
            if (auto* text = dynamic_cast<TextverarbeitungDoc*>(open);
                text && text->Adressen() == &doc && !text->CloseFile(ask))
                return false;
    // A serial e-mail may be open beside a mail merge or another serial e-mail of the file.
    while (MehrfachbriefDoc* merge = MehrfachbriefDoc::OpenFor(doc))
        if (!merge->CloseFile(ask))
            return false;
    return true;
}

void OnLetterTemplates(FensterDoc& doc)
{
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    // A stale setting is emptied on the way; without a template a new one is begun.
    const QString vorlage = briefvorlage::Gemerkt(doc.Path());
    if (vorlage.isEmpty()) {
        TextverarbeitungDoc::OpenInWindow({}, TextverarbeitungDoc::Modus::Neu, &doc);
        return;
    }
    const auto alreadyOpen = [&vorlage] {
        for (Document* open : Documents::OfKind(DocumentKind::WordProcessor))
            if (QFileInfo(open->Path()) == QFileInfo(vorlage))
                return true;
        return false;
    };
    const bool wasOpen = alreadyOpen();
    // A template that cannot be read has been reported: a new text is begun in its place, from
    // which another template is opened, rather than the command ending at the same message each
    // time.
    if (!TextverarbeitungDoc::OpenInWindow(vorlage, TextverarbeitungDoc::Modus::Vorlage, &doc) &&
        !wasOpen)
        TextverarbeitungDoc::OpenInWindow({}, TextverarbeitungDoc::Modus::Neu, &doc);
}

void OnSingleLetter(FensterDoc& doc)
{
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    if (!doc.QuerySaveRecord())
        return;
    QString vorlage = briefvorlage::Gemerkt(doc.Path());
    for (;;) {
        if (vorlage.isEmpty()) {
            LTextFileDialog dialog(&doc.View(), true, static_cast<int>(FileFormat::Brief));
            const bool chosen = dialog.DoModal();
            doc.View().update();
            if (!chosen)
                return;
            vorlage = dialog.SelectedPath();
        }
        Einzelbrief brief = BriefAusVorlage(vorlage, QuelleAus(doc));
        if (brief.text) {
            if (brief.ergebnis == platzhalter::Ergebnis::Leer &&
                ShowMessageById(text::NoMergeFields, Buttons::YesNo, Icon::Question) != Answer::Yes)
                return;
            ImFenster(doc, vorlage);
            return;
        }
        // A template that cannot be read, the remembered one too, is said; then another is
        // chosen, so that a damaged template never leaves the command at its message.
        ShowMessageText(brief.problem, Buttons::Ok, Icon::Error);
        vorlage.clear();
    }
}

void Install(FensterDoc& doc)
{
    // While a text window works for this file, its letter commands wait for it; so they do
    // while criteria are typed into the form.
    const auto free = [&doc] {
        return doc.OperationMode() != FensterDoc::Mode::Criteria && !LetterWindowOpen(doc);
    };
    doc.Commands().Add(command::SingleLetter,
                       {.run = [&doc] { OnSingleLetter(doc); },
                        .enabled = [&doc, free] { return doc.CurrentNumber() > 0 && free(); },
                        .needs = Right::Export});
    doc.Commands().Add(
        command::LetterTemplates,
        {.run = [&doc] { OnLetterTemplates(doc); }, .enabled = free, .needs = Right::Templates});
    // Nor is the mask redesigned under an open text, whose placeholders and letter record it
    // describes. The designer's command is in the table already: a window's own commands come
    // before its features.
    if (const CommandHandler* designer = doc.Commands().Find(command::MaskDesigner.id)) {
        CommandHandler waiting = *designer;
        waiting.enabled = [&doc, enabled = designer->enabled] {
            return (!enabled || enabled()) && !LetterWindowOpen(doc);
        };
        doc.Commands().Add(command::MaskDesigner.id, std::move(waiting));
    }
}

} // namespace briefkommandos
