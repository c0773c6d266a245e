// Conversion of the oldest mask layout and of the table layouts written alongside it.
#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskTable.h"
#include "dbase/FileSetReplacement.h"
#include "foundation/FileHelpers.h"
#include "foundation/LStringEx.h"
#include "foundation/Messages.h"
#include "foundation/Separators.h"
#include "foundation/progress/StatusProgress.h"
#include "platform/Paths.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

namespace {

// The fields copied by position, 0 to 31; the border fields come after them in the new table.
constexpr int OldestFieldCount = 32;

QPalette CurrentPalette()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette()
                                                                        : QPalette();
}

// Shows progress on the current status bar for as long as the object lives. The destructor ends
// the display on early returns too, and without a bar each step does nothing.
class Progress
{
public:
    explicit Progress(std::uint32_t total)
        : m_bar(StatusProgress::Current())
        , m_total(total)
    {
        if (m_bar)
            m_bar->Begin(0, text::StatusWriting, 30, 100);
    }
    ~Progress()
    {
        if (m_bar)
            m_bar->End();
    }
    void Done(std::uint32_t done)
    {
        // The product is formed in 64 bits because done * 100 would overflow 32 bits from
        // 42,949,673 records on. A total of 0 is skipped, as it would be a division by zero.
        if (m_bar && m_total)
            m_bar->SetPosition(int(std::uint64_t(done) * 100 / m_total));
    }

private:
    StatusProgress* m_bar;
    std::uint32_t m_total;
};

// Field positions of the oldest layout, which are those of the current one.
int Index(const dbase::Table& table, const char* name)
{
    return table.FieldIndex(name).value_or(-1);
}

void SetColor(dbase::Table& table, const char* red, const char* green, const char* blue,
              const QColor& color)
{
    auto& record = table.Record();
    record.SetNumber(Index(table, red), color.red());
    record.SetNumber(Index(table, green), color.green());
    record.SetNumber(Index(table, blue), color.blue());
}

int Number(const dbase::RecordBuffer& record, int field)
{
    // A field without a readable number counts as 0.
    return int(record.Number(field).value_or(0));
}

// One record of the oldest layout, already copied by position, made current.
void ConvertRecord(dbase::Table& table, const QColor& highlight, const QColor& face)
{
    auto& record = table.Record();
    const int kind = Number(record, Index(table, "OBJEKT"));

    // Hotkey marks: cards take "&", everything else loses the old mark.
    const int textField = Index(table, "BEZEICHN");
    QString caption = cp1252::Decode(record.Text(textField));
    if (kind == 0)
        caption.replace(u'~', u'&');
    else
        caption.remove(u'~');
    record.SetText(textField, cp1252::Encode(caption));

    // A framed object was drawn one pixel further out on each side.
    const QString frame = QString::fromLatin1(record.Text(Index(table, "RAHMEN"))).toUpper();
    // Empty, "0" and "N" in either case mean no frame; any other character means a framed object.
    if (!frame.isEmpty() && frame != u"0" && frame != u"N") {
        const int width = Index(table, "BREITE"), height = Index(table, "HOEHE");
        const int x = Index(table, "POS_X");
        // A width of 50 at position 10 becomes 52 at position 9, so the object covers 9 to 60
        // instead of 10 to 59.
        record.SetNumber(width, Number(record, width) + 2);
        record.SetNumber(height, Number(record, height) + 2);
        record.SetNumber(x, Number(record, x) - 1);
    }

    const int type = Index(table, "ART");
    // The kind decides which colour is replaced: 3 to 6 get the highlight as H_ colour, 70, 71, 80
    // and 81 the button face, and 95 the button face as F_ colour. Other kinds keep the colours
    // copied from the old record.
    switch (kind) {
    case 3:
    case 4:
    case 5:
    case 6:
        SetColor(table, "H_ROT", "H_GRUEN", "H_BLAU", highlight);
        break;
    case 70:
    case 71:
    case 80:
    case 81:
        record.SetNumber(type, 1);
        SetColor(table, "H_ROT", "H_GRUEN", "H_BLAU", face);
        break;
    case 95:
        record.SetNumber(type, 0);
        SetColor(table, "F_ROT", "F_GRUEN", "F_BLAU", face);
        break;
    default:
        break;
    }

    const int style = Index(table, "F_STIL");
    // Just 3 survives; a 1 or 2 becomes 0.
    record.SetNumber(style, Number(record, style) == 3 ? 3 : 0);

    const int role = Index(table, "EIGENSCH"), set = Index(table, "GRUPPE");
    // The old number is read once and tested in one chain, so no record is renumbered twice. 7 to
    // 19 move up to 9 to 21, which frees 7 and 8 for the old 22 and 23. Old 17 and old 20 both end
    // as 19, and old 19 and old 21 both as 21; GRUPPE 2 marks those that came from 20 and 21.
    const int oldRole = Number(record, role);
    if (oldRole >= 7 && oldRole <= 19) {
        record.SetNumber(role, oldRole + 2);
    } else if (oldRole == 20) {
        record.SetNumber(role, 19);
        record.SetNumber(set, 2);
    } else if (oldRole == 21) {
        record.SetNumber(set, 2);
    } else if (oldRole == 22) {
        record.SetNumber(role, 7);
    } else if (oldRole == 23) {
        record.SetNumber(role, 8);
    }

    // The old record has no data for the border fields, so each object starts with width 1, colour
    // 0 and all four sides.
    record.SetNumber(Index(table, "R_BREITE"), 1);
    record.SetNumber(Index(table, "R_FARBE"), 0);
    for (const char* side : {"R_OBEN", "R_UNTEN", "R_LINKS", "R_RECHTS"})
        record.SetLogical(Index(table, side), true);
}

} // namespace

// Builds the converted table as a separate file and puts it in the mask's place at the end, so a
// failure while records are being copied leaves the mask file as it was. Returns null when the
// table is not of the oldest layout, has no records or a step fails. Once the copy is complete,
// old is closed and must not be used for further reading, even if the replacement then fails.
std::unique_ptr<MaskTable> ConvertMaskTable(MaskTable& old)
{
    dbase::Table& source = old.Table();
    const std::uint32_t count = source.RecCount();
    if (old.Format() != MaskFormat::Oldest || count == 0)
        return nullptr;
    const QString maskPath = old.Path();
    if (!CheckRoomForRecord({.path = maskPath}))
        return nullptr;

    dbase::FileSetReplacement replacement;
    std::vector<dbase::Field> fields = source.Fields();
    // Appended at the end, so the old fields keep their positions and can be copied by index.
    for (auto& field : MaskBorderFields())
        fields.push_back(field);
    auto created =
        dbase::Table::Create(replacement.Add(NativePath(maskPath)), fields, {.exclusive = true});
    if (!created) {
        // Too little room names the mask, which stays as it was.
        if (created.GetError().kind == dbase::ErrorKind::DiskFull)
            ShowMessage({text::FileCreateDiskFull.id,
                         FileCreateNoRoomText(maskPath, text::AppendRefusedFileKept.Str()),
                         Buttons::Ok, Icon::Warning});
        else
            ShowMessageById(text::NewMaskBuildFailed, Buttons::Ok, Icon::Error);
        return nullptr;
    }
    std::unique_ptr<dbase::Table> target = std::move(*created);

    const QPalette palette = CurrentPalette();
    const QColor highlight = palette.color(QPalette::Light);
    const QColor face = palette.color(QPalette::Button);
    {
        // The enclosing block ends the progress display before the tables are closed and
        // exchanged.
        Progress progress(count);
        for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
            if (dbase::Error error = source.Go(recNo)) {
                ReportWriteError(error);
                return nullptr;
            }
            // Deleted records are not carried over, so later ones move up: if record 2 is deleted,
            // record 3 becomes the new record 2.
            if (source.Record().Deleted())
                continue;
            target->Blank();
            // Raw bytes are copied, without a detour through numbers or text; ConvertRecord then
            // works on the copy.
            for (int f = 0; f < OldestFieldCount; ++f)
                target->Record().SetBytes(f, source.Record().Bytes(f));
            ConvertRecord(*target, highlight, face);
            if (!FinishAppendRecord(*target, true))
                return nullptr;
            progress.Done(recNo);
        }
    }
    if (!CloseTable(target))
        return nullptr;
    // Both tables have to be closed before Commit, which exchanges the file that old had open.
    if (!old.Close())
        return nullptr;
    if (replacement.Commit()) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return nullptr;
    }
    auto converted = MaskTable::Open(maskPath);
    // The table layouts follow once the new mask is in place and opens.
    if (converted)
        ConvertTableLayout(maskPath);
    return converted;
}

// Rewrites the framed entries of the table layouts that belong to the mask, in place. Having no
// layout file counts as success. A second run changes nothing, since a rewritten entry has 0 in
// item 20 and is then passed over.
bool ConvertTableLayout(const QString& maskPath)
{
    const QString layouts = paths::Companion(maskPath, u"tab");
    if (!QFileInfo::exists(layouts))
        return true;
    auto table = OpenTable(layouts, 121);
    if (!table)
        return false;
    const std::uint32_t count = table->RecCount();
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        if (table->Go(recNo) || table->Record().Deleted())
            continue;
        bool changed = false;
        for (int f = 1; f <= 120; ++f) {
            const LStringEx entry(cp1252::Decode(table->Record().Text(f)));
            // Entries fill the fields from 1 on without gaps, so the first empty one ends the
            // record.
            if (entry.isEmpty())
                break;
            const int kind = entry.GetToken(0, sep::FormatToken).toInt();
            if ((kind != 3 && kind != 81) || entry.GetToken(20, sep::FormatToken).toInt() == 0)
                continue;
            // The entry is rebuilt with 29 items: 0 to 19 as they were, 20 set to 0, 21 to 1, 23
            // to 26 to 0, while 22, 27 and 28 keep their values.
            QStringList tokens;
            for (int i = 0; i < 20; ++i)
                tokens << entry.GetToken(i, sep::FormatToken);
            tokens << QStringLiteral("0") << QStringLiteral("1")
                   << entry.GetToken(22, sep::FormatToken) << QStringLiteral("0")
                   << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0")
                   << entry.GetToken(27, sep::FormatToken) << entry.GetToken(28, sep::FormatToken);
            table->Record().SetText(f, cp1252::Encode(tokens.join(sep::FormatToken)));
            changed = true;
        }
        // Written before Go moves to the next record; a record without a rewritten entry is not
        // written at all.
        if (changed && !FlushTable(*table, true))
            return false;
    }
    return CloseTable(table);
}
