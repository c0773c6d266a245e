/*
 * Reads workbooks through FreeXL and writes them as binary records built here byte by byte. For
 * reading, TableNames and OpenTable hand a file to the library once SoundWorkbook has accepted it,
 * and OpenTable copies one sheet into m_fields and m_rows, its first row giving the names. For
 * writing, CreateTable and AddRow gather cell records in m_cells, and nothing reaches the disk
 * before Finish, which puts the surrounding records about them. m_biff and m_biff5 choose the
 * form: 3 and 4 are a bare stream of records, the others a stream inside a compound file.
 */
#include "exchange/dao/ExcelTabelle.h"

#include "addressfile/TableHelpers.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Rebuild.h"

#include <QDate>
#include <QFile>
#include <QtEndian>

#include <freexl.h>
#include <span>
// glib names a member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gsf/gsf.h>
#pragma pop_macro("signals")

#include <climits>
#include <cstring>
#include <span>
#include <vector>

namespace {

// Record types of the workbook stream.
enum : quint16
{
    kBof = 0x0809,
    kEof = 0x000A,
    kCodepage = 0x0042,
    kWindow1 = 0x003D,
    kFont = 0x0031,
    kFormat = 0x041E,
    kXf = 0x00E0,
    kStyle = 0x0293,
    kBoundSheet = 0x0085,
    kDimensions = 0x0200,
    kWindow2 = 0x023E,
    kLabel = 0x0204,
    kNumber = 0x0203,
    kBoolErr = 0x0205,
};

// AddRow counts the row of names too, which leaves room for 65535 records.
constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
constexpr int kMaxText = 255;
// Globals enters the date format under this number and the XF of the date cells refers to it, so
// both must use the same one. Numbers below 164 belong to Excel's built-in formats.
constexpr quint16 kDateFormat = 164;

// Builds the body of a record field by field, in little-endian order whatever the machine. Each
// call returns the object, so that a body can be written as one chain that ends in data.
class Bytes
{
public:
    Bytes& U8(quint8 v)
    {
        data.append(char(v));
        return *this;
    }
    Bytes& U16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
        return *this;
    }
    Bytes& U32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
        return *this;
    }
    Bytes& F64(double v)
    {
        // The bits go through an integer of the same size, whose byte order can then be set.
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian(bits, b);
        data.append(b, 8);
        return *this;
    }
    // A string, its length counted in one byte (short) or two: as UTF-16 in the 97 form, as
    // Windows-1252 bytes in the Excel 5 form.
    Bytes& Text(const QString& text, bool shortLength, bool biff5 = false)
    {
        // The length is narrowed to its field, so a text with a short length may have at most 255
        // characters; the callers pass fixed names or a sheet name cut to 31.
        if (shortLength)
            U8(quint8(text.size()));
        else
            U16(quint16(text.size()));
        if (biff5) {
            data.append(QByteArray::fromStdString(cp1252::Encode(text)));
            return *this;
        }
        // The flag says that each character takes two bytes; the length before it counts
        // characters, not bytes. "AB" with a short length becomes 02 01 41 00 42 00.
        U8(0x01);
        for (QChar c : text)
            U16(c.unicode());
        return *this;
    }
    QByteArray data;
};

// Appends one record: type, length of the body alone, body. The length has 16 bits and the format
// allows 8224 bytes; the longest body built here, a label of 255 characters in the 97 form, has 6
// + 2 + 1 + 510 = 519.
void Record(QByteArray& stream, quint16 type, const QByteArray& body)
{
    Bytes header;
    header.U16(type).U16(quint16(body.size()));
    stream += header.data + body;
}

// The body of the record that opens a part of the stream; kind is 0x0005 for the global part and
// 0x0010 for a sheet. The version stands first, where SoundWorkbook reads it to choose the layout
// of the texts.
QByteArray Bof(quint16 kind, bool biff5)
{
    if (biff5)
        return Bytes().U16(0x0500).U16(kind).U16(0x0DBB).U16(0x07CC).data;
    return Bytes().U16(0x0600).U16(kind).U16(0x0DBB).U16(0x07CC).U32(0).U32(0x0006).data;
}

// Cuts a text to what a cell takes, without splitting a surrogate pair.
QString CellText(QString text, int limit)
{
    if (text.size() > limit) {
        text.truncate(limit);
        // The limit counts UTF-16 units, so a pair lying across it is dropped whole and the text
        // ends one unit short of the limit.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// The workbook's global part, with the sheet starting at sheetOffset.
QByteArray Globals(const QString& sheet, quint32 sheetOffset, bool biff5)
{
    QByteArray stream;
    Record(stream, kBof, Bof(0x0005, biff5));
    Record(stream, kCodepage, Bytes().U16(biff5 ? 1252 : 1200).data);
    Record(stream, kWindow1,
           Bytes()
               .U16(0)
               .U16(0)
               .U16(0x4000)
               .U16(0x2000)
               .U16(0x0038)
               .U16(0)
               .U16(0)
               .U16(1)
               .U16(0x0258)
               .data);
    // The four fonts are alike; the XF records below refer to the first.
    for (int i = 0; i < 4; ++i)
        Record(stream, kFont,
               Bytes()
                   .U16(200)
                   .U16(0)
                   .U16(0x7FFF)
                   .U16(400)
                   .U16(0)
                   .U8(0)
                   .U8(0)
                   .U8(0)
                   .U8(0)
                   .Text(QStringLiteral("Arial"), true, biff5)
                   .data);
    // The length of a format's text takes one byte in the Excel 5 form and two in the 97 form,
    // hence biff5 as the short-length argument as well.
    Record(stream, kFormat,
           Bytes().U16(kDateFormat).Text(QStringLiteral("DD.MM.YYYY"), biff5, biff5).data);
    // Builds an XF body, 16 bytes in the Excel 5 form and 20 in the 97 form. kind tells a style
    // (0xFFF5) from a cell format (0x0001).
    const auto xf = [biff5](quint16 format, quint16 kind, quint8 used) {
        // Excel 5 keeps alignment and the used attributes in two bytes, the colours first.
        if (biff5)
            return Bytes()
                .U16(0)
                .U16(format)
                .U16(kind)
                .U8(0x20)
                .U8(used)
                .U32(0x000020C0)
                .U32(0)
                .data;
        return Bytes()
            .U16(0)
            .U16(format)
            .U16(kind)
            .U8(0x20)
            .U8(0)
            .U8(0)
            .U8(used)
            .U32(0)
            .U32(0)
            .U16(0x20C0)
            .data;
    };
    // An XF is known by its position: 0 to 14 are styles, 15 is the general cell and 16 the date
    // cell. AddRow reaches the date as CellXf() + 1, so the last two must stay next to each other
    // in this order.
    for (int i = 0; i < 15; ++i)
        Record(stream, kXf, xf(0, 0xFFF5, i == 0 ? 0x00 : 0xF4));
    Record(stream, kXf, xf(0, 0x0001, 0x00));
    Record(stream, kXf, xf(kDateFormat, 0x0001, 0x04));
    Record(stream, kStyle, Bytes().U16(0x8000).U8(0).U8(0xFF).data);
    // The offset fills four bytes whatever its value, so the length of the global part does not
    // depend on it. Finish relies on that when it measures the part with an offset of 0.
    Record(stream, kBoundSheet, Bytes().U32(sheetOffset).U16(0).Text(sheet, true, biff5).data);
    Record(stream, kEof, {});
    return stream;
}

void InitialiseGsf()
{
    // The initialiser of a local static runs once, even with several threads, so reading and
    // writing can both call this before they use the library.
    static const bool initialised = [] {
        gsf_init();
        return true;
    }();
    Q_UNUSED(initialised);
}

// Whether each name in the compound file's directory keeps to the 64 bytes of its entry; the
// container library takes a longer length as it comes, the reading library copies that many bytes.
bool NamesFitTheirEntries(const QByteArray& bytes)
{
    // Neither reader checks its offset: what calls them must first make sure that the bytes lie in
    // the file.
    const auto u16 = [&](qint64 at) {
        return qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData() + at));
    };
    const auto u32 = [&](qint64 at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
    };
    // Higher values are marks, such as the end of a chain or a free sector, and so end the loops
    // below.
    constexpr quint32 kLastSector = 0xFFFFFFF9;
    // The header reads below reach exactly this far: 109 entries of 4 bytes from 0x4C end at 76 +
    // 436 = 512.
    if (bytes.size() < 512)
        return false;
    const quint16 shift = u16(0x1E);
    // Sectors have 512 or 4096 bytes; other sizes are refused before they are used in a shift.
    if (shift != 9 && shift != 12)
        return false;
    const qint64 sectorSize = qint64(1) << shift;
    // The header takes the room of one sector, so sector 0 starts one sector into the file. A part
    // of a sector at the end does not count: 2600 bytes with sectors of 512 give 5 - 1 = 4
    // sectors.
    const qint64 sectors = bytes.size() / sectorSize - 1;
    const auto offsetOf = [&](quint32 sector) { return (qint64(sector) + 1) * sectorSize; };
    const auto inFile = [&](quint32 sector) { return qint64(sector) < sectors; };

    // The sectors of the allocation table, from the header and the chain of further lists.
    std::vector<quint32> table;
    for (int i = 0; i < 109; ++i)
        if (const quint32 sector = u32(0x4C + 4 * i); sector <= kLastSector)
            table.push_back(sector);
    quint32 more = u32(0x44);
    // A chain cannot be longer than the file has sectors, so the count of steps ends one that runs
    // in a circle.
    for (qint64 steps = 0; more <= kLastSector; ++steps) {
        if (!inFile(more) || steps > sectors)
            return false;
        const qint64 at = offsetOf(more);
        // The last four bytes of a list sector name the next list, which leaves 127 entries in one
        // of 512 bytes.
        for (qint64 i = 0; i < sectorSize / 4 - 1; ++i)
            if (const quint32 sector = u32(at + 4 * i); sector <= kLastSector)
                table.push_back(sector);
        more = u32(at + sectorSize - 4);
    }
    const qint64 perSector = sectorSize / 4;
    // Looks up the sector that follows in a chain. With 128 entries to a sector, sector 300 is
    // entry 44 of the third table sector (300 / 128 = 2). False when that table sector is not
    // listed or lies outside the file.
    const auto next = [&](quint32 sector, quint32& following) {
        const qint64 index = qint64(sector) / perSector;
        if (index >= qint64(table.size()) || !inFile(table[std::size_t(index)]))
            return false;
        following = u32(offsetOf(table[std::size_t(index)]) + 4 * (sector % perSector));
        return true;
    };

    // The directory is a chain of its own, whose first sector the header names.
    quint32 sector = u32(0x30);
    for (qint64 steps = 0; sector <= kLastSector; ++steps) {
        if (!inFile(sector) || steps > sectors)
            return false;
        // Entries have 128 bytes, with the length of the name at 0x40. It counts bytes of two-byte
        // characters, so an odd length is refused as well as one above 64.
        for (qint64 entry = offsetOf(sector); entry < offsetOf(sector) + sectorSize; entry += 128)
            if (const quint16 length = u16(entry + 0x40); length > 64 || length % 2)
                return false;
        // The first argument is taken by value, so the same variable can receive the result.
        if (!next(sector, sector))
            return false;
    }
    return true;
}

// Where a record keeps the length of its text: the offset in the record and whether the length
// is one byte or two. Labels, formula strings, number formats, fonts and sheet names; from
// Excel 97 on a flag byte follows the length and says whether the characters take two bytes.
struct TextLength
{
    quint16 type;
    // Counted from the record's body, after its type and length.
    int at;
    int size;
};
// In a label (0x0204) row, column and XF take 6 bytes, so the length stands at 6 and the
// characters start at 8. The older label 0x0004 has its length one byte wide at 7.
constexpr TextLength kBareTexts[] = {
    {0x0004, 7, 1}, {0x0204, 6, 2}, {0x00D6, 6, 2}, {0x0207, 0, 2},
    {0x001E, 0, 1}, {0x041E, 2, 1}, {0x0031, 4, 1}, {0x0231, 6, 1},
};
constexpr TextLength kBiff5Texts[] = {
    {0x0204, 6, 2}, {0x00D6, 6, 2}, {0x0207, 0, 2}, {0x041E, 2, 1}, {0x0031, 14, 1}, {0x0085, 6, 1},
};
// The number format (0x041E) has a two-byte length here and a one-byte length in the Excel 5
// table.
constexpr TextLength kBiff8Texts[] = {
    {0x0204, 6, 2}, {0x0207, 0, 2}, {0x041E, 2, 2}, {0x0031, 14, 1}, {0x0085, 6, 1},
};

// Whether the texts of a record lie inside it, since the library copies them unchecked.
bool TextsFit(quint16 type, const uchar* data, int length, std::span<const TextLength> texts,
              bool flagged)
{
    // A record whose type is not in the table passes unchecked.
    for (const TextLength& text : texts) {
        if (text.type != type)
            continue;
        int at = text.at + text.size;
        // Makes sure that the length, and the flag byte if there is one, lie in the record before
        // they are read; an empty record stops here too.
        if (at + (flagged ? 1 : 0) > length)
            return false;
        const int characters =
            text.size == 1 ? data[text.at] : qFromLittleEndian<quint16>(data + text.at);
        int width = 1;
        if (flagged) {
            const uchar flags = data[at++];
            width = flags & 1 ? 2 : 1;
            at += (flags & 8 ? 2 : 0) + (flags & 4 ? 4 : 0); // counts of runs and extensions
        }
        // A flagged label of 5 two-byte characters starts them at 6 + 2 + 1 = 9 and so needs a
        // body of at least 19 bytes.
        if (at + characters * width > length)
            return false;
    }
    return true;
}

// A bare worksheet of Excel 2 to 4: records of type and length up to the end record, each inside
// the file and no longer than the format allows, and their texts inside them.
bool RecordsFitTheFile(const QByteArray& bytes)
{
    qsizetype at = 0;
    // Fewer than four bytes left cannot hold another record and are accepted as the end, so an
    // empty file passes too.
    while (bytes.size() - at >= 4) {
        const auto* head = reinterpret_cast<const uchar*>(bytes.constData() + at);
        const quint16 type = qFromLittleEndian<quint16>(head);
        const quint16 length = qFromLittleEndian<quint16>(head + 2);
        at += 4;
        // The length is compared with the rest of the file before TextsFit reads the body.
        if (length > 8224 || length > bytes.size() - at ||
            !TextsFit(type, head + 4, length, kBareTexts, false))
            return false;
        at += length;
        // What follows the end record is not looked at.
        if (type == 0x000A)
            return true;
    }
    return true;
}

// Whether a workbook may go to the reading library. That library trusts the compound file's
// directory and the records' lengths and reads past its own buffers on a spoiled file, so a
// compound file is opened here first: its allocation tables and directory must hold, its names
// fit their entries, it must carry a workbook stream, and that stream's records must lie inside it.
// A bare worksheet of Excel 2 to 4 must have its records inside the file; other files are left
// to the library's checks.
bool SoundWorkbook(const std::string& native)
{
    static const char kSignature[8] = {'\xD0', '\xCF', '\x11', '\xE0',
                                       '\xA1', '\xB1', '\x1A', '\xE1'};
    QFile probe(QFile::decodeName(native.c_str()));
    if (!probe.open(QIODevice::ReadOnly))
        return true; // the library says that it cannot be opened
    const QByteArray bytes = probe.readAll();
    probe.close();
    // Without the signature it is no compound file, and the plain record check decides alone.
    if (!bytes.startsWith(QByteArray::fromRawData(kSignature, sizeof kSignature)))
        return RecordsFitTheFile(bytes);
    if (!NamesFitTheirEntries(bytes))
        return false;

    InitialiseGsf();
    GError* error = nullptr;
    GsfInput* file = gsf_input_stdio_new(native.c_str(), &error);
    // Each step runs only if the one before gave an object, so error is set at most once and
    // workbook stays null when anything failed.
    GsfInfile* container = file ? gsf_infile_msole_new(file, &error) : nullptr;
    GsfInput* workbook = nullptr;
    if (container) {
        // Excel 97 and later name the stream "Workbook", Excel 5 "Book"; the newer one is taken
        // when both are there. Finish writes the same two names.
        workbook = gsf_infile_child_by_name(container, "Workbook");
        if (!workbook)
            workbook = gsf_infile_child_by_name(container, "Book");
    }
    bool sound = workbook != nullptr;
    if (workbook) {
        // Each record: type and length, then that many bytes; the last may end the stream.
        gsf_off_t left = gsf_input_size(workbook);
        sound = left >= 4;
        bool first = true, biff8 = false;
        // Goes through the whole stream, past the end records of its parts, as the global part and
        // the sheets follow one another. One to three bytes left at the end are accepted.
        while (sound && left >= 4) {
            guint8 head[4];
            if (!gsf_input_read(workbook, sizeof head, head)) {
                sound = false;
                break;
            }
            const quint16 type = qFromLittleEndian<quint16>(head);
            const quint16 length = qFromLittleEndian<quint16>(head + 2);
            left -= 4;
            guint8 data[8224];
            // Both limits must be tested before the read: the first keeps it in the stream, the
            // second in the buffer.
            if (length > left || length > 8224 ||
                (length > 0 && !gsf_input_read(workbook, length, data))) {
                sound = false;
                break;
            }
            // The first record, the BOF, gives the version: 0x0600 for Excel 97 and later.
            if (first && length >= 2)
                biff8 = qFromLittleEndian<quint16>(data) >= 0x0600;
            first = false;
            if (!TextsFit(type, data, length,
                          biff8 ? std::span<const TextLength>(kBiff8Texts)
                                : std::span<const TextLength>(kBiff5Texts),
                          biff8)) {
                sound = false;
                break;
            }
            left -= length;
        }
        // Reached on success and failure alike, so that what was opened is released either way,
        // the stream before its container and the container before the file.
        g_object_unref(workbook);
    }
    if (container)
        g_object_unref(container);
    if (file)
        g_object_unref(file);
    if (error)
        g_error_free(error);
    return sound;
}

// The name of a sheet as the user sees it. A worksheet of Excel 2 to 4 has none, and the
// reader library calls it "Worksheet": it is the first table, named as the program names it.
QString SheetName(const void* handle, unsigned short index)
{
    const char* name = nullptr;
    // An empty result stands for a name that could not be read; TableNames leaves such a sheet
    // out.
    if (freexl_get_worksheet_name(handle, index, &name) != FREEXL_OK || !name)
        return {};
    const QString named = QString::fromUtf8(name);
    unsigned int version = 0;
    // The version is asked too, as a later workbook may have a sheet that is really called
    // "Worksheet".
    if (freexl_get_info(handle, FREEXL_BIFF_VERSION, &version) == FREEXL_OK &&
        version <= FREEXL_BIFF_VER_4 && named == u"Worksheet")
        return text::FirstTableLayoutName;
    return named;
}

} // namespace

QStringList ExcelTabelle::TableNames(const QString& path, bool& ok)
{
    const void* handle = nullptr;
    unsigned int sheets = 0;
    const std::string native = NativePath(path);
    // The order matters: the library sees the file only after SoundWorkbook has accepted it. This
    // opening is for the workbook's general data, which is enough to list the sheets.
    ok = SoundWorkbook(native) && freexl_open_info(native.c_str(), &handle) == FREEXL_OK &&
         freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) == FREEXL_OK;
    QStringList names;
    for (unsigned short i = 0; ok && i < sheets; ++i)
        if (const QString name = SheetName(handle, i); !name.isEmpty())
            names << name;
    if (handle)
        freexl_close(handle);
    if (!ok)
        ShowMessageWithPath(text::FileCannotBeOpened, path);
    return names;
}

bool ExcelTabelle::OpenTable(const QString& path)
{
    // Emptied before anything can fail, so that a refused file leaves no rows of an earlier one.
    m_fields.clear();
    m_rows.clear();
    const void* handle = nullptr;
    const std::string native = NativePath(path);
    unsigned int sheets = 0;
    unsigned int rows = 0;
    unsigned short columns = 0;
    const bool opened = SoundWorkbook(native) && freexl_open(native.c_str(), &handle) == FREEXL_OK;
    unsigned short sheet = 0;
    if (opened && freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) == FREEXL_OK &&
        !m_chosen.isEmpty()) {
        // USHRT_MAX stands for "not found" and ends the search once it is replaced. Names are
        // compared as SheetName gives them, so one taken from TableNames is found again; of equal
        // names the first wins.
        sheet = USHRT_MAX;
        for (unsigned short i = 0; i < sheets && sheet == USHRT_MAX; ++i)
            if (SheetName(handle, i) == m_chosen)
                sheet = i;
        if (sheet == USHRT_MAX) {
            freexl_close(handle);
            ReportTableGone(path);
            return false;
        }
    }
    // Without a chosen table sheet is still 0, the first one.
    if (!opened || freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK ||
        sheets == 0 || freexl_select_active_worksheet(handle, sheet) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        if (opened)
            freexl_close(handle);
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return false;
    }
    bool failed = false;
    // Reports a failed read through failed rather than its result, because a null value is also
    // what an empty cell gives.
    const auto cell = [&](unsigned int row, unsigned short column) -> QVariant {
        FreeXL_CellValue value;
        if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) {
            failed = true;
            return {};
        }
        switch (value.type) {
        case FREEXL_CELL_INT:
            return qint64(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return value.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return QString::fromUtf8(value.value.text_value);
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
            // The first ten characters are the date, so "2024-03-05 00:01:00" loses its time,
            // including the minute that SpreadsheetSerial adds.
            return QDate::fromString(QString::fromLatin1(value.value.text_value).left(10),
                                     QStringLiteral("yyyy-MM-dd"));
        default:
            return {};
        }
    };
    // A sheet without rows gives no fields and still opens.
    for (unsigned short c = 0; c < columns && rows > 0; ++c) {
        QString name = cell(0, c).toString().trimmed();
        // An unnamed column goes by its position counted from 1, so the third becomes F3.
        if (name.isEmpty())
            name = QStringLiteral("F%1").arg(c + 1);
        m_fields.push_back({name, 'C', -1, 0});
    }
    // Row 0 held the names. Blank rows inside the sheet are kept as rows of null values.
    for (unsigned int r = 1; r < rows && !failed; ++r) {
        std::vector<QVariant> values;
        for (unsigned short c = 0; c < columns; ++c)
            values.push_back(cell(r, c));
        m_rows.push_back(std::move(values));
    }
    freexl_close(handle);
    // A sheet read in part is dropped whole, so that it is not taken for a shorter one.
    if (failed) {
        m_fields.clear();
        m_rows.clear();
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return false;
    }
    return true;
}

bool ExcelTabelle::CreateTable(const QString& path, const QString& table,
                               const std::vector<DaoSpalte>& columns)
{
    // AddRow passes over values beyond the last column, so too many columns must be refused here.
    if (columns.size() > std::size_t(kMaxColumns)) {
        ReportWriteFailure(path);
        return false;
    }
    m_path = path;
    // A sheet's name has at most 31 characters and none of : \ / ? * [ ].
    m_sheet = CellText(table, 31);
    // Replaced one for one, which keeps the length: "Kunden/Alt" becomes "Kunden_Alt".
    for (QChar& c : m_sheet)
        if (QStringLiteral(":\\/?*[]").contains(c))
            c = u'_';
    if (m_sheet.isEmpty())
        m_sheet = QStringLiteral("Tabelle1");
    m_columns = columns;
    m_cells.clear();
    m_nextRow = 0;
    std::vector<QVariant> names;
    for (const DaoSpalte& column : columns)
        names.emplace_back(column.name);
    // AddRow cuts a text to the size of its column, which must not happen to the names: "Strasse"
    // over a column of 3 characters would become "Str". With m_columns empty the general limit of
    // 255 holds alone. The columns are put back afterwards, as the data rows and Finish need them.
    std::vector<DaoSpalte> saved;
    std::swap(saved, m_columns);
    const bool ok = AddRow(names); // the names as plain texts
    std::swap(saved, m_columns);
    return ok;
}

bool ExcelTabelle::AddRow(const std::vector<QVariant>& values)
{
    if (m_nextRow >= kMaxRows) {
        ReportWriteFailure(m_path);
        return false;
    }
    const quint16 row = quint16(m_nextRow++);
    for (std::size_t i = 0; i < values.size() && i < std::size_t(kMaxColumns); ++i) {
        const QVariant& value = values[i];
        // A null value writes no record, which leaves the cell empty.
        if (value.isNull() || !value.isValid())
            continue;
        Bytes cell;
        cell.U16(row).U16(quint16(i));
        switch (value.typeId()) {
        case QMetaType::Bool:
            // The second byte tells a truth value (0) from an error code.
            cell.U16(CellXf()).U8(value.toBool() ? 1 : 0).U8(0);
            Record(m_cells, kBoolErr, cell.data);
            break;
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
            // Whole numbers are stored as doubles as well, exact up to 2^53.
            cell.U16(CellXf()).F64(value.toDouble());
            Record(m_cells, kNumber, cell.data);
            break;
        case QMetaType::QDate:
            // The date is a plain number; what makes it show as a day is the XF after the general
            // one.
            cell.U16(CellXf() + 1).F64(SpreadsheetSerial(value.toDate()));
            Record(m_cells, kNumber, cell.data);
            break;
        default: {
            int limit = kMaxText;
            // A text column of 30 characters cuts at 30, one of 400 at 255; a memo, or a column of
            // size 0, is cut at 255.
            if (i < m_columns.size() && m_columns[i].type == DaoTyp::Text && m_columns[i].size > 0)
                limit = qMin(limit, m_columns[i].size);
            cell.U16(CellXf()).Text(CellText(value.toString(), limit), false, m_biff != 8);
            Record(m_cells, kLabel, cell.data);
        }
        }
    }
    return true;
}

// Writes the Excel 3 or 4 form: one sheet as a bare stream of records, with fonts, formats and XFs
// in the sheet itself and no compound file around it. The sheet's name is not written.
bool ExcelTabelle::Finish34()
{
    const bool biff4 = m_biff == 4;
    QByteArray stream;
    Record(stream, biff4 ? 0x0409 : 0x0209, Bytes().U16(0).U16(0x0010).U16(0).data);
    Record(stream, kCodepage, Bytes().U16(1252).data);
    Record(stream, 0x0231,
           Bytes().U16(200).U16(0).U16(0x7FFF).Text(QStringLiteral("Arial"), true, true).data);
    // The formats count from 0 in their order: the general one, then the date.
    for (const QString& format : {QStringLiteral("General"), QStringLiteral("DD.MM.YYYY")}) {
        Bytes body;
        // Excel 4 has two more bytes before the text, which is why kBareTexts looks for the length
        // at 2 in 0x041E and at 0 in 0x001E.
        if (biff4)
            body.U16(0);
        Record(stream, biff4 ? 0x041E : 0x001E, body.Text(format, true, true).data);
    }
    // A style, then the cells' two: general and date.
    const auto xf = [biff4](quint8 format, bool style) {
        // Both versions take 12 bytes but keep the kind and the used attributes in different
        // places.
        Bytes body;
        body.U8(0).U8(format);
        if (biff4)
            body.U16(style ? 0xFFF4 : 0x0000).U8(0x20).U8(style ? 0x00 : 0x04);
        else
            body.U8(style ? 0x04 : 0x00).U8(style ? 0x00 : 0x04).U16(style ? 0xFFF0 : 0x0000);
        return body.U16(0xCE00).U32(0).data;
    };
    // Again the position counts: 0 is the style, 1 the general cell, 2 the date cell, so the date
    // directly follows the general one as AddRow expects.
    Record(stream, biff4 ? 0x0443 : 0x0243, xf(0, true));
    Record(stream, biff4 ? 0x0443 : 0x0243, xf(0, false));
    Record(stream, biff4 ? 0x0443 : 0x0243, xf(1, false));
    // Rows and columns are given as the first and one past the last: the names and 100 records
    // give 0 and 101. The count is known only now, so the record is built here and not in
    // CreateTable.
    Record(
        stream, kDimensions,
        Bytes().U16(0).U16(quint16(m_nextRow)).U16(0).U16(quint16(m_columns.size())).U16(0).data);
    stream += m_cells;
    Record(stream, kWindow2, Bytes().U16(0x06B6).U16(0).U16(0).U32(0).data);
    Record(stream, kEof, {});
    m_cells.clear();
    QFile file(m_path);
    // The flush is part of the test, so that an error in passing on buffered bytes, as on a full
    // disk, is noticed before the file is closed.
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(stream) == stream.size() && file.flush();
    file.close();
    if (!ok)
        ReportWriteFailure(m_path);
    return ok;
}

bool ExcelTabelle::Finish()
{
    if (m_biff == 3 || m_biff == 4)
        return Finish34();
    QByteArray sheet;
    Record(sheet, kBof, Bof(0x0010, m_biff5));
    // The row numbers take two bytes in the Excel 5 form and four in the 97 form; the columns take
    // two in both.
    if (m_biff5)
        Record(sheet, kDimensions,
               Bytes()
                   .U16(0)
                   .U16(quint16(m_nextRow))
                   .U16(0)
                   .U16(quint16(m_columns.size()))
                   .U16(0)
                   .data);
    else
        Record(sheet, kDimensions,
               Bytes()
                   .U32(0)
                   .U32(quint32(m_nextRow))
                   .U16(0)
                   .U16(quint16(m_columns.size()))
                   .U16(0)
                   .data);
    sheet += m_cells;
    if (m_biff5)
        Record(sheet, kWindow2, Bytes().U16(0x06B6).U16(0).U16(0).U32(0).data);
    else
        Record(sheet, kWindow2,
               Bytes().U16(0x06B6).U16(0).U16(0).U32(0x40).U16(0).U16(0).U32(0).data);
    Record(sheet, kEof, {});
    // The global part comes first and must name the place where the sheet starts, which is its own
    // length. It is built once to be measured and a second time with the result: if it has 900
    // bytes, the sheet starts at 900.
    const quint32 offset = quint32(Globals(m_sheet, 0, m_biff5).size());
    const QByteArray stream = Globals(m_sheet, offset, m_biff5) + sheet;
    m_cells.clear();

    InitialiseGsf();
    GError* error = nullptr;
    GsfOutput* file = gsf_output_stdio_new(NativePath(m_path).c_str(), &error);
    bool ok = file != nullptr;
    if (ok) {
        GsfOutfile* container = gsf_outfile_msole_new(file);
        GsfOutput* workbook =
            gsf_outfile_new_child(container, m_biff5 ? "Book" : "Workbook", FALSE);
        ok = workbook && gsf_output_write(workbook, std::size_t(stream.size()),
                                          reinterpret_cast<const guint8*>(stream.constData()));
        if (workbook) {
            // The close stands before ok in the condition, so that it runs after a failed write
            // too; the same holds for the container.
            ok = gsf_output_close(workbook) && ok;
            g_object_unref(workbook);
        }
        ok = gsf_output_close(GSF_OUTPUT(container)) && ok;
        g_object_unref(container);
        // The file may already have been closed along with the container, so it is closed here
        // only if it is still open.
        ok = (gsf_output_is_closed(file) || gsf_output_close(file)) && ok;
        g_object_unref(file);
    }
    if (error)
        g_error_free(error);
    if (!ok)
        ReportWriteFailure(m_path);
    return ok;
}
