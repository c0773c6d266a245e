// What a test reads back from paper and folders: the text of a PDF as pdftotext gives it, the
// answer to the file dialog that asks for the PDF while no printer is installed, the range
// buttons of a print dialog, where a word stands on paper and the size of the paper, the sheet a
// print preview shows, the narrowest gap between words on a line, and the bytes of every file of a
// folder.
#pragma once

#include "foundation/printing/LPrintPreview.h"
#include "foundation/printing/PreviewPages.h"
#include "resources/Text.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

#include <map>
#include <tuple>
#include <utility>

// The text of the PDF laid out as on the page; pages end in form feeds.
inline QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The size of the PDF's first page in points, as pdfinfo gives it; empty where it has none.
inline QSizeF PdfPageSize(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"re(Page size:\s+([\d.]+) x ([\d.]+) pts)re"))
            .match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!match.hasMatch())
        return {};
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

// Where the word first stands in the PDF, on its page, in points from the page's top left corner;
// empty where it does not.
inline QRectF PdfWordBox(const QString& pdf, const QString& word)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QRegularExpression box(
        QStringLiteral(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">%1<)re")
            .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch match =
        box.match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!match.hasMatch())
        return {};
    return QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                  QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
}

// The narrowest gap in points between two words side by side on a line of the PDF, with the two
// words ("left|right"); 1000 where no line has two words. Within a cell two words are a blank
// apart; the texts of two cells further, by their margins.
inline std::pair<double, QString> NarrowestGap(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QString xml = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression item(QStringLiteral(
        R"re(<page |xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)<)re"));
    // The words by page, line (their tops to half a point) and left edge.
    std::map<std::tuple<int, int, double>, std::pair<double, QString>> words;
    int page = -1;
    for (const QRegularExpressionMatch& match : item.globalMatch(xml)) {
        if (match.captured(1).isEmpty())
            ++page;
        else
            words[{page, qRound(match.captured(2).toDouble() * 2), match.captured(1).toDouble()}] =
                {match.captured(3).toDouble(), match.captured(4)};
    }
    std::pair<double, QString> narrowest{1000, QString()};
    for (auto it = words.begin(), next = words.begin(); it != words.end(); it = next) {
        if (++next == words.end())
            break;
        if (std::get<0>(it->first) != std::get<0>(next->first) ||
            std::get<1>(it->first) != std::get<1>(next->first))
            continue;
        const double gap = std::get<2>(next->first) - it->second.first;
        if (gap < narrowest.first)
            narrowest = {gap, it->second.second + u'|' + next->second.second};
    }
    return narrowest;
}

// Answers the file dialog that asks where the PDF goes, as a user who types its name.
inline void SaveAsPdf(const QString& pdf)
{
    WhenShown<QFileDialog>([pdf](QFileDialog& files) {
        ChooseFile(files, pdf);
        QMetaObject::invokeMethod(&files, "accept");
    });
}

// The range button of the dialog labelled with the text (its count in brackets aside).
inline QRadioButton* RangeButton(QWidget& dialog, const Text& text)
{
    for (auto* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text().startsWith(QString(text.Str()).section(u'(', 0, 0)))
            return button;
    }
    return nullptr;
}

// Where the print preview shows its paper: the white among the grey around the pages.
inline QRect PreviewPaper(QWidget& preview)
{
    QWidget* view = preview.findChild<PreviewPages*>()->viewport();
    const QImage image = view->grab().toImage();
    QRect paper;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::white))
                paper |= QRect(x, y, 1, 1);
        }
    }
    return paper;
}

// The next print preview to open has its paper measured into `paper`, then is closed.
inline void MeasureNextPreviewsPaper(QRect& paper)
{
    WhenShown<LPrintPreview>([&paper](LPrintPreview& preview) {
        QApplication::processEvents();
        paper = PreviewPaper(preview);
        preview.reject();
    });
}

// Every file of the folder by name, with its bytes; without the index files when told so (a
// restored table has a time of its own, so opening it builds its index anew).
inline std::map<QString, QByteArray> FolderContents(const QString& folder, bool withIndexes = true)
{
    std::map<QString, QByteArray> contents;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
        if (!withIndexes && info.suffix().compare(QStringLiteral("mdx"), Qt::CaseInsensitive) == 0)
            continue;
        QFile file(info.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly))
            contents[info.fileName()] = file.readAll();
    }
    return contents;
}
