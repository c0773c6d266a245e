/*
 * Prepares a sample address file, prints from it to PDF and measures the result with the poppler
 * command line tools. OpenSample must run first, since the catalogue, range and field helpers use
 * the path and table it sets. Each print records its file in m_pdf, which the ink, word and text
 * readers then open, so they see the latest print only. The PDF, the rendered image and the sample
 * share one temporary folder.
 */
#include "PrintFixture.h"

#include "SampleFile.h"
#include "SampleFormats.h"
#include "SampleMask.h"
#include "addressfile/FieldValue.h"
#include "addressfile/formats/Formatkatalog.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

void PrintFixture::OpenSample(int records)
{
    // A failed ASSERT leaves only this method, not the test that called it. The file must exist
    // before its formats are written and before the table opens.
    ASSERT_TRUE(m_dir.isValid());
    m_path = WriteSampleFile(m_dir.path(), records);
    ASSERT_FALSE(m_path.isEmpty());
    ASSERT_TRUE(WriteSampleFormats(m_path));
    m_mask = SampleMask();
    AdressTabelle::Problem problem = AdressTabelle::Problem::None;
    m_table = AdressTabelle::Open(m_path, m_mask, problem);
    ASSERT_TRUE(m_table);
}

// Takes the first format that the catalogue lists. ASSERT needs a void function, so the checks
// here are EXPECT and a catalogue that won't open gives a default DruckFormat.
DruckFormat PrintFixture::SampleFormat(KatalogArt art)
{
    auto catalogue =
        Formatkatalog::Open(Formatkatalog::PathFor(m_path, art), Formatkatalog::Missing::Refuse);
    EXPECT_TRUE(catalogue);
    if (!catalogue)
        return {};
    const std::vector<Format> formats = catalogue->List();
    EXPECT_FALSE(formats.empty());
    return LoadDruckFormat(*catalogue->Load(formats.front().recNo));
}

RecordRange PrintFixture::AllRecords()
{
    RecordRange range;
    EXPECT_FALSE(RecordRange::All(m_table->Table(), m_table->SortTag(), range));
    return range;
}

QString PrintFixture::Field(std::uint32_t recNo, const char* field)
{
    // This moves the shared table to recNo and leaves it there. The move must come before Record()
    // is read, or the bytes would belong to the record visited earlier.
    EXPECT_FALSE(m_table->GoToRecNo(recNo));
    const int index = *m_table->FieldIndex(QString::fromLatin1(field));
    return FieldValue::Shown(m_table->Fields()[size_t(index)], m_table->Record().Bytes(index));
}

bool PrintFixture::PrintPdf(AdressDruck& druck, const QString& name)
{
    return PrintPdfOn(druck, name, [](QPrinter&) {});
}

bool PrintFixture::PrintPdfWithMargins(AdressDruck& druck, const QString& name, double millimetres)
{
    return PrintPdfOn(druck, name, [millimetres](QPrinter& printer) {
        printer.setPageMargins(QMarginsF(millimetres, millimetres, millimetres, millimetres),
                               QPageLayout::Millimeter);
        // Runs after the common setup has turned full page on, so this switch wins and the origin
        // moves to the margin corner.
        printer.setFullPage(false);
    });
}

bool PrintFixture::PrintPdfOn(AdressDruck& druck, const QString& name,
                              QPageLayout::Orientation orientation, double bottomMillimetres)
{
    return PrintPdfOn(druck, name, [&](QPrinter& printer) {
        printer.setPageOrientation(orientation);
        // Full page stays on here, so the margins don't shift the origin: the sides get 10 mm, the
        // top none.
        printer.setPageMargins(QMarginsF(10, 0, 10, bottomMillimetres), QPageLayout::Millimeter);
    });
}

bool PrintFixture::PrintPdfOn(AdressDruck& druck, const QString& name,
                              const std::function<void(QPrinter&)>& setUp)
{
    // Set before printing, so after a failed print the readers still look for this name and not
    // for the previous PDF.
    m_pdf = m_dir.filePath(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    // Comes last so that the job can override the page size and full page defaults above.
    setUp(printer);
    return druck.PrintTo(printer);
}

int PrintFixture::LowestInk() const
{
    // At 254 dots per inch a pixel is a tenth of a millimetre.
    const QString stem = m_dir.filePath(QStringLiteral("ink"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                   QStringLiteral("254"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), m_pdf,
                   stem});
    // The image is complete only once the process has ended. If none was written, the QImage is
    // null with height 0, the loop is skipped and the result is -1.
    process.waitForFinished();
    const QImage page(stem + QStringLiteral(".png"));
    for (int y = page.height() - 1; y >= 0; --y) {
        for (int x = 0; x < page.width(); ++x) {
            // Grey values from 250 to 255 count as paper, so faint smoothing at edges isn't taken
            // for ink. Scanning upwards from the bottom makes the first hit the lowest one: row
            // 2500 means 250 mm from the top.
            if (qGray(page.pixel(x, y)) < 250)
                return y;
        }
    }
    return -1;
}

std::vector<PdfWord> PrintFixture::Words() const
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), m_pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // <word xMin="…" yMin="…" xMax="…" yMax="…">text</word>, and each <page starts a page.
    static const QRegularExpression word(
        QString::fromLatin1("<page |<word xMin=.([0-9.]+). yMin=.([0-9.]+). xMax=.([0-9.]+). "
                            "yMax=.([0-9.]+).>([^<]*)<"));
    std::vector<PdfWord> words;
    // The first page tag raises this to 0, so words on the first page carry page 0.
    int page = -1;
    // A word at 72 points lies one inch in, which gives 254 tenths of a millimetre.
    constexpr double toFormat = 254.0 / 72.0; // points to tenths of a millimetre
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({m.captured(5), m.captured(1).toDouble() * toFormat,
                         m.captured(2).toDouble() * toFormat, m.captured(3).toDouble() * toFormat,
                         m.captured(4).toDouble() * toFormat, page});
    }
    return words;
}

// Unlike Words, this keeps the lines and columns roughly as they stand on the page, but gives no
// positions.
QString PrintFixture::PlainText() const
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), m_pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}
