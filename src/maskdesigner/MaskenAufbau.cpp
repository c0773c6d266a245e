/*
 * Converts between the stored records of a mask and the content the designer edits. LoadMask picks
 * the records of one part and builds cards, objects and background from them, adding a default
 * card if there was none. StoreMask turns the edited content into a new record list, and
 * ComposeMask puts such a list where that part's old records stood. InPart and IsDesignerKind
 * serve both loading and replacing, so a kind added to one side is known to the other. No state
 * survives between calls; what must return to the file unchanged, such as the font columns as
 * read, travels inside the content.
 */
#include "maskdesigner/MaskenAufbau.h"

#include "addresswindow/fields/FieldStyle.h"
#include "foundation/Drawing.h"
#include "foundation/LString.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Designer.h"

#include <QFontMetrics>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

namespace MaskenAufbau {

namespace {

// The roleSet value that marks a record as belonging to the dialog; any other value means the
// form.
constexpr int kDialogGroup = 9;

// Removes blanks inside the text too, so in an older layout the label "Post Code" names the field
// POSTCODE.
QString WithoutBlanks(QString text)
{
    return text.remove(u' ');
}

// A range test, so it depends on the order of the enumerators from Edit to AddressNumber. LoadMask
// numbers fields by this test while StoreMask asks IsDataObject, and the two have to agree.
bool IsDataKind(MaskKind kind)
{
    return kind >= MaskKind::Edit && kind <= MaskKind::AddressNumber;
}

// The two background kinds are left out because LoadMask and ComposeMask deal with them
// separately.
bool IsDesignerKind(MaskKind kind)
{
    switch (kind) {
    case MaskKind::Card:
    case MaskKind::Label:
    case MaskKind::GroupFrame:
    case MaskKind::Picture:
    case MaskKind::PictureField:
    case MaskKind::Button:
        return true;
    default:
        return IsDataKind(kind);
    }
}

bool InPart(const MaskObject& record, bool dialog)
{
    return (record.roleSet == kDialogGroup) == dialog;
}

bool NamesNoFace(const MaskObject& record)
{
    return QString(LString(record.fontName).TrimRight()).isEmpty();
}

// The font columns of a record that names no face, to be saved as they were read.
std::optional<MaskObject> FontAsRead(const MaskObject& record)
{
    return NamesNoFace(record) ? std::optional<MaskObject>(record) : std::nullopt;
}

// Font and text colour of a card or object: an empty face gives the default font in black.
void TakeFont(const MaskObject& from, MaskObject& to)
{
    if (NamesNoFace(from)) {
        MaskeObjekt::SetDefaultFont(to);
        return;
    }
    MaskeObjekt::CopyFont(from, to);
    to.fontName = QString(LString(from.fontName).TrimRight());
    // Colours outside the standard table are black.
    to.textColor = GetStandardColor(std::max(0, FindStandardColor(from.textColor)));
}

bool ModernFormat(MaskFormat format)
{
    return format == MaskFormat::Fields31 || format == MaskFormat::Current;
}

void AddDefaultCard(MaskeInhalt& content, bool dialog)
{
    MaskeKarte card;
    card.record.kind = MaskKind::Card;
    TakeFont({}, card.record);
    if (dialog) {
        card.record.text = text::SecondaryAddressTitle;
        card.record.roleSet = kDialogGroup;
        card.rect = QRect(6, 6, 400, 400);
        content.cards.push_back(card);
        const std::pair<const Text*, QPoint> buttons[] = {{&text::ButtonOkCaption, {320, 38}},
                                                          {&text::ButtonCancel, {320, 65}}};
        // OK gets role 0 and the cancel button role 1. StoreMask keeps the role of dialog buttons,
        // so the order of this table matters.
        int role = 0;
        for (const auto& [caption, at] : buttons) {
            MaskeObjekt button(MaskKind::Button, 0, role++, kDialogGroup);
            button.record.text = *caption;
            button.record.rect = QRect(at, QSize(75, 23));
            content.objects.push_back(std::move(button));
        }
    } else {
        card.record.text = text::DefaultCardCaption;
        card.rect = QRect(5, 5, 160, 25);
        content.cards.push_back(card);
    }
}

} // namespace

// Goes through the records once and keeps their order, which becomes the drawing order. Object
// defaults come from the MaskeObjekt constructor, and a column is copied over them just where the
// format is taken to hold it.
MaskeInhalt LoadMask(const std::vector<MaskObject>& records, const LoadOptions& options)
{
    MaskeInhalt content;
    QSet<QString> names;
    int distinct = 0;
    // One counter per card, starting at 0 when the card is first met. Three fields on card 0 and
    // one on card 1 get the orders 0, 1, 2 and 0.
    std::map<int, int> nextTabOrder;
    const bool modern = ModernFormat(options.format);
    for (const MaskObject& record : records) {
        if (!InPart(record, options.dialog))
            continue;
        if (record.kind == MaskKind::Card) {
            if (int(content.cards.size()) >= MaskeInhalt::kMaxCards)
                continue;
            // Owner and password are taken from the form's first card alone, the same card on
            // which StoreMask writes them. A mask that is taken over does not bring them along.
            if (content.cards.empty() && !options.dialog) {
                content.owner.clear();
                content.password.clear();
                if (options.readOwner && modern && !options.takeOver) {
                    content.owner = record.owner;
                    content.password = record.password;
                }
            }
            MaskeKarte card;
            card.record.kind = MaskKind::Card;
            card.record.roleSet = record.roleSet;
            card.record.text = QString(LString(record.text).TrimRight());
            TakeFont(record, card.record);
            // Taken from the record as read, since card.record already has the default font in
            // place of the missing one.
            card.fontAsRead = FontAsRead(record);
            // Taking over a mask drops its access limits: cards become visible here, and objects
            // become writable below.
            if (!options.takeOver && record.access == MaskAccess::Invisible)
                card.record.access = MaskAccess::Invisible;
            // The dialog keeps just its stored size and is placed at 6, 6. The form's tabs get
            // their rectangles from LayoutCardTabs at the end.
            if (options.dialog)
                card.rect = QRect(6, 6, record.rect.width(), record.rect.height());
            content.cards.push_back(card);
            continue;
        }
        if (record.kind == MaskKind::BackgroundPicture) {
            if (options.dialog)
                continue;
            content.background.pictureMode = record.type;
            content.background.tile = record.length;
            content.background.pictureFile = record.text.trimmed();
            // With mode 0 no picture is loaded, but the file name is kept, so StoreMask can write
            // it back.
            if (content.background.pictureMode != 0)
                content.background.picture =
                    MaskeObjekt::LoadPicture(content.background.pictureFile);
            continue;
        }
        if (record.kind == MaskKind::BackgroundColor) {
            if (options.dialog)
                continue;
            content.background.fillOn = record.type != 0;
            content.background.fillColor = record.textColor;
            continue;
        }
        if (!IsDesignerKind(record.kind))
            continue;
        const bool data = IsDataKind(record.kind);
        if (data && distinct > MaskeInhalt::kMaxDistinctFields)
            continue;

        MaskeObjekt object(record.kind, record.card, record.role, record.roleSet);
        MaskObject& to = object.record;
        to.text = QString(LString(record.text).TrimRight());
        // Older layouts had no FELD: the label named the field.
        to.field = options.format == MaskFormat::Current ? WithoutBlanks(record.field)
                                                         : WithoutBlanks(record.text).toUpper();
        to.type = record.type;
        to.length = record.length;
        to.decimals = record.decimals;
        to.rect = record.rect;
        to.quickSearch = record.quickSearch;
        to.access = options.takeOver ? MaskAccess::Writable : record.access;
        // Replaces the constructor's frame in every case. An empty frame column means "0"; older
        // formats have their frame derived from the kind, "1" for the two edit kinds and "0" for
        // the rest.
        if (modern) {
            to.frame = record.frame.trimmed().isEmpty() ? QStringLiteral("0") : record.frame;
        } else {
            const bool edit =
                record.kind == MaskKind::Edit || record.kind == MaskKind::MultiLineEdit;
            to.frame = edit ? QStringLiteral("1") : QStringLiteral("0");
        }
        // A picture keeps the constructor's default font, whatever its font columns say.
        if (record.kind != MaskKind::Picture)
            TakeFont(record, to);
        // Yields a value just for a record without a face. One that names the default face itself
        // has nothing to restore.
        if (MaskeObjekt::HasDefaultFont(to))
            object.fontAsRead = FontAsRead(record);
        // Check boxes, group frames and objects of older formats keep the fill the constructor
        // chose for their kind.
        if (modern && record.kind != MaskKind::CheckBox && record.kind != MaskKind::GroupFrame)
            to.fillColor = record.fillColor;
        // In other formats the constructor's border stays: one pixel on all four sides.
        if (options.format == MaskFormat::Current) {
            to.borderWidth = record.borderWidth;
            to.borderColor = record.borderColor;
            to.borderTop = record.borderTop;
            to.borderBottom = record.borderBottom;
            to.borderLeft = record.borderLeft;
            to.borderRight = record.borderRight;
        }
        if (record.kind == MaskKind::Picture)
            object.picture = MaskeObjekt::LoadPicture(to.text);
        if (data) {
            // A repeated name counts once and an unnamed field each time, so A, A and two unnamed
            // fields make 3.
            if (to.field.isEmpty() || !names.contains(to.field))
                ++distinct;
            if (!to.field.isEmpty())
                names.insert(to.field);
            object.tabOrder = nextTabOrder[record.card]++;
        }
        content.objects.push_back(std::move(object));
    }
    if (content.cards.empty())
        AddDefaultCard(content, options.dialog);
    // Has to wait until the cards are complete, because each tab starts where the one before it
    // ends.
    if (!options.dialog)
        LayoutCardTabs(content.cards);
    return content;
}

// Measures each caption in its card's own font, without the & that marks a shortcut key. A caption
// 40 pixels wide gets a tab of 40 * 3 / 2 + 10 = 70, so the next tab starts at 75.
void LayoutCardTabs(std::vector<MaskeKarte>& cards)
{
    int left = 5;
    for (MaskeKarte& card : cards) {
        QString plain = card.record.text;
        plain.remove(u'&');
        const int width = QFontMetrics(FieldStyle::FontOf(card.record)).horizontalAdvance(plain);
        card.rect = QRect(left, 5, width * 3 / 2 + 10, 25);
        left += card.rect.width();
    }
}

// Keeps the top left corner and limits the size: 900 by 100 becomes 800 by 150.
QRect ClampDialogSize(const QRect& rect)
{
    return QRect(rect.topLeft(),
                 QSize(std::clamp(rect.width(), 250, 800), std::clamp(rect.height(), 150, 600)));
}

// Writes for each card the card itself, then its data objects by entry order, then its other
// objects in drawing order. LoadMask derives the entry order from this sequence, so it must not
// change. An object is written when its card number is an index into cards.
std::vector<MaskObject> StoreMask(const MaskeInhalt& content, bool dialog)
{
    std::vector<MaskObject> out;
    // Declared outside the card loop, so the numbers run on: with three fields on card 0, the
    // first field of card 1 gets 003.
    int number = 0;
    for (int card = 0; card < int(content.cards.size()); ++card) {
        MaskObject record = content.cards[std::size_t(card)].record;
        // Works on a copy, so the content being edited keeps the font it shows.
        MaskeObjekt::KeepFontAsRead(content.cards[std::size_t(card)].fontAsRead, record);
        record.kind = MaskKind::Card;
        record.card = card;
        record.number.clear();
        record.roleSet = dialog ? kDialogGroup : 0;
        record.rect = dialog ? content.cards[std::size_t(card)].rect : QRect();
        record.owner = !dialog && card == 0 ? content.owner : QString();
        record.password = !dialog && card == 0 ? content.password : QString();
        out.push_back(record);

        // Data objects in their entry order; equal orders keep the list's order, and none is
        // ever left out for a gap in the numbering.
        std::vector<const MaskeObjekt*> fields;
        for (const MaskeObjekt& object : content.objects) {
            if (object.record.card == card && object.IsDataObject())
                fields.push_back(&object);
        }
        std::stable_sort(
            fields.begin(), fields.end(),
            [](const MaskeObjekt* a, const MaskeObjekt* b) { return a->tabOrder < b->tabOrder; });
        for (const MaskeObjekt* object : fields) {
            MaskObject field = object->record;
            MaskeObjekt::KeepFontAsRead(object->fontAsRead, field);
            // Padded to three digits, so 7 becomes 007, while 1000 keeps its four digits.
            field.number = QStringLiteral("%1").arg(number++, 3, 10, QChar(u'0'));
            field.roleSet = dialog ? kDialogGroup : object->record.roleSet;
            field.owner.clear();
            field.password.clear();
            out.push_back(field);
        }
        for (const MaskeObjekt& object : content.objects) {
            if (object.record.card != card || object.IsDataObject())
                continue;
            MaskObject item = object.record;
            MaskeObjekt::KeepFontAsRead(object.fontAsRead, item);
            item.number.clear();
            item.length = 0;
            // Form objects lose role and group here. In the dialog the role stays, as it tells the
            // buttons apart.
            if (!dialog) {
                item.role = 0;
                item.roleSet = 0;
            } else {
                item.roleSet = kDialogGroup;
            }
            item.owner.clear();
            item.password.clear();
            out.push_back(item);
        }
    }
    // Mirrors how LoadMask reads the background: the switch in type, the colour in textColor, and
    // for the picture the mode in type and the tiling in length. The dialog has no background
    // records of its own.
    if (!dialog) {
        MaskObject color;
        color.kind = MaskKind::BackgroundColor;
        color.type = content.background.fillOn ? 1 : 0;
        color.textColor = content.background.fillColor;
        color.fillColor = Qt::black;
        out.push_back(color);
        MaskObject picture;
        picture.kind = MaskKind::BackgroundPicture;
        picture.text = content.background.pictureFile;
        picture.type = content.background.pictureMode;
        picture.length = content.background.tile;
        picture.textColor = Qt::black;
        picture.fillColor = Qt::black;
        out.push_back(picture);
    }
    return out;
}

std::vector<MaskObject> ComposeMask(const std::vector<MaskObject>& stored,
                                    const std::vector<MaskObject>& part, bool dialog)
{
    // The part takes the place its old records had, so the other records keep their order.
    std::vector<MaskObject> out;
    // Empty until the first replaced record is met, since 0 is a valid place. If there were no old
    // records, the part goes to the end.
    std::optional<std::size_t> place;
    for (const MaskObject& record : stored) {
        const bool background =
            record.kind == MaskKind::BackgroundColor || record.kind == MaskKind::BackgroundPicture;
        const bool edited = IsDesignerKind(record.kind) && InPart(record, dialog);
        // Background records belong to the form whatever their group, so storing the dialog leaves
        // them where they are.
        if (edited || (background && !dialog)) {
            // Counted in out and not in stored, because skipped records shift the positions. For
            // A, old, B, old the place is 1, and the result is A, the part, B.
            if (!place)
                place = out.size();
            continue;
        }
        out.push_back(record);
    }
    out.insert(out.begin() + std::ptrdiff_t(place.value_or(out.size())), part.begin(), part.end());
    return out;
}

} // namespace MaskenAufbau
