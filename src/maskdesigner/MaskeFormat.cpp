/*
 * Changes format fields and rectangles of the selected objects on one card directly in the content
 * passed in, and translates between the pickers' style numbers and the frame number plus four side
 * flags of an object. The functions that edit a selection go through ForSelected, so a true result
 * mostly means that something was selected, not that a value became different. A toggle takes its
 * starting value once, from the current object, which leaves a mixed selection uniform. Nothing is
 * recorded or repainted here; the calling command does that after a true result.
 */
#include "maskdesigner/MaskeFormat.h"

#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskenAufbau.h"

#include <algorithm>
#include <climits>

namespace MaskeFormat {

namespace {

// The card is compared as well as the flag, because objects of different cards share one list. One
// visited object is enough for true, even if the change left it as it was.
template <typename Change>
bool ForSelected(MaskeInhalt& content, int card, Change change)
{
    bool any = false;
    for (MaskeObjekt& object : content.objects) {
        if (object.selected && object.record.card == card) {
            change(object);
            any = true;
        }
    }
    return any;
}

// These kinds read frame numbers 1 and 3 differently from the rest, and take 5 instead of 1 for
// style 8.
bool WindowFrameClass(const MaskeObjekt& object)
{
    const MaskKind kind = object.record.kind;
    return kind == MaskKind::Edit || kind == MaskKind::MultiLineEdit ||
           kind == MaskKind::AddressNumber;
}

// One picker style: the frame number handed to the object and its drawn sides. The style number is
// the index into kRows, so the order of the rows is part of the contract.
struct Row
{
    int frame;
    bool top, bottom, left, right;
};

// The side flags of styles 1 to 7 (box) and 12 to 15 (shaded).
const Row kRows[16] = {
    {0, false, false, false, false}, {3, true, true, true, true},
    {3, true, true, false, false},   {3, false, false, true, true},
    {3, true, false, false, false},  {3, false, true, false, false},
    {3, false, false, true, false},  {3, false, false, false, true},
    {1, false, false, false, false}, {1, false, false, false, false},
    {2, false, false, false, false}, {6, false, false, false, false},
    {4, false, true, false, true},   {4, true, false, true, false},
    {4, false, true, true, false},   {4, true, false, false, true},
};

// Rounds a value to the nearest multiple of the step past the origin; half a step rounds down.
int Snapped(int value, int origin, int step, int minimum)
{
    // With step 10 and origin 0, 15 leaves 5, which is not more than half, and becomes 10; 16
    // leaves 6 and becomes 20. A top of 47 counted from 30 leaves 7 and becomes 50.
    const int r = (value - origin) % step;
    if (r == 0)
        return value;
    // The minimum catches a size that would round away: 3 with step 10 gives 0 and is raised to
    // 14.
    return std::max(minimum, r > step / 2 ? value + step - r : value - r);
}

} // namespace

// The attribute is flipped once, on a copy of the reference's font, and the targets take that
// result instead of flipping on their own. With a bold current object and a plain second one, Bold
// leaves both plain.
bool ApplyCharacterFormat(MaskeInhalt& content, int card, Zeichen format)
{
    const int current = MaskeBearbeitung::CurrentObject(content, card);
    const bool selection = current >= 0 && MaskeBearbeitung::CountSelected(content, card) > 0;
    if (!selection && (card < 0 || card >= int(content.cards.size())))
        return false;
    MaskObject font = selection ? content.objects[std::size_t(current)].record
                                : content.cards[std::size_t(card)].record;
    switch (format) {
    case Zeichen::Normal:
        if (!font.bold && !font.italic && !font.underline && !font.strikeOut)
            return false;
        font.bold = font.italic = font.underline = font.strikeOut = false;
        break;
    case Zeichen::Bold:
        font.bold = !font.bold;
        break;
    case Zeichen::Italic:
        font.italic = !font.italic;
        break;
    case Zeichen::Underline:
        font.underline = !font.underline;
        break;
    case Zeichen::StrikeOut:
        font.strikeOut = !font.strikeOut;
        break;
    }
    // The whole font of the reference goes to every target, not only the changed attribute.
    const auto take = [&font](MaskObject& to) { MaskeObjekt::CopyFont(font, to); };
    if (selection)
        return ForSelected(content, card, [&](MaskeObjekt& object) { take(object.record); });
    take(content.cards[std::size_t(card)].record);
    // Another font can change the room a caption needs, so the tabs are laid out again.
    MaskenAufbau::LayoutCardTabs(content.cards);
    return true;
}

bool SetTextAlignment(MaskeInhalt& content, int card, int alignment)
{
    return ForSelected(content, card, [alignment](MaskeObjekt& object) {
        // Labels keep their alignment in decimals; other selected kinds are passed over.
        if (object.record.kind == MaskKind::Label)
            object.record.decimals = alignment;
    });
}

bool SetPictureScaling(MaskeInhalt& content, int card, int mode)
{
    return ForSelected(content, card, [mode](MaskeObjekt& object) {
        const MaskKind kind = object.record.kind;
        if (kind != MaskKind::Picture && kind != MaskKind::PictureField)
            return;
        object.record.decimals = mode;
        // Mode 3 also sets type to 1, the value ToggleNoFill writes for no fill.
        if (mode == 3)
            object.record.type = 1;
    });
}

bool ToggleNoFill(MaskeInhalt& content, int card)
{
    const int current = MaskeBearbeitung::CurrentObject(content, card);
    if (current < 0)
        return false;
    // Read before the loop, so objects changed on the way cannot turn the value around.
    const int value = content.objects[std::size_t(current)].Transparent() ? 0 : 1;
    return ForSelected(content, card, [value](MaskeObjekt& object) {
        if (object.IsStatic())
            object.record.type = value;
    });
}

bool AlignSelection(MaskeInhalt& content, int card, int alignment)
{
    if (MaskeBearbeitung::CountSelected(content, card) < 2)
        return false;
    int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
    for (const MaskeObjekt& object : content.objects) {
        if (!object.selected || object.record.card != card)
            continue;
        const QRect& r = object.record.rect;
        left = std::min(left, r.left());
        top = std::min(top, r.top());
        // The edge is left plus width, one past QRect::right(), so that right - left is the full
        // width of the box.
        right = std::max(right, r.left() + r.width());
        bottom = std::max(bottom, r.top() + r.height());
    }
    return ForSelected(content, card, [&](MaskeObjekt& object) {
        QRect& r = object.record.rect;
        switch (alignment) {
        case 0:
            r.moveLeft(left);
            break;
        case 1:
            // With a box from 10 to 110 and an object 40 wide, the new left is 10 + (100 - 40) / 2
            // = 40.
            r.moveLeft(left + (right - left - r.width()) / 2);
            break;
        case 2:
            r = QRect(left, r.top(), right - left, r.height());
            break;
        case 3:
            r.moveLeft(right - r.width());
            break;
        case 4:
            r.moveTop(top);
            break;
        case 6:
            r = QRect(r.left(), top, r.width(), bottom - top);
            break;
        case 7:
            r.moveTop(bottom - r.height());
            break;
        default:
            break;
        }
    });
}

bool SnapToGrid(MaskeInhalt& content, int card, int stepX, int stepY)
{
    // Snapped divides by the step, so zero must not get that far.
    if (stepX <= 0 || stepY <= 0)
        return false;
    return ForSelected(content, card, [&](MaskeObjekt& object) {
        QRect& r = object.record.rect;
        r = QRect(Snapped(r.left(), 0, stepX, 0), Snapped(r.top(), 30, stepY, 30),
                  Snapped(r.width(), 0, stepX, 14), Snapped(r.height(), 0, stepY, 14));
    });
}

int GetFrameStyle(const MaskeObjekt& object)
{
    const MaskObject& r = object.record;
    const bool window = WindowFrameClass(object);
    switch (object.FrameStyle()) {
    case 0:
        return 0;
    case 1:
        return window ? 9 : 8;
    case 2:
        return 10;
    case 5:
        return 8;
    case 6:
        return 11;
    case 3:
    case 4: {
        // Fields with a window frame show frame 3 as style 1 whatever their side flags say; other
        // objects are looked up by their sides.
        if (window && object.FrameStyle() == 3)
            return 1;
        const int first = object.FrameStyle() == 3 ? 1 : 12;
        const int last = object.FrameStyle() == 3 ? 7 : 15;
        for (int style = first; style <= last; ++style) {
            const Row& row = kRows[style];
            if (row.top == r.borderTop && row.bottom == r.borderBottom &&
                row.left == r.borderLeft && row.right == r.borderRight)
                return style;
        }
        // No row has these sides, for example top and left alone with frame 3.
        return -1;
    }
    default:
        return -1;
    }
}

void SetFrameStyle(MaskeObjekt& object, int style)
{
    MaskObject& r = object.record;
    object.SetFrameStyle(3);
    r.borderTop = r.borderBottom = r.borderLeft = r.borderRight = false;
    if (style < 0 || style > 15)
        return;
    const Row& row = kRows[style];
    // Style 8 gives an edit field frame 5 and a label frame 1, and GetFrameStyle turns both back
    // into 8.
    object.SetFrameStyle(style == 8 && WindowFrameClass(object) ? 5 : row.frame);
    r.borderTop = row.top;
    r.borderBottom = row.bottom;
    r.borderLeft = row.left;
    r.borderRight = row.right;
}

} // namespace MaskeFormat
