#include "wordprocessing/WordProcessing.h"

#include "addresswindow/FensterDoc.h"
#include "shell/Openers.h"
#include "wordprocessing/document/TextFormate.h"
#include "wordprocessing/formats/TextFormatRegistration.h"
#include "wordprocessing/frame/TextverarbeitungBefehle.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/BriefKommandos.h"

#include <QStringDecoder>
#include <QTextDocument>

namespace {

// HTML as Qt writes and reads it: formats, lists, tables and links, without the page.
textformat::Format QtHtml()
{
    return {
        .lesen =
            [](const QByteArray& bytes, QTextDocument& text, TextSeite&, QString&) {
                text.setHtml(QString::fromUtf8(bytes));
                return true;
            },
        .schreiben = [](const QTextDocument& text,
                        const TextSeite&) { return text.toHtml().toUtf8(); },
    };
}

textformat::Format QtPlain()
{
    return {
        .lesen =
            [](const QByteArray& bytes, QTextDocument& text, TextSeite&, QString&) {
                text.setPlainText(QString::fromUtf8(bytes));
                return true;
            },
        .schreiben = [](const QTextDocument& text,
                        const TextSeite&) { return text.toPlainText().toUtf8(); },
    };
}

} // namespace

void InstallWordProcessing()
{
    BuildWordProcessorMenus();
    RegisterTextFormats();
    static bool letters = false;
    if (!letters) {
        letters = true;
        FensterDoc::AddFeature([](FensterDoc& doc) { briefkommandos::Install(doc); });
    }
    if (!textformat::Find(textformat::Html))
        textformat::Set(textformat::Html, QtHtml());
    if (!textformat::Find(textformat::Text))
        textformat::Set(textformat::Text, QtPlain());
    Openers::Set(DocumentKind::WordProcessor, [](const QString& path) {
        return TextverarbeitungDoc::OpenInWindow(path, path.isEmpty()
                                                           ? TextverarbeitungDoc::Modus::Neu
                                                           : TextverarbeitungDoc::Modus::Vorlage);
    });
}
