#include "exchange/dao/ParadoxTabelle.h"

#include "addressfile/TableHelpers.h"
#include "resources/texts/AddressFile.h"

#include <QDate>
#include <QFile>

// The library's header declares its functions for C only.
extern "C" {
#include <paradox.h>
}

namespace {

// The library's complaints become one message of ours.
void Quiet(pxdoc_t*, int, const char*, void*) {}

// Paradox counts days from 1 January of the year 1.
constexpr long kDayZero = 1721425;

QVariant Value(pxdoc_t* doc, const pxval_t* value, const pxfield_t& field)
{
    if (!value || value->isnull)
        return {};
    switch (field.px_ftype) {
    case pxfAlpha:
        return QString::fromUtf8(value->value.str.val, value->value.str.len).trimmed();
    case pxfDate: {
        int year = 0, month = 0, day = 0;
        PX_SdnToGregorian(value->value.lval + kDayZero, &year, &month, &day);
        const QDate date(year, month, day);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
        return qint64(value->value.lval);
    case pxfCurrency:
    case pxfNumber:
        return value->value.dval;
    case pxfLogical:
        return value->value.lval != 0;
    default:
        Q_UNUSED(doc);
        return {}; // memos, binary data, times: nothing the import takes
    }
}

char TypeOf(const pxfield_t& field)
{
    switch (field.px_ftype) {
    case pxfDate:
        return 'D';
    case pxfShort:
    case pxfLong:
    case pxfAutoInc:
    case pxfCurrency:
    case pxfNumber:
        return 'N';
    case pxfLogical:
        return 'L';
    default:
        return 'C';
    }
}

// Whether the header's sizes fit the file and its chain of data blocks runs through blocks of
// the file, each once: the library follows the chain without checking it, which a damaged file
// turns into an endless walk. Encrypted tables, whose chain cannot be checked, are refused, as
// they were without their password.
bool BlocksFit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(0x60);
    if (head.size() < 0x58)
        return false;
    const auto word = [](const QByteArray& bytes, int at) {
        return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
    };
    // The key of version 3 at 0x25; from version 4 on that marks the key at 0x5C.
    const auto key = [&](int at) {
        return at + 4 <= head.size() ? quint32(word(head, at)) | quint32(word(head, at + 2)) << 16
                                     : quint32(0);
    };
    const bool encrypted = key(0x25) == 0xFF00FF00 ? key(0x5C) != 0 : key(0x25) != 0;
    const qint64 headerSize = word(head, 0x02);
    const qint64 blockSize = qint64(quint8(head[0x05])) * 1024;
    const int blocks = word(head, 0x0C);
    // A table has at most 255 fields.
    const int fields = word(head, 0x21);
    if (word(head, 0x00) == 0 || fields == 0 || fields > 255 || headerSize < 0x58 ||
        blockSize == 0 || blockSize > 32 * 1024 || headerSize + blocks * blockSize > file.size() ||
        encrypted)
        return false;
    int block = word(head, 0x0E);
    for (int walked = 0; block != 0; ++walked) {
        if (block > blocks || walked >= blocks || !file.seek(headerSize + (block - 1) * blockSize))
            return false;
        const QByteArray blockHead = file.read(2);
        if (blockHead.size() < 2)
            return false;
        block = word(blockHead, 0);
    }
    return true;
}

// Whether each field is as long as its type and the fields fill the record exactly: the library
// copies a numeric field into a buffer of its type's size by the length the header gives, and
// steps through the record by those lengths, so a damaged length writes past its buffers.
bool FieldsFit(pxdoc_t* doc, int fields)
{
    int total = 0;
    for (int i = 0; i < fields; ++i) {
        const pxfield_t* field = PX_get_field(doc, i);
        if (!field || field->px_flen <= 0)
            return false;
        int size = 0;
        switch (field->px_ftype) {
        case pxfLogical:
            size = 1;
            break;
        case pxfShort:
            size = 2;
            break;
        case pxfDate:
        case pxfLong:
        case pxfTime:
        case pxfAutoInc:
            size = 4;
            break;
        case pxfCurrency:
        case pxfNumber:
        case pxfTimestamp:
            size = 8;
            break;
        case pxfBCD:
            size = 17;
            break;
        case pxfAlpha:
        case pxfBytes:
            size = field->px_flen <= 255 ? field->px_flen : 0;
            break;
        default:
            // Memos and pictures: ten bytes of reference after a leader of at most 240.
            size = field->px_flen > 10 && field->px_flen <= 250 ? field->px_flen : 0;
            break;
        }
        if (size != field->px_flen)
            return false;
        total += size;
    }
    return doc->px_head && total == doc->px_head->px_recordsize;
}

} // namespace

bool ParadoxTabelle::OpenTable(const QString& path)
{
    m_fields.clear();
    m_rows.clear();
    pxdoc_t* doc = PX_new2(Quiet, nullptr, nullptr, nullptr);
    // The library opens the file for reading only.
    const bool opened = doc && BlocksFit(path) && PX_open_file(doc, NativePath(path).c_str()) == 0;
    const int fields = opened ? PX_get_num_fields(doc) : 0;
    const int records = opened ? PX_get_num_records(doc) : 0;
    bool failed = !opened || fields <= 0 || records < 0 || !FieldsFit(doc, fields);
    if (!failed) {
        PX_set_targetencoding(doc, "UTF-8");
        for (int i = 0; i < fields; ++i) {
            const pxfield_t* field = PX_get_field(doc, i);
            if (!field) {
                failed = true;
                break;
            }
            m_fields.push_back({QString::fromLatin1(field->px_fname), TypeOf(*field),
                                field->px_ftype == pxfAlpha ? field->px_flen : -1,
                                field->px_ftype == pxfNumber ? 2 : 0});
        }
    }
    for (int r = 0; r < records && !failed; ++r) {
        pxval_t** values = PX_retrieve_record(doc, r);
        if (!values) {
            failed = true;
            break;
        }
        std::vector<QVariant> row;
        for (int i = 0; i < fields; ++i) {
            row.push_back(Value(doc, values[i], *PX_get_field(doc, i)));
            if (values[i]) {
                if (values[i]->type == pxfAlpha || values[i]->type == pxfMemoBLOb ||
                    values[i]->type == pxfFmtMemoBLOb || values[i]->type == pxfBLOb ||
                    values[i]->type == pxfBytes || values[i]->type == pxfBCD ||
                    values[i]->type == pxfGraphic || values[i]->type == pxfOLE)
                    if (values[i]->value.str.val)
                        doc->free(doc, values[i]->value.str.val);
                doc->free(doc, values[i]);
            }
        }
        doc->free(doc, values);
        m_rows.push_back(std::move(row));
    }
    if (opened)
        PX_close(doc);
    if (doc)
        PX_delete(doc);
    if (failed) {
        m_fields.clear();
        m_rows.clear();
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return false;
    }
    return true;
}
