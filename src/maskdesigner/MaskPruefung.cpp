/*
 * Validates a mask by running a fixed chain of checks over its objects and cards and stopping at
 * the first one that fails. CheckMask drives the chain; the helpers before it show the messages
 * and turn a failing index into a Result that points the designer at the object or card. A refusal
 * ends the run, while a question may let it go on, in some checks after the content has been
 * changed to fit. Such repairs are written at once, so they remain even when a later check ends
 * the run.
 */
#include "maskdesigner/MaskPruefung.h"

#include "foundation/Messages.h"
#include "resources/texts/Designer.h"

#include <QSet>

namespace MaskPruefung {

namespace {

// Names a user's field may not take, in upper case because the comparison is case-sensitive.
const char* const kSystemNames[] = {"NUMER",   "CTY_NR1", "CTY_PL1", "CTY_PP1", "CTY_NR2",
                                    "CTY_PL2", "CTY_PP2", "SE_NAME", "SE_DATE", "SA_NAME",
                                    "SA_DATE", "MEMO1",   "MEMO2",   "MEMO3"};

// Expects a name that went through NormalisedName; a raw "Memo1" would not match.
bool IsReserved(const QString& name, bool dialog)
{
    for (const char* system : kSystemNames) {
        if (name == QLatin1String(system))
            return true;
    }
    // The secondary-address table ties each row to its record through this field.
    return dialog && name == u"A_NUMER";
}

// What a Yes leads to depends on the caller: after an overlap it lets the checks go on, after a
// missing caption it ends them and shows the object.
bool Ask(const Text& question)
{
    return ShowMessageById(question, Buttons::YesNo, Icon::Question, Answer::Yes) == Answer::Yes;
}

// A refusal stops the save until the mask is mended: a warning, not a piece of information.
void Refuse(const Text& refusal)
{
    ShowMessageById(refusal, Buttons::Ok, Icon::Warning);
}

// Takes the card from the object itself, so the caller need not know it. The index is not checked
// and must be valid.
Result ShowObject(const MaskeInhalt& content, int index, Focus focus = Focus::None)
{
    return {false, index, content.objects[std::size_t(index)].record.card, focus};
}

// Normalising makes a rectangle with negative width or height count by the area it covers.
// Rectangles that merely touch share no pixel: x 0 to 9 and x 10 to 19 do not overlap.
bool Overlaps(const MaskeObjekt& a, const MaskeObjekt& b)
{
    return a.record.rect.normalized().intersects(b.record.rect.normalized());
}

// CheckMask applies this to both objects of a pair, so a frame around its fields raises no
// question.
bool OverlapExempt(MaskKind kind)
{
    return kind == MaskKind::GroupFrame || kind == MaskKind::ListBox || kind == MaskKind::ComboBox;
}

bool RoleKind(MaskKind kind)
{
    return kind == MaskKind::Edit || kind == MaskKind::MultiLineEdit ||
           kind == MaskKind::ComboBox || kind == MaskKind::ListBox;
}

} // namespace

// Works on a copy, because remove() edits in place. Only the blank character goes: "my Name"
// becomes "MYNAME", but a tab stays and later fails IsValidFieldName.
QString NormalisedName(const QString& field)
{
    return QString(field).remove(u' ').toUpper();
}

// Expects the normalised form, so lower-case letters fail, and so do umlauts. "TEL_2" passes,
// "2TEL" fails on its first character and a name of eleven characters on its length.
bool IsValidFieldName(const QString& name)
{
    // The empty test has to come first, since name[0] below needs a character.
    if (name.isEmpty() || name.size() > 10)
        return false;
    if (!(name[0] >= u'A' && name[0] <= u'Z'))
        return false;
    for (const QChar c : name) {
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!ok)
            return false;
    }
    return true;
}

// Later checks rely on earlier ones: from check 4 on, each data object has a valid name. Objects
// are visited in content order, which decides which offender is shown. Checks 1 and 5 apply only
// to a dialog; 7, 8 and 13 only to a mask.
Result CheckMask(MaskeInhalt& content, bool dialog, const std::function<void()>& askPassword)
{
    auto& objects = content.objects;
    const int count = int(objects.size());

    // 1. Inside the dialog's frame, below its caption bar.
    if (dialog && !content.cards.empty()) {
        const QRect frame = content.cards.front().rect;
        // r and b lie one pixel past the frame, unlike QRect::right() and bottom(), which name the
        // last pixel. With left 10 and width 300, r is 310, so an object must start at 14 or later
        // and its left plus width may reach 306 at most.
        const int l = frame.left(), t = frame.top(), r = l + frame.width(), b = t + frame.height();
        for (int i = 0; i < count; ++i) {
            const QRect rect = objects[std::size_t(i)].record.rect.normalized();
            const MaskKind kind = objects[std::size_t(i)].record.kind;
            // Combo and list boxes are excused from the bottom limit only; their top and sides are
            // still tested.
            const bool dropDown = kind == MaskKind::ComboBox || kind == MaskKind::ListBox;
            if (rect.left() < l + 4 || rect.left() + rect.width() > r - 4 || rect.top() < t + 26 ||
                (!dropDown && rect.top() + rect.height() > b - 4)) {
                Refuse(text::ObjectOutsideDialog);
                return ShowObject(content, i);
            }
        }
    }

    // 2. Overlapping objects: asked once, about the first pair.
    for (int i = 0; i < count; ++i) {
        const MaskeObjekt& a = objects[std::size_t(i)];
        if (OverlapExempt(a.record.kind))
            continue;
        // Set by a Yes, it ends both loops, so further overlapping pairs pass without a question.
        // A No shows the second object of the pair.
        bool asked = false;
        for (int j = 0; j < count && !asked; ++j) {
            const MaskeObjekt& b = objects[std::size_t(j)];
            if (i == j || OverlapExempt(b.record.kind) || a.record.card != b.record.card ||
                !Overlaps(a, b))
                continue;
            if (!Ask(text::ObjectsOverlap))
                return ShowObject(content, j);
            asked = true;
        }
        if (asked)
            break;
    }

    // 3. Field names: present, storable, not a system field, at most 100 different ones.
    QSet<QString> distinct;
    for (int i = 0; i < count; ++i) {
        const MaskeObjekt& object = objects[std::size_t(i)];
        if (!object.IsDataObject())
            continue;
        const QString name = NormalisedName(object.record.field);
        if (name.isEmpty()) {
            Refuse(text::FieldNameMissing);
            return ShowObject(content, i, Focus::FieldName);
        }
        if (IsReserved(name, dialog)) {
            Refuse(text::FieldNameReserved);
            return ShowObject(content, i, Focus::FieldName);
        }
        if (!IsValidFieldName(name)) {
            Refuse(text::FieldNameInvalid);
            return ShowObject(content, i, Focus::FieldName);
        }
        // The set counts names, not objects, so two objects on the same field use up one place.
        distinct.insert(name);
        if (distinct.size() > MaskeInhalt::kMaxDistinctFields) {
            Refuse(text::TooManyDistinctFields);
            return ShowObject(content, i, Focus::FieldName);
        }
    }

    // 4. One table field, one format.
    for (int i = 0; i < count; ++i) {
        const MaskeObjekt& a = objects[std::size_t(i)];
        if (!a.IsDataObject())
            continue;
        // Starting after i compares each pair once and makes the later object the one shown.
        for (int j = i + 1; j < count; ++j) {
            const MaskeObjekt& b = objects[std::size_t(j)];
            if (!b.IsDataObject() ||
                NormalisedName(a.record.field) != NormalisedName(b.record.field))
                continue;
            // Decimals matter only between two edit fields; for other kinds a difference in them
            // is let through.
            const bool bothEdits =
                a.record.kind == MaskKind::Edit && b.record.kind == MaskKind::Edit;
            if (a.record.kind != b.record.kind || a.record.type != b.record.type ||
                a.record.length != b.record.length ||
                (bothEdits && a.record.decimals != b.record.decimals)) {
                Refuse(text::SameNameOtherFormat);
                return ShowObject(content, j, Focus::FieldName);
            }
            // 5. The dialog writes each field once.
            if (dialog) {
                // Reached only when the formats agree. In a mask such a pair is allowed, and both
                // objects use the same table field.
                Refuse(text::DuplicateDialogField);
                return ShowObject(content, j, Focus::FieldName);
            }
        }
    }

    // 6. A role of the assistants only once per role set.
    bool repairRoles = false;
    // The first object in content order keeps the role. If objects 2, 4 and 7 share a role in set
    // 0, a single Yes clears 4 and 7; their role is then 0, so the outer loop skips them.
    for (int m = 0; m < count; ++m) {
        const MaskObject& first = objects[std::size_t(m)].record;
        // Role 0 means none, and roles in sets from 2 up may repeat.
        if (!RoleKind(first.kind) || first.role == 0 || first.roleSet >= 2)
            continue;
        for (int a = m + 1; a < count; ++a) {
            MaskObject& other = objects[std::size_t(a)].record;
            if (!RoleKind(other.kind) || other.role != first.role || other.roleSet != first.roleSet)
                continue;
            if (!repairRoles) {
                if (!Ask(text::RoleUsedTwice))
                    return ShowObject(content, a);
                repairRoles = true;
            }
            other.role = 0;
            other.roleSet = 0;
        }
    }

    if (!dialog) {
        // 7. At most ten search fields; a field counts once.
        QSet<QString> searched;
        bool repairSearch = false;
        for (int i = 0; i < count; ++i) {
            MaskObject& record = objects[std::size_t(i)].record;
            const bool kind =
                record.kind == MaskKind::Edit || record.kind == MaskKind::AddressNumber;
            if (!kind || !record.quickSearch)
                continue;
            const QString name = NormalisedName(record.field);
            if (searched.contains(name))
                continue;
            // The first ten different names are kept. An eleventh is never added to the set, so
            // each further flagged object with that name loses its search flag too.
            if (searched.size() < 10) {
                searched.insert(name);
                continue;
            }
            if (!repairSearch) {
                if (!Ask(text::TooManySearchFields))
                    return ShowObject(content, i);
                repairSearch = true;
            }
            record.quickSearch = false;
        }
        // 8. At most ten address-number fields.
        QSet<QString> numbers;
        for (int i = 0; i < count; ++i) {
            const MaskObject& record = objects[std::size_t(i)].record;
            if (record.kind != MaskKind::AddressNumber)
                continue;
            numbers.insert(NormalisedName(record.field));
            // Different names are counted, so repeating a field is free. Unlike the search fields,
            // an excess is refused without offering a repair.
            if (numbers.size() > 10) {
                Refuse(text::TooManyNumberFields);
                return ShowObject(content, i);
            }
        }
    }

    // 9. Captions of labels and buttons (in the dialog, of its fields too).
    for (int i = 0; i < count; ++i) {
        const MaskeObjekt& object = objects[std::size_t(i)];
        const bool needs = object.record.kind == MaskKind::Label ||
                           object.record.kind == MaskKind::Button ||
                           (dialog && object.IsDataObject());
        if (!needs || !QString(object.record.text).remove(u' ').isEmpty())
            continue;
        // Yes ends the run and shows the object; No accepts this and all remaining empty captions.
        if (Ask(text::LabelMissing))
            return ShowObject(content, i, Focus::Label);
        break;
    }

    // 10., 11. Pictures need a file, picture fields a field.
    for (int i = 0; i < count; ++i) {
        const MaskObject& record = objects[std::size_t(i)].record;
        if (record.kind == MaskKind::Picture && QString(record.text).remove(u' ').isEmpty()) {
            Refuse(text::PictureFileMissing);
            return ShowObject(content, i, Focus::Label);
        }
        if (!dialog && record.kind == MaskKind::PictureField &&
            NormalisedName(record.field).isEmpty()) {
            Refuse(text::PictureFieldNameMissing);
            return ShowObject(content, i, Focus::FieldName);
        }
    }

    // 12. Card captions.
    for (int c = 0; c < int(content.cards.size()); ++c) {
        if (!QString(content.cards[std::size_t(c)].record.text).remove(u' ').isEmpty())
            continue;
        // Answers work as for the labels above. The object index is -1 because a card is to be
        // shown, not an object.
        if (Ask(dialog ? text::DialogCaptionMissing : text::CardCaptionMissing))
            return {false, -1, c, Focus::Label};
        break;
    }

    // 13. A visible card.
    if (!dialog) {
        // Content without any card fails here too, since any_of over an empty range is false.
        const bool visible = std::any_of(content.cards.begin(), content.cards.end(),
                                         [](const MaskeKarte& card) { return !card.Hidden(); });
        if (!visible) {
            Refuse(text::NoVisibleCard);
            return {false, -1, 0, Focus::Access};
        }
    }

    // 14. Each visible card shows a field.
    for (int c = 0; c < int(content.cards.size()); ++c) {
        if (content.cards[std::size_t(c)].Hidden())
            continue;
        // One data object that is not invisible is enough; other objects on the card do not count.
        const bool shown = std::any_of(objects.begin(), objects.end(), [c](const MaskeObjekt& o) {
            return o.IsDataObject() && o.record.card == c &&
                   o.record.access != MaskAccess::Invisible;
        });
        if (!shown) {
            Refuse(dialog ? text::DialogWithoutVisibleField : text::CardWithoutVisibleField);
            return {false, -1, c, Focus::None};
        }
    }

    // 15. Roles and search only on text fields.
    int offending = -1;
    // Stops at the first offender, so one question covers them all; a Yes then clears role and
    // search flag on every edit field whose type is not 0.
    for (int i = 0; i < count && offending < 0; ++i) {
        const MaskObject& record = objects[std::size_t(i)].record;
        if (record.kind == MaskKind::Edit && record.type != 0 &&
            (record.role != 0 || record.quickSearch))
            offending = i;
    }
    if (offending >= 0) {
        if (!Ask(text::PropertiesOnlyOnText))
            return ShowObject(content, offending);
        for (MaskeObjekt& object : objects) {
            MaskObject& record = object.record;
            if (record.kind == MaskKind::Edit && record.type != 0) {
                record.role = 0;
                record.quickSearch = false;
            }
        }
    }

    // 16. Protection works only with a password.
    // Asked only where a password can be given now.
    if (content.password.isEmpty() && askPassword) {
        // Any access other than Writable counts as protection, and so does a hidden card below.
        const bool protectedObject =
            std::any_of(objects.begin(), objects.end(), [](const MaskeObjekt& o) {
                return o.record.access != MaskAccess::Writable;
            });
        const bool hiddenCard = std::any_of(content.cards.begin(), content.cards.end(),
                                            [](const MaskeKarte& card) { return card.Hidden(); });
        // Neither answer fails the mask: the result is ok whether or not a password was given.
        if ((protectedObject || hiddenCard) && Ask(text::ProtectionWithoutPassword) && askPassword)
            askPassword();
    }
    return {};
}

} // namespace MaskPruefung
