// The sample address file with its print formats in a temporary folder, its table open as a
// print reads it, and a print to a PDF file read back with pdftotext.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "addressfile/range/RecordRange.h"
#include "formats/AdressDruck.h"
#include "formats/DruckFormat.h"

#include <QPageLayout>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A word of the text layer: its box in tenths of a millimetre from the paper's top left corner.
struct PdfWord
{
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int page = 0;
};

class QPrinter;

class PrintFixture : public testing::Test
{
protected:
    void OpenSample(int records);
    DruckFormat SampleFormat(KatalogArt art);
    RecordRange AllRecords();
    // The field's shown text in the record.
    QString Field(std::uint32_t recNo, const char* field);
    // Prints to a PDF file in the folder; false when the printer failed.
    bool PrintPdf(AdressDruck& druck, const QString& name);
    // The same on a printer whose origin is the corner of a printable area inside margins.
    bool PrintPdfWithMargins(AdressDruck& druck, const QString& name, double millimetres);
    // The same on A4 upright or across, measured from the paper's edge, with a bottom margin.
    bool PrintPdfOn(AdressDruck& druck, const QString& name, QPageLayout::Orientation orientation,
                    double bottomMillimetres);
    // A4 from the paper's edge, with what the job changes on it.
    bool PrintPdfOn(AdressDruck& druck, const QString& name,
                    const std::function<void(QPrinter&)>& setUp);
    // The lowest ink on the first page of the last PDF printed, in tenths of a millimetre from
    // the paper's top edge; -1 on a blank page.
    int LowestInk() const;
    // pdftotext's words of the last PDF printed, and its plain text.
    std::vector<PdfWord> Words() const;
    QString PlainText() const;

    QTemporaryDir m_dir;
    QString m_path;
    QString m_pdf;
    std::vector<MaskObject> m_mask;
    std::unique_ptr<AdressTabelle> m_table;
};
