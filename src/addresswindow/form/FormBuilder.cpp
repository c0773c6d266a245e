/*
 * Builds the controls of the address form from the mask in one pass and enters them in the view:
 * cards, fields and drawn elements. A field's index is its position in view.Fields(), and signals,
 * edit guards and refusals all name the field by it, so controls must be made and entered in the
 * same order. Once all fields exist, those sharing a table field are marked, and the view gets its
 * background and is finished. A mask field missing from the table ends the build early with false.
 */
#include "addresswindow/form/FormBuilder.h"

#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EditGuard.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/FieldStyle.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "foundation/Drawing.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressWindow.h"
#include "shell/RightRefusal.h"

#include <QFontMetrics>

namespace FormBuilder {
namespace {

// Compares names exactly, case included, and returns the first match. The pointer leads into the
// caller's vector and holds only as long as that is not changed.
const dbase::Field* FindField(const std::vector<dbase::Field>& fields, const QString& name)
{
    const std::string wanted = name.toStdString();
    for (const dbase::Field& field : fields) {
        if (field.name == wanted)
            return &field;
    }
    return nullptr;
}

// card is the card's number in the mask, which its fields carry; a card left out keeps its
// number from going to the next one, so that no field appears under another card's caption.
void AddCard(FensterView& view, const MaskObject& object, int card, int& offset)
{
    // The position among the cards shown, used only for placing the tab; it falls behind the card
    // number once a card has been left out.
    const int index = view.CardCount();
    const QString caption = object.text.trimmed();
    const QFont font = FieldStyle::FontOf(object);
    // The "&" marks a shortcut letter and is not drawn, so it must not widen the tab; the caption
    // passed on keeps it.
    QString plain = caption;
    plain.remove(u'&');
    const int width = QFontMetrics(font).horizontalAdvance(plain);
    // Captions 40 and 60 pixels wide give a first tab at x 5, width 70, and a second at 5 + 10 +
    // 60 = 75, width 100: each begins where the one before ends.
    const QRect rect(5 + 10 * index + offset, 5, 3 * width / 2 + 10, 25);
    offset += 3 * width / 2;
    // Tab captions take the nearest of the standard colours; one outside them is black.
    const int standard =
        object.fontName.trimmed().isEmpty() ? 0 : FindStandardColor(object.textColor);
    view.Cards().emplace_back(caption, card, rect, font, GetStandardColor(std::max(0, standard)));
}

} // namespace

// Makes the edit for every kind of field, since it holds the value, and adds a selector or check
// box where the kind asks for one. Exactly one of the controls is placed and left unhidden here;
// the pointers that do not apply stay null.
FensterView::Field MakeFieldControls(const MaskObject& object, int index, bool readOnly,
                                     QWidget* parent)
{
    FensterView::Field entry{new EingabeFeld(object, index, readOnly, parent), nullptr, nullptr};
    QWidget* control = entry.edit;
    if (object.kind == MaskKind::ComboBox || object.kind == MaskKind::ListBox) {
        const bool list = object.kind == MaskKind::ListBox;
        entry.selector = new AuswahlFeld(object, index, readOnly, list, parent);
        // The blank first entry lets the user choose no value; blank parts of the mask text are
        // dropped below so that it stays the only one from here.
        if (list) {
            // The fixed entries, joined by character 29 in the mask.
            entry.selector->addItem(QString());
            for (const QString& item : object.text.split(QChar(char16_t(29)))) {
                if (!item.trimmed().isEmpty())
                    entry.selector->addItem(item.trimmed());
            }
        }
        control = entry.selector;
    } else if (object.kind == MaskKind::CheckBox) {
        entry.checkBox = new KontrollFeld(object, index, readOnly, parent);
        control = entry.checkBox;
    }
    // Only the control shown gets the mask's rectangle; a companion edit is hidden without one.
    control->setGeometry(object.rect);
    if (control != entry.edit)
        entry.edit->hide();
    // Without the right to copy data no field's text leaves it, whichever part of the control
    // the key reaches.
    GuardCopyKeys(*entry.edit);
    if (control != entry.edit)
        GuardCopyKeys(*control);
    return entry;
}

// Unlocked lifts the access limits of the mask: invisible objects are shown and read-only fields
// can be written. The background is filled in as the mask is read, so what the caller put there
// stays unless an object replaces it.
bool BuildForm(FensterView& view, const std::vector<MaskObject>& mask,
               const std::vector<dbase::Field>& fields, bool unlocked, FormBackground& background)
{
    int tabOffset = 0;
    int cardsSeen = 0;
    QString previousNumber;
    bool previousWasList = false;
    for (const MaskObject& object : mask) {
        if (object.InSecondaryDialog())
            continue;
        // Applies to cards and drawn elements only. An invisible field is still built, so it keeps
        // its index and its value; its control gets the access attribute from the mask.
        const bool hiddenWhileLocked = !unlocked && object.access == MaskAccess::Invisible;
        switch (object.kind) {
        case MaskKind::Card:
            // At most the first ten cards of the mask are taken. The count goes on for a card left
            // out: if the second of three is hidden, the third still has number 2, though it is
            // the second one shown.
            if (cardsSeen < 10 && !hiddenWhileLocked)
                AddCard(view, object, cardsSeen, tabOffset);
            ++cardsSeen;
            break;
        case MaskKind::Edit:
        case MaskKind::MultiLineEdit:
        case MaskKind::ComboBox:
        case MaskKind::ListBox:
        case MaskKind::CheckBox:
        case MaskKind::AddressNumber: {
            // Several list objects in a row with the same number form one field. The first creates
            // the control, the others only add their text to it, without taking an index or a
            // place in view.Fields(). Labels and pictures in between do not break the run, as they
            // leave previousNumber and previousWasList alone.
            if (object.kind == MaskKind::ListBox && previousWasList &&
                object.number == previousNumber && !view.Fields().empty()) {
                // A further entry of the list before it.
                if (AuswahlFeld* list = view.Fields().back().selector)
                    list->addItem(object.text.trimmed());
                break;
            }
            // Taken before the entry is added at the end of this case; nothing may be added in
            // between, or index and position would differ.
            const int index = int(view.Fields().size());
            const bool readOnly = !unlocked && object.access == MaskAccess::ReadOnly;
            // The mask is constant, so the access is lifted in a copy, which the control is then
            // built from.
            MaskObject shown = object;
            if (unlocked && shown.access == MaskAccess::Invisible)
                shown.access = MaskAccess::Writable;
            const FensterView::Field entry = MakeFieldControls(shown, index, readOnly, &view);
            EingabeFeld* edit = entry.edit;
            const dbase::Field* field = FindField(fields, edit->FieldName());
            // The mask and the table no longer fit together. The message names the object by its
            // text in capitals, and the build stops before the view is finished.
            if (!field) {
                ShowMessageText(text::MaskFieldsChanged.Str() + object.text.trimmed().toUpper(),
                                Buttons::Ok, Icon::Error);
                return false;
            }
            // The limit is the width of the table field, so no more can be typed than a record
            // holds. Other types get no limit here.
            if (field->type == dbase::FieldType::Character)
                edit->SetMaxLength(field->length);
            QObject::connect(edit, &EingabeFeld::Edited, &view, &FensterView::FieldEdited);
            QObject::connect(edit, &EingabeFeld::Left, &view, &FensterView::FieldLeft);
            QObject::connect(edit, &EingabeFeld::Navigate, &view, &FensterView::FocusField);
            QObject::connect(edit, &EingabeFeld::Escaped, &view, &FensterView::FieldEscaped);
            // The hidden edit stays connected as well. Both controls carry the same index, so the
            // view's slots need not know which of them reported.
            if (entry.selector) {
                QObject::connect(entry.selector, &AuswahlFeld::Edited, &view,
                                 &FensterView::FieldEdited);
                QObject::connect(entry.selector, &AuswahlFeld::Navigate, &view,
                                 &FensterView::FocusField);
                // Leaving a combo or list box is a field exit like leaving an edit field: the
                // salutation follows a changed form of address.
                QObject::connect(entry.selector, &AuswahlFeld::Left, &view,
                                 &FensterView::FieldLeft);
            }
            if (entry.checkBox) {
                QObject::connect(entry.checkBox, &KontrollFeld::Edited, &view,
                                 &FensterView::FieldEdited);
                QObject::connect(entry.checkBox, &KontrollFeld::Navigate, &view,
                                 &FensterView::FocusField);
            }
            // A record that takes no change refuses the key before the control shows it.
            const auto refused = [&view](int field) { return view.RefusesEdit(field); };
            // The guard goes on the control that takes the keys, and the kind tells it which keys
            // change a value: Space for a check box, Enter only for a multi-line text. The lambda
            // holds the view by reference, so the view must outlive the controls built here.
            if (entry.checkBox)
                GuardEdits(*entry.checkBox, index, FieldKeys::Kind::CheckBox, refused);
            else if (entry.selector)
                GuardEdits(*entry.selector, index, FieldKeys::Kind::Combo, refused);
            else
                GuardEdits(*edit, index,
                           edit->IsMultiLine() ? FieldKeys::Kind::MultiLine : FieldKeys::Kind::Line,
                           refused);
            // Covers changes that do not come from a key in the control, such as the pop-up menu,
            // a text module or the calendar.
            edit->SetEditRefusal(refused);
            view.Fields().push_back(entry);
            // Set only when a field was created, so that the next list object is compared with the
            // last field and not with a label.
            previousNumber = object.number;
            previousWasList = object.kind == MaskKind::ListBox;
            break;
        }
        case MaskKind::Label:
        case MaskKind::GroupFrame:
        case MaskKind::Picture:
        case MaskKind::PictureField:
            if (!hiddenWhileLocked)
                view.Elements().emplace_back(object);
            break;
        case MaskKind::BackgroundPicture:
            // With several background objects the last one decides the mode, while an empty text
            // leaves an earlier picture in place.
            background.pictureMode = object.type;
            if (!object.text.trimmed().isEmpty())
                background.picture = QImage(object.text.trimmed());
            break;
        case MaskKind::BackgroundColor:
            // Type 0 leaves the colour as it was; otherwise the object's text colour serves as the
            // background colour.
            if (object.type != 0)
                background.color = object.textColor;
            break;
        default:
            break;
        }
    }
    // A table field shown by more than one visible control: whichever the user changes is stored.
    for (FensterView::Field& field : view.Fields()) {
        // Hidden fields neither get the mark nor give it: of three controls on one table field,
        // one of them hidden, the two visible ones are marked.
        if (!field.edit->IsVisibleInMask())
            continue;
        // Compares each field with all the others, not just the later ones, so that both partners
        // of a pair get the mark.
        for (const FensterView::Field& other : view.Fields()) {
            if (other.edit != field.edit && other.edit->IsVisibleInMask() &&
                other.edit->FieldName() == field.edit->FieldName())
                field.edit->SetShared(true);
        }
    }
    // Waits until the whole mask is read, because a background object may stand anywhere in it.
    view.SetBackground(background.color, background.picture, background.pictureMode);
    view.FinishBuild();
    return true;
}

} // namespace FormBuilder
