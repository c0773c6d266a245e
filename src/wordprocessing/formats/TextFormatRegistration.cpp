/*
 * Registers callbacks that lead to DocumentFiles and CheckFormat, so the document and the preview
 * reach the formats through functions handed to them.
 */
#include "wordprocessing/formats/TextFormatRegistration.h"

#include "foundation/filedialogs/LTextPreview.h"
#include "wordprocessing/document/TextFormate.h"
#include "wordprocessing/formats/DocumentFiles.h"

void RegisterTextFormats()
{
    for (const FileFormat format : {FileFormat::Text, FileFormat::Brief, FileFormat::Html,
                                    FileFormat::Rtf, FileFormat::Unicode, FileFormat::Word}) {
        // The format number is the key, and both handlers capture the format by value, so they do
        // not depend on the loop variable.
        textformat::Set(
            static_cast<int>(format),
            {.lesen =
                 [format](const QByteArray& bytes, QTextDocument& text, TextSeite& seite,
                          QString& fehler) {
                     return DocumentFiles::Read(bytes, format, text, seite, &fehler);
                 },
             .schreiben =
                 [format](const QTextDocument& text, const TextSeite& seite) {
                     // A text that the format cannot hold gives no bytes; the
                     // document refuses to save empty bytes of a non-empty text.
                     return DocumentFiles::Write(format, text, seite).value_or(QByteArray());
                 }});
    }
    textformat::SetDetector([](const QString& path, const QByteArray& bytes, QString* problem) {
        const FormatCheck check = CheckFormat(path, bytes);
        // The caller may pass no place for the problem; the format is returned either way.
        if (problem)
            *problem = check.problem;
        return static_cast<int>(check.format);
    });
    LTextPreview::SetLoader([](const QString& path, QTextDocument& into) {
        // Load needs a page to fill, but the preview takes only the text, so the page is dropped
        // here.
        TextSeite seite;
        return DocumentFiles::Load(path, into, seite);
    });
}
