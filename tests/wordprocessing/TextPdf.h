// A text printed into a PDF as the print command prints it, and the PDF's words as another
// program reads them.
#pragma once

#include "wordprocessing/frame/TextDruck.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <map>

struct Wort
{
    double x, y;
    int page;
};

// Prints the editor's pages `from` to `to` (all with 0) into the file.
inline bool PrintPdf(TextEditor& editor, const QString& pdf, int from = 0, int to = 0)
{
    TextDruck druck(editor);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    druck.SetUp(printer);
    if (from > 0)
        printer.setFromTo(from, to);
    return druck.PrintTo(printer);
}

// Each word with the top left corner of its box in millimetres and its page, by
// `pdftotext -bbox`, keyed "word@page".
inline std::map<QString, Wort> Words(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::map<QString, Wort> words;
    int page = 0;
    static const QRegularExpression word(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        const QString text = match.captured(3) + QStringLiteral("@") + QString::number(page);
        words.emplace(text, Wort{match.captured(1).toDouble() * 25.4 / 72,
                                 match.captured(2).toDouble() * 25.4 / 72, page});
    }
    return words;
}
