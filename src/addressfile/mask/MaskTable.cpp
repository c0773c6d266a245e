/*
 * Opens, reads and replaces whole mask tables, in which one list box may take several records.
 * Open and Create hand out an object that owns its table. Read joins the entries of a list box and
 * WriteMaskTableAt splits them again, so both rest on the same separator and on the entries
 * standing next to each other. The mask and the waiting mask are written alike and differ only in
 * their path: a successor is built beside the old file and committed once it is complete.
 */
#include "addressfile/mask/MaskTable.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskRecord.h"
#include "dbase/FileSetReplacement.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr QChar ListEntrySeparator{char16_t(29)};

// The Quiet objects alive.
int QuietReports = 0;

// A mask that cannot be read for its content (empty, cut, damaged or of no known format): what is
// wrong, the path, then what the file holds, that the address file cannot open without it, that it
// stays as it is and what to do, as every damaged file of an address file is told. A file the
// system would not give (locked, no right) has 20114 and the path alone.
QString CannotOpenMaskText(const dbase::Error& error, const QString& path)
{
    QString reason;
    // The size is asked first, so a file of no bytes is told as such whatever kind of error the
    // open gave.
    if (QFileInfo(path).size() == 0)
        reason = text::FileOfNoBytes.Str();
    else if (error.kind == dbase::ErrorKind::NotDataFile)
        reason =
            CutInsideTheHeader(path) ? text::TableHeaderCut.Str() : text::MaskOfNoKnownFormat.Str();
    else if (error.kind == dbase::ErrorKind::Damaged)
        reason = HeaderDamageText(error);
    // Without a reason the trouble is not known to lie in the content, so only the plain message
    // with the path is left.
    if (reason.isEmpty())
        return CannotOpenText(path);
    return FileProblemText(reason, path, {text::MaskTableDamaged.Str()});
}

} // namespace

QString MaskTable::PathFor(const QString& path)
{
    // A path ending in msn has to pass as it is: taken for an address file, a waiting mask would
    // lead to the msk table beside it. So "a.MSN" stays "a.MSN", while any other suffix is
    // exchanged for msk.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(u"msk", Qt::CaseInsensitive) == 0 ||
        suffix.compare(u"msn", Qt::CaseInsensitive) == 0)
        return paths::Resolve(path);
    return paths::Companion(path, u"msk");
}

MaskTable::MaskTable(QString path, std::unique_ptr<dbase::Table> table, MaskFormat format)
    : m_path(std::move(path))
    , m_table(std::move(table))
    , m_format(format)
{}

MaskTable::~MaskTable() = default;

std::unique_ptr<MaskTable> MaskTable::Open(const QString& path, const dbase::OpenOptions& options)
{
    const QString maskPath = PathFor(path);
    if (!QFileInfo::exists(maskPath)) {
        ShowMessageWithPath(text::FileDoesNotExistColon, maskPath);
        return nullptr;
    }
    auto opened = dbase::Table::Open(NativePath(maskPath), options);
    if (!opened) {
        ShowMessageText(CannotOpenMaskText(opened.GetError(), maskPath), Buttons::Ok, Icon::Error);
        return nullptr;
    }
    // The number of fields alone decides on the layout here; their names are not compared.
    const MaskFormat format = MaskFormatOfFieldCount(int((*opened)->Fields().size()));
    if (format == MaskFormat::None) {
        // Lets go of the table first, so that the file is not held open while the message waits
        // for its button.
        opened->reset();
        ShowMessageText(text::MaskOldOrDamaged.Str() + u'\n' + maskPath + u'\n' +
                            text::MaskOldOrDamagedAdvice.Str(),
                        Buttons::Ok, Icon::Error);
        return nullptr;
    }
    // The constructor is private, and std::make_unique could not reach it.
    return std::unique_ptr<MaskTable>(new MaskTable(maskPath, std::move(*opened), format));
}

std::unique_ptr<MaskTable> MaskTable::Create(const QString& addressFile)
{
    const QString maskPath = PathFor(addressFile);
    auto table = CreateTable(maskPath, MaskFields());
    if (!table)
        return nullptr;
    return std::unique_ptr<MaskTable>(
        new MaskTable(maskPath, std::move(table), MaskFormat::Current));
}

std::optional<std::vector<MaskObject>> MaskTable::Read()
{
    std::vector<MaskObject> objects;
    // True while the last object kept is a list box, which also guarantees that objects.back()
    // exists. A deleted record does not change it, so it does not part a list box from its further
    // entries.
    bool afterListBox = false;
    const std::uint32_t count = m_table->RecCount();
    // Record numbers start at 1, so the last one equals the count.
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        if (const dbase::Error error = m_table->Go(recNo)) {
            ShowMessageText(CannotOpenMaskText(error, m_path), Buttons::Ok, Icon::Error);
            // Half a mask is not handed out: the objects read so far are dropped.
            return std::nullopt;
        }
        if (m_table->Record().Deleted())
            continue;
        MaskObject object = ReadMaskRecord(m_table->Record(), m_format);
        // Kind and number must both match. Three records of list box 7 with the texts A, B and C
        // give one object with three entries, and everything but the text comes from the first.
        // Two neighbouring list boxes with the same number would become one.
        if (afterListBox && object.kind == MaskKind::ListBox &&
            object.number == objects.back().number) {
            // A further entry of the list box just read.
            objects.back().text += ListEntrySeparator + object.text;
            continue;
        }
        afterListBox = object.kind == MaskKind::ListBox;
        objects.push_back(std::move(object));
    }
    return objects;
}

bool MaskTable::ReportIfIncomplete(const Text& advice, Icon icon)
{
    const QString lost =
        IncompleteTableText(*m_table, m_path,
                            {text::MaskIncompleteCount, text::MaskIncompleteOneLeft,
                             text::MaskIncompleteNoneLeft, text::MaskIncompleteOnlyOne});
    if (lost.isEmpty())
        return false;
    if (QuietReports == 0)
        ShowMessageText(lost + u'\n' + advice.Str(), Buttons::Ok, icon);
    return true;
}

MaskTable::Quiet::Quiet()
{
    // A count and not a flag, so that with two of these objects alive the end of one does not
    // bring the messages back.
    ++QuietReports;
}

MaskTable::Quiet::~Quiet()
{
    --QuietReports;
}

bool MaskTable::Close()
{
    return CloseTable(m_table);
}

// Works directly at the path, so a failure midway can leave an incomplete table there.
// ReplaceMaskTableAt therefore passes the path of a successor and not that of the mask in use.
bool WriteMaskTableAt(const QString& path, const std::vector<MaskObject>& objects)
{
    if (!CheckRoomForRecord({.path = path}))
        return false;
    auto table = CreateTable(path, MaskFields(), {.exclusive = true});
    if (!table)
        return false;
    auto fail = [](const dbase::Error& error) {
        ReportWriteError(error);
        return false;
    };
    if (dbase::Error error = table->BeginBatch())
        return fail(error);
    for (const MaskObject& object : objects) {
        // Splitting an empty text still gives one part, so every object gets a record. In the
        // other kinds character 29 is ordinary text.
        const QStringList parts = object.kind == MaskKind::ListBox
                                      ? object.text.split(ListEntrySeparator)
                                      : QStringList{object.text};
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // An empty further entry gets no record, but the first part is written even when
            // empty, because it carries the object. The entries A, empty, B become two records.
            if (i > 0 && parts[i].isEmpty())
                continue;
            // Each record repeats the whole object, since Read needs the same kind and number to
            // join the entries again.
            MaskObject record = object;
            record.text = parts[i];
            // Without this, an empty owner or password, which WriteMaskRecord does not write,
            // could keep the bytes of the record before.
            table->Blank();
            if (dbase::Error error = WriteMaskRecord(table->Record(), record))
                return fail(error);
            if (dbase::Error error = table->Append())
                return fail(error);
        }
    }
    // Ending the batch and closing can each still fail, so success is known only after both.
    if (dbase::Error error = table->EndBatch())
        return fail(error);
    return CloseTable(table);
}

namespace {

// Builds the table beside the one at the path and renames it over it once complete.
bool ReplaceMaskTableAt(const QString& maskPath, const std::vector<MaskObject>& objects)
{
    // The message names the mask file, not the successor built beside it.
    if (!CheckRoomForRecord({.path = maskPath}))
        return false;
    dbase::FileSetReplacement replacement;
    const QString successor = QString::fromStdString(replacement.Add(NativePath(maskPath)));
    // On failure the function leaves without Commit, so the successor is not put over the old
    // mask.
    if (!WriteMaskTableAt(successor, objects))
        return false;
    // Commit gives an error, so a true value means that the replacement failed.
    if (replacement.Commit()) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

} // namespace

bool WriteMaskTable(const QString& addressFile, const std::vector<MaskObject>& objects)
{
    return ReplaceMaskTableAt(MaskTable::PathFor(addressFile), objects);
}

QString WaitingMaskPath(const QString& addressFile)
{
    return paths::Companion(addressFile, u"msn");
}

bool WriteWaitingMask(const QString& addressFile, const std::vector<MaskObject>& objects)
{
    return ReplaceMaskTableAt(WaitingMaskPath(addressFile), objects);
}

std::optional<std::vector<MaskObject>> ReadWaitingMask(const QString& addressFile)
{
    const QString path = WaitingMaskPath(addressFile);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    auto table = MaskTable::Open(path);
    if (!table)
        return std::nullopt;
    auto objects = table->Read();
    // The table is closed before anyone looks at what Read gave, and a failed close discards the
    // objects. The caller cannot tell a missing waiting mask from one that could not be read.
    if (!table->Close())
        return std::nullopt;
    return objects;
}
