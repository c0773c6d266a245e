/*
 * Carries out the designer's editing steps on the mask content in memory: finding, selecting,
 * inserting, copying, moving and ordering objects, and adding or deleting cards. The objects of
 * all cards share one vector whose order is the stacking order, the last one in front; the tab
 * order is a separate number in each data object. Selection and the current object are flags in
 * the objects themselves, which most functions read or set for one card. Indices returned here go
 * stale once objects are deleted or restacked.
 */
#include "maskdesigner/MaskeBearbeitung.h"

#include "maskdesigner/MaskenAufbau.h"
#include "maskdesigner/ObjektStrom.h"
#include "resources/texts/Designer.h"

#include <QSet>

#include <algorithm>
#include <climits>

namespace MaskeBearbeitung {

namespace {

bool OnCard(const MaskeObjekt& object, int card)
{
    return object.record.card == card;
}

// Closes gaps in the tab order without touching the stacking order, since only pointers are
// sorted. The stable sort lets equal numbers keep their vector order: 0, 3, 3, 7 becomes 0, 1, 2,
// 3.
void RenumberFields(MaskeInhalt& content, int card)
{
    std::vector<MaskeObjekt*> fields;
    for (MaskeObjekt& object : content.objects) {
        if (OnCard(object, card) && object.IsDataObject())
            fields.push_back(&object);
    }
    std::stable_sort(fields.begin(), fields.end(), [](const MaskeObjekt* a, const MaskeObjekt* b) {
        return a->tabOrder < b->tabOrder;
    });
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->tabOrder = int(i);
}

} // namespace

// Searches from the end of the vector, so the frontmost object under the point wins; -1 if there
// is none.
int HitTest(const MaskeInhalt& content, int card, QPoint point)
{
    for (int i = int(content.objects.size()) - 1; i >= 0; --i) {
        const MaskeObjekt& object = content.objects[std::size_t(i)];
        if (!OnCard(object, card))
            continue;
        const QRect rect = object.record.rect.normalized();
        if (!rect.contains(point))
            continue;
        // A larger group frame is hit only on a border 15 pixels wide, so that objects behind its
        // inside can be reached. For a frame at 0,0 of 100 by 100 the point 50,50 falls through,
        // while 10,50 hits it.
        if (object.record.kind == MaskKind::GroupFrame && rect.width() > 15 && rect.height() > 15 &&
            rect.adjusted(15, 15, -15, -15).contains(point))
            continue;
        return i;
    }
    return -1;
}

int CurrentObject(const MaskeInhalt& content, int card)
{
    for (int i = 0; i < int(content.objects.size()); ++i) {
        const MaskeObjekt& object = content.objects[std::size_t(i)];
        if (object.current && OnCard(object, card))
            return i;
    }
    return -1;
}

int CountSelected(const MaskeInhalt& content, int card)
{
    return int(
        std::count_if(content.objects.begin(), content.objects.end(),
                      [card](const MaskeObjekt& o) { return o.selected && OnCard(o, card); }));
}

// Objects on other cards keep their flags.
void DeselectAll(MaskeInhalt& content, int card)
{
    for (MaskeObjekt& object : content.objects) {
        if (OnCard(object, card))
            object.selected = object.current = false;
    }
}

// Leaves at most one current object on the card and adds it to the selection without deselecting
// others; for a sole selection, DeselectAll has to run first. An index of -1 merely takes the
// current mark away.
void SetCurrentObject(MaskeInhalt& content, int card, int index)
{
    for (int i = 0; i < int(content.objects.size()); ++i) {
        MaskeObjekt& object = content.objects[std::size_t(i)];
        if (!OnCard(object, card))
            continue;
        object.current = i == index;
        if (i == index)
            object.selected = true;
    }
}

// Takes only objects that lie wholly inside the band and adds them to the selection. The result
// counts the newly selected ones, not those selected before, and the current object is left as it
// was.
int SelectInRect(MaskeInhalt& content, int card, const QRect& rect)
{
    int added = 0;
    const QRect band = rect.normalized();
    for (MaskeObjekt& object : content.objects) {
        const QRect r = object.record.rect.normalized();
        if (!OnCard(object, card) || r.left() < band.left() || r.top() < band.top() ||
            r.left() + r.width() > band.left() + band.width() ||
            r.top() + r.height() > band.top() + band.height())
            continue;
        if (!object.selected)
            ++added;
        object.selected = true;
    }
    return added;
}

void SelectAll(MaskeInhalt& content, int card)
{
    int first = -1;
    for (int i = 0; i < int(content.objects.size()); ++i) {
        MaskeObjekt& object = content.objects[std::size_t(i)];
        if (!OnCard(object, card))
            continue;
        object.selected = true;
        if (first < 0)
            first = i;
    }
    // An existing current object is kept; otherwise the first one in the vector takes the mark.
    if (CurrentObject(content, card) < 0 && first >= 0)
        SetCurrentObject(content, card, first);
}

// Steps through the card's objects in vector order, not tab order, and wraps round at the ends. If
// only objects 1 and 3 of five are on the card, forward from 3 tries 4, then 0, and finds 1. The
// result is -1 when the card has no other object.
int NextObject(const MaskeInhalt& content, int card, int current, bool forward)
{
    const int count = int(content.objects.size());
    if (count < 2)
        return -1;
    if (current < 0 || current >= count)
        current = 0;
    const auto on = [&](int i) { return OnCard(content.objects[std::size_t(i)], card); };
    int found = -1;
    if (forward) {
        for (int i = current + 1; i < count && found < 0; ++i)
            found = on(i) ? i : -1;
        for (int i = 0; i < current && found < 0; ++i)
            found = on(i) ? i : -1;
    } else {
        for (int i = current - 1; i >= 0 && found < 0; --i)
            found = on(i) ? i : -1;
        for (int i = count - 1; i > current && found < 0; --i)
            found = on(i) ? i : -1;
    }
    return found == current ? -1 : found;
}

// Finds the object that a cursor key, Home or End leads to. If no candidate qualifies or the key
// is another one, current comes back unchanged; only empty content gives -1.
int NeighbourObject(const MaskeInhalt& content, int card, int current, int key)
{
    const int count = int(content.objects.size());
    if (current < 0 || current >= count)
        current = 0;
    if (count == 0)
        return -1;
    const QRect c = content.objects[std::size_t(current)].record.rect;
    int result = current;
    qint64 best = 0;
    qint64 second = 0;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const MaskeObjekt& object = content.objects[std::size_t(i)];
        if (!OnCard(object, card) || i == current)
            continue;
        const QRect r = object.record.rect;
        // Home takes the smallest and End the largest product of left and top. An object at 10,200
        // scores 2000 and one at 100,10 scores 1000, so Home prefers the second. 64 bits keep
        // large coordinates from overflowing.
        const qint64 product = qint64(r.left()) * r.top();
        const bool verticalOverlap =
            r.top() < c.top() + c.height() && c.top() < r.top() + r.height();
        const bool horizontalOverlap =
            r.left() < c.left() + c.width() && c.left() < r.left() + r.width();
        switch (key) {
        case Qt::Key_Home:
            if (product < 1000000000 && (!found || product < best)) {
                best = product;
                result = i;
                found = true;
            }
            break;
        case Qt::Key_End:
            if (product > 0 && (!found || product > best)) {
                best = product;
                result = i;
                found = true;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const bool side = key == Qt::Key_Right ? r.left() > c.left() : r.left() < c.left();
            if (!side || !verticalOverlap)
                break;
            // Candidates share some height with the current object. The nearest left edge wins,
            // and among equal distances the smaller difference in top.
            const qint64 distance = std::abs(r.left() - c.left());
            const qint64 vertical = std::abs(r.top() - c.top());
            if (distance > 10000 || vertical >= 10000)
                break;
            if (!found || distance < best || (distance == best && vertical < second)) {
                best = distance;
                second = vertical;
                result = i;
                found = true;
            }
            break;
        }
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const bool side = key == Qt::Key_Down ? r.top() > c.top() : r.top() < c.top();
            if (!side || !horizontalOverlap)
                break;
            // The difference in top is weighted by about 1000, shifted by the sideways offset.
            // From 100,100 downwards, an object at 100,140 scores 1000 * 40 = 40000 and one at
            // 150,130 scores 950 * 30 = 28500, so the second wins.
            const qint64 score =
                std::abs(qint64(c.left()) - r.left() + 1000) * std::abs(r.top() - c.top());
            if (score < 1000000000 && (!found || score < best)) {
                best = score;
                result = i;
                found = true;
            }
            break;
        }
        default:
            break;
        }
    }
    return result;
}

// Appends the object, which puts it in front, and makes it the only selected one on its card. At
// the object limit it returns -1 before anything has changed.
int InsertObject(MaskeInhalt& content, int card, MaskKind kind, const QRect& rect)
{
    if (int(content.objects.size()) >= MaskeInhalt::kMaxObjects)
        return -1;
    MaskeObjekt object(kind, card, 0, 0);
    object.record.rect = rect.normalized();
    // Only data objects take part in the tab order; the number is taken before the object joins
    // the content.
    if (object.IsDataObject())
        object.tabOrder = content.MaxTabOrder(card) + 1;
    DeselectAll(content, card);
    content.objects.push_back(std::move(object));
    const int index = int(content.objects.size()) - 1;
    SetCurrentObject(content, card, index);
    return index;
}

// Renumbering keeps the tab order of the remaining fields free of gaps. Indices held from before
// no longer fit.
void DeleteSelectedObjects(MaskeInhalt& content, int card)
{
    std::erase_if(content.objects,
                  [card](const MaskeObjekt& o) { return o.selected && OnCard(o, card); });
    RenumberFields(content, card);
}

// Records follow the vector order, so a paste keeps the stacking of the copied objects; without a
// selection the text is empty.
QString CopySelected(const MaskeInhalt& content, int card)
{
    QString text;
    for (const MaskeObjekt& object : content.objects) {
        if (object.selected && OnCard(object, card))
            ObjektStrom::AppendObjectRecord(text, object, object.record.rect.topLeft(), 0);
    }
    return text;
}

// Adds the clipboard's objects to the card and returns how many came in. refused counts only those
// turned away by the limit on different fields; reaching the object limit ends the loop without
// counting the rest.
int Paste(MaskeInhalt& content, int card, const QString& clipboard, int& refused)
{
    refused = 0;
    // Clears all cards, not just this one, so that only the pasted objects are selected
    // afterwards.
    for (MaskeObjekt& object : content.objects)
        object.selected = object.current = false;
    QSet<QString> names;
    for (const MaskeObjekt& object : content.objects) {
        if (object.IsDataObject() && !object.record.field.isEmpty())
            names.insert(object.record.field.toUpper());
    }
    int distinct = content.DistinctFieldCount();
    int tabOrder = content.MaxTabOrder(card) + 1;
    int pasted = 0;
    for (MaskeObjekt object : ObjektStrom::ReadObjectRecords(clipboard)) {
        if (int(content.objects.size()) >= MaskeInhalt::kMaxObjects)
            break;
        if (object.IsDataObject()) {
            const QString name = object.record.field.toUpper();
            // A known name costs no place, while an unnamed field takes one each time. With one
            // place left and two new names, the first is pasted and the second refused.
            if (name.isEmpty() || !names.contains(name)) {
                if (distinct >= MaskeInhalt::kMaxDistinctFields) {
                    ++refused;
                    continue;
                }
                ++distinct;
                if (!name.isEmpty())
                    names.insert(name);
            }
            // Comes after the limit test, so a refused field leaves no gap in the numbers.
            object.tabOrder = tabOrder++;
        }
        const int from = object.record.card;
        object.record.card = card;
        // Only roles 19 to 23 survive a paste, in role set 2, which the check for roles used twice
        // leaves out. Others are cleared, so a copy does not repeat the original's role.
        object.record.roleSet = 0;
        if (object.record.role >= 19 && object.record.role <= 23)
            object.record.roleSet = 2;
        else
            object.record.role = 0;
        // On its own card a copy would cover the original exactly, hence the shift.
        if (from == card)
            object.record.rect.translate(10, 10);
        object.selected = true;
        object.current = pasted == 0;
        content.objects.push_back(std::move(object));
        ++pasted;
    }
    return pasted;
}

bool AddCard(MaskeInhalt& content)
{
    if (int(content.cards.size()) >= MaskeInhalt::kMaxCards)
        return false;
    MaskeKarte card;
    card.record.kind = MaskKind::Card;
    card.record.text = text::DefaultCardCaption;
    MaskeObjekt::SetDefaultFont(card.record);
    content.cards.push_back(card);
    // The tabs are laid out anew whenever the number of cards changes.
    MaskenAufbau::LayoutCardTabs(content.cards);
    return true;
}

// Deletes the card with its objects; the last remaining card cannot go.
bool DeleteCard(MaskeInhalt& content, int card)
{
    if (content.cards.size() < 2 || card < 0 || card >= int(content.cards.size()))
        return false;
    std::erase_if(content.objects, [card](const MaskeObjekt& o) { return OnCard(o, card); });
    // Cards behind the deleted one move up by one: after deleting card 1, objects of card 2 belong
    // to card 1. This must follow the erase above, which would otherwise take those objects too.
    for (MaskeObjekt& object : content.objects) {
        if (object.record.card > card)
            --object.record.card;
    }
    content.cards.erase(content.cards.begin() + card);
    MaskenAufbau::LayoutCardTabs(content.cards);
    return true;
}

// Moves the current object to the end of the vector: A, B, C, D with B current becomes A, C, D, B.
// False means nothing changed, because there is no current object or it is already last.
bool BringToFront(MaskeInhalt& content, int card)
{
    const int current = CurrentObject(content, card);
    if (current < 0 || current == int(content.objects.size()) - 1)
        return false;
    MaskeObjekt object = std::move(content.objects[std::size_t(current)]);
    content.objects.erase(content.objects.begin() + current);
    content.objects.push_back(std::move(object));
    return true;
}

// The counterpart to BringToFront: the object goes to index 0, where HitTest looks last.
bool SendToBack(MaskeInhalt& content, int card)
{
    const int current = CurrentObject(content, card);
    if (current <= 0)
        return false;
    MaskeObjekt object = std::move(content.objects[std::size_t(current)]);
    content.objects.erase(content.objects.begin() + current);
    content.objects.insert(content.objects.begin(), std::move(object));
    return true;
}

// Reduces typed text to plain letters and digits, starting with a letter, at most nine characters,
// the first in upper case. "2. NAME_1" gives "Name1": the leading 2 is dropped because no letter
// has come yet. Text without a letter gives an empty name.
QString CleanFieldName(const QString& typed)
{
    QString name;
    for (const QChar c : typed) {
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool digit = c >= u'0' && c <= u'9';
        if (letter || (digit && !name.isEmpty()))
            name += c;
        if (name.size() == 9)
            break;
    }
    name = name.toLower();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QString CutText(const QString& typed)
{
    return typed.left(120);
}

// Moves the whole selection or nothing, so the objects keep their places relative to each other.
// With minTop 20 and tops at 25 and 60, an offset of -10 would put the upper one at 15, so neither
// moves. Right and bottom are not limited.
bool MoveSelection(MaskeInhalt& content, int card, QPoint offset, int minTop)
{
    int top = INT_MAX, left = INT_MAX;
    for (const MaskeObjekt& object : content.objects) {
        if (object.selected && OnCard(object, card)) {
            top = std::min(top, object.record.rect.top());
            left = std::min(left, object.record.rect.left());
        }
    }
    // INT_MAX means nothing is selected; testing it first also keeps the sums from overflowing.
    if (top == INT_MAX || top + offset.y() < minTop || left + offset.x() < 0)
        return false;
    for (MaskeObjekt& object : content.objects) {
        if (object.selected && OnCard(object, card))
            object.record.rect.translate(offset);
    }
    return true;
}

// Unlike a move, each object is treated by itself, and one may change while another stays. True if
// at least one did.
bool ResizeSelection(MaskeInhalt& content, int card, QSize delta)
{
    bool changed = false;
    for (MaskeObjekt& object : content.objects) {
        if (!object.selected || !OnCard(object, card))
            continue;
        QRect& rect = object.record.rect;
        // At least 14 pixels; the right edge stays within 2000, the bottom within 1000.
        QSize size(std::max(14, rect.width() + delta.width()),
                   std::max(14, rect.height() + delta.height()));
        // A growth past the limit is dropped, not shortened: left 1900 and width 90 plus 20 would
        // reach 2010, so the width stays 90. The height is judged separately.
        if (delta.width() > 0 && rect.left() + size.width() > 2000)
            size.setWidth(rect.width());
        if (delta.height() > 0 && rect.top() + size.height() > 1000)
            size.setHeight(rect.height());
        if (size != rect.size()) {
            rect.setSize(size);
            changed = true;
        }
    }
    return changed;
}

} // namespace MaskeBearbeitung
