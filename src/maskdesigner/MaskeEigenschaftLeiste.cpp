/*
 * Shows the properties of the current object, or of the card or dialog when no object is current,
 * and writes edits back into the document's content. Fill reads the content into the controls on
 * every ContentChanged; the handlers go the other way, store a value, record an undo step and
 * refresh the document. Number and text boxes carry the last stored value in a "committed"
 * property, which tells a real edit from a mere visit and is what Escape restores. m_filling marks
 * changes the bar makes itself, so that the box handlers don't store them. CommitTyped stores what
 * is typed but not yet taken over.
 */
#include "maskdesigner/MaskeEigenschaftLeiste.h"

#include "designer/BarNumberBox.h"
#include "foundation/Messages.h"
#include "foundation/controls/FocusWithin.h"
#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskenAufbau.h"
#include "resources/texts/Designer.h"
#include "resources/texts/DesignerDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <algorithm>

namespace {

// The box starts empty, with "committed" equal to its value, so leaving it untouched counts as no
// change.
BarNumberBox* NumberBox(int low, int high, QWidget* parent)
{
    auto* box = new BarNumberBox(low, high, parent);
    box->ShowEmpty();
    box->setProperty("committed", box->value());
    return box;
}

// Fill doesn't ask this for Edit, because such an object offers its three data types instead of
// one fixed name.
const Text& KindName(MaskKind kind)
{
    switch (kind) {
    case MaskKind::MultiLineEdit:
        return text::KindMultiLine;
    case MaskKind::ComboBox:
        return text::KindComboBox;
    case MaskKind::ListBox:
        return text::KindListBox;
    case MaskKind::CheckBox:
        return text::KindCheckBox;
    case MaskKind::AddressNumber:
        return text::KindAddressNumber;
    case MaskKind::Label:
        return text::LabelCaption;
    case MaskKind::GroupFrame:
        return text::GroupCaption;
    case MaskKind::Picture:
        return text::KindPicture;
    case MaskKind::PictureField:
        return text::KindPictureField;
    case MaskKind::Button:
        return text::KindButton;
    default:
        return text::KindText;
    }
}

// Tells which objects have three access choices (write, read only, invisible) instead of two. The
// test relies on the order of MaskKind: a kind inserted between Edit and AddressNumber gets three
// choices as well.
bool TakesAccessOfData(MaskKind kind)
{
    return (kind >= MaskKind::Edit && kind <= MaskKind::AddressNumber) ||
           kind == MaskKind::PictureField;
}

// "committed" is read back from the box after setting, so it matches what the box really holds
// even if that is not the value passed in.
void SetNumber(BarNumberBox* box, int value, bool enabled)
{
    box->SetValueInRange(value);
    box->setProperty("committed", box->value());
    box->setEnabled(enabled);
}

} // namespace

// The ranges given here are the starting limits. Fill switches the lower limit of m_y between 0
// for the dialog and 30 for a card.
MaskeEigenschaftLeiste::MaskeEigenschaftLeiste(MaskeDesignerDoc& document, QWidget* parent)
    : QWidget(parent)
    , m_doc(document)
    , m_kind(new QComboBox(this))
    , m_label(new QLineEdit(this))
    , m_field(new QLineEdit(this))
    , m_length(NumberBox(1, 254, this))
    , m_decimals(NumberBox(0, 3, this))
    , m_entries(new QComboBox(this))
    , m_editEntries(new QToolButton(this))
    , m_today(new QCheckBox(text::PropertyToday, this))
    , m_x(NumberBox(0, 2000, this))
    , m_y(NumberBox(30, 1000, this))
    , m_width(NumberBox(14, 2000, this))
    , m_height(NumberBox(14, 1000, this))
    , m_horizontal(new QCheckBox(text::PropertyHorizontal, this))
    , m_vertical(new QCheckBox(text::PropertyVertical, this))
    , m_access(new QComboBox(this))
{
    setObjectName(QStringLiteral("MaskeEigenschaftLeiste"));
    // A click on a free spot of the bar takes the focus away from the box being typed in, which
    // ends the editing there.
    setFocusPolicy(Qt::ClickFocus);
    m_length->setObjectName(QStringLiteral("MaxZeichen"));
    m_field->setObjectName(QStringLiteral("Feldname"));
    m_label->setObjectName(QStringLiteral("Bezeichnung"));
    m_x->setObjectName(QStringLiteral("PositionX"));
    m_y->setObjectName(QStringLiteral("PositionY"));
    m_width->setObjectName(QStringLiteral("Breite"));
    m_kind->setObjectName(QStringLiteral("Objektart"));
    // The box is filled anew for each object: it is wide enough for the longest kind at once,
    // so that no kind shows cut and the bar keeps its width.
    int widest = 0;
    for (const Text* kind :
         {&text::KindText, &text::KindNumber, &text::KindDate, &text::KindMultiLine,
          &text::KindComboBox, &text::KindListBox, &text::KindCheckBox, &text::KindAddressNumber,
          &text::LabelCaption, &text::GroupCaption, &text::KindPicture, &text::KindPictureField,
          &text::KindButton, &text::KindCard, &text::KindDialog})
        widest = std::max(widest, m_kind->fontMetrics().horizontalAdvance(kind->Str()));
    QStyleOptionComboBox option;
    option.initFrom(m_kind);
    // The style adds its frame and arrow to the bare text width; the text width alone would still
    // cut the longest name.
    m_kind->setMinimumWidth(m_kind->style()
                                ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                   QSize(widest, m_kind->fontMetrics().height()),
                                                   m_kind)
                                .width());
    m_label->setMaxLength(120);
    m_field->setMaxLength(30); // cleaned to nine characters when the box is left
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(text::PropertyKind.Str(), m_kind);
    form->addRow(text::PropertyLabel.Str(), m_label);
    form->addRow(text::PropertyField.Str(), m_field);
    form->addRow(text::PropertyLength.Str(), m_length);
    form->addRow(text::PropertyDecimals.Str(), m_decimals);
    m_editEntries->setIcon(QIcon::fromTheme(QStringLiteral("document-edit")));
    m_editEntries->setToolTip(text::EntryListTitle);
    m_editEntries->setAutoRaise(true);
    auto* entries = new QHBoxLayout;
    entries->setContentsMargins(0, 0, 0, 0);
    entries->addWidget(m_entries, 1);
    entries->addWidget(m_editEntries);
    form->addRow(text::PropertyEntries.Str(), entries);
    form->addRow(m_today);
    form->addRow(text::PropertyX.Str(), m_x);
    form->addRow(text::PropertyY.Str(), m_y);
    form->addRow(text::PropertyWidth.Str(), m_width);
    form->addRow(text::PropertyHeight.Str(), m_height);
    form->addRow(m_horizontal);
    form->addRow(m_vertical);
    form->addRow(text::PropertyAccess.Str(), m_access);

    // The activated signal comes only from a choice by the user, so the clearing and refilling in
    // Fill doesn't run these handlers.
    connect(m_kind, &QComboBox::activated, this, &MaskeEigenschaftLeiste::OnKindChosen);
    connect(m_access, &QComboBox::activated, this, &MaskeEigenschaftLeiste::OnAccessChosen);
    connect(m_label, &QLineEdit::editingFinished, this, &MaskeEigenschaftLeiste::OnLabelLeft);
    connect(m_field, &QLineEdit::editingFinished, this, &MaskeEigenschaftLeiste::OnFieldLeft);
    // One edit may arrive through both signals. The second call does no harm, because OnNumberLeft
    // then finds the value equal to "committed" and returns.
    for (BarNumberBox* box : {m_length, m_decimals, m_x, m_y, m_width, m_height}) {
        connect(box, &QSpinBox::editingFinished, this, [this, box] { OnNumberLeft(box); });
        connect(box, &QSpinBox::valueChanged, this, [this, box] {
            // The arrows commit at once; typing commits when the box is left.
            if (!m_filling && !box->hasFocus())
                OnNumberLeft(box);
        });
        box->installEventFilter(this);
    }
    m_label->installEventFilter(this);
    m_field->installEventFilter(this);
    // The clicked signal is not sent by setChecked, so Fill can set these ticks without a handler
    // taking them for an edit.
    connect(m_horizontal, &QCheckBox::clicked, this, &MaskeEigenschaftLeiste::OnScrollBars);
    connect(m_vertical, &QCheckBox::clicked, this, &MaskeEigenschaftLeiste::OnScrollBars);
    connect(m_today, &QCheckBox::clicked, this, &MaskeEigenschaftLeiste::OnToday);
    connect(m_editEntries, &QToolButton::clicked, this, [this] { m_doc.EditListEntries(); });
    // Each refill overwrites the boxes. Text that is typed but not stored is lost with it unless
    // CommitTyped ran before.
    connect(&m_doc, &MaskeDesignerDoc::ContentChanged, this, &MaskeEigenschaftLeiste::Fill);
    Fill();
}

// Empties and disables everything first, then fills and enables what suits the selection, so
// nothing of the previous object stays behind. There are three cases: a single object shows all
// its properties, several selected ones only the position of the current one, and without a
// current object the card or dialog is shown.
void MaskeEigenschaftLeiste::Fill()
{
    // Has to be set before the focus moves and the values change: both make boxes send signals,
    // and their handlers would write half-filled values into the content.
    m_filling = true;
    // Every control is greyed and enabled again below; a focused one that is greyed would send
    // the focus out of the bar (into the format bar's font box), so the bar holds it meanwhile.
    QWidget* focused = isAncestorOf(window()->focusWidget()) ? window()->focusWidget() : nullptr;
    if (focused)
        setFocus(Qt::OtherFocusReason);
    const MaskeInhalt& content = m_doc.Content();
    const int current = m_doc.CurrentObject();
    const int selected = MaskeBearbeitung::CountSelected(content, m_doc.CurrentCard());
    m_kind->clear();
    m_entries->clear();
    m_access->clear();
    for (BarNumberBox* box : {m_length, m_decimals, m_x, m_y, m_width, m_height}) {
        box->ShowEmpty();
        box->setProperty("committed", box->value());
        box->setEnabled(false);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_kind, m_label, m_field, m_length, m_decimals, m_entries, m_editEntries, m_today, m_x,
             m_y, m_width, m_height, m_horizontal, m_vertical, m_access})
        control->setEnabled(false);
    m_label->clear();
    m_field->clear();
    m_today->setChecked(false);
    m_horizontal->setChecked(false);
    m_vertical->setChecked(false);
    const bool dialog = m_doc.DialogMode();

    if (current >= 0) {
        const MaskeObjekt& object = content.objects[std::size_t(current)];
        const MaskObject& r = object.record;
        const MaskKind kind = r.kind;
        // With several objects selected only X and Y further down are filled, since Move can shift
        // a whole selection while the other handlers change just the current object.
        if (selected <= 1) {
            if (kind == MaskKind::Edit) {
                m_kind->addItems({text::KindText, text::KindNumber, text::KindDate});
                // The clamp keeps the choice valid for a stored type outside 0 to 2: a type of 5
                // would show as date, and the record keeps its 5.
                m_kind->setCurrentIndex(std::clamp(r.type, 0, 2));
                m_kind->setEnabled(true);
            } else {
                m_kind->addItem(KindName(kind));
            }
            // In dialog mode the data fields from Edit to CheckBox carry a caption too. The list
            // box is left out because its text holds the entries, and a caption typed here would
            // overwrite them.
            const bool labelled = kind == MaskKind::CheckBox || kind == MaskKind::Label ||
                                  kind == MaskKind::GroupFrame || kind == MaskKind::Picture ||
                                  kind == MaskKind::Button ||
                                  (dialog && kind >= MaskKind::Edit && kind <= MaskKind::CheckBox &&
                                   kind != MaskKind::ListBox);
            if (labelled) {
                m_label->setText(r.text);
                m_label->setEnabled(true);
            } else if (dialog && kind == MaskKind::ListBox) {
                // The field name stands in for the caption of a list box. The box stays disabled,
                // as this is for reading only.
                m_label->setText(r.field);
            }
            if (object.IsDataObject() || kind == MaskKind::PictureField) {
                m_field->setText(r.field);
                m_field->setEnabled(true);
            }
            // Only these kinds have a length of their own to edit. The others show a fixed one in
            // a disabled box: 18 for a number, 8 for a date, 1 for a check box, 9 for an address
            // number.
            const bool textual = (kind == MaskKind::Edit && r.type == 0) ||
                                 kind == MaskKind::MultiLineEdit || kind == MaskKind::ComboBox ||
                                 kind == MaskKind::ListBox;
            if (textual) {
                SetNumber(m_length, r.length, true);
                SetNumber(m_decimals, 0, false);
            } else if (kind == MaskKind::Edit && r.type == 1) {
                SetNumber(m_length, 18, false);
                SetNumber(m_decimals, r.decimals, true);
            } else if (kind == MaskKind::Edit && r.type == 2) {
                SetNumber(m_length, 8, false);
                SetNumber(m_decimals, 0, false);
                m_today->setEnabled(true);
                // A date has no decimals, so the record's decimals member carries the "today"
                // tick: 1 is on, anything else off. OnToday writes it the same way.
                m_today->setChecked(r.decimals == 1);
            } else if (kind == MaskKind::CheckBox) {
                SetNumber(m_length, 1, false);
                SetNumber(m_decimals, 0, false);
            } else if (kind == MaskKind::AddressNumber) {
                SetNumber(m_length, 9, false);
            }
            if (kind == MaskKind::ListBox) {
                // Character 29 separates the entries. Empty parts are skipped in the display only:
                // "A", two separators and "B" show two entries, while the stored text keeps both
                // separators.
                for (const QString& entry : r.text.split(QChar(char16_t(29)), Qt::SkipEmptyParts))
                    m_entries->addItem(entry);
                m_entries->setEnabled(m_entries->count() > 0);
                m_editEntries->setEnabled(true);
            }
            SetNumber(m_width, r.rect.width(), true);
            SetNumber(m_height, r.rect.height(), true);
            if (kind == MaskKind::MultiLineEdit) {
                // For a multi-line field the decimals member encodes the scroll bars: 1 vertical,
                // 2 horizontal, 3 both. OnScrollBars writes the same code.
                m_vertical->setChecked(r.decimals == 1 || r.decimals == 3);
                m_horizontal->setChecked(r.decimals == 2 || r.decimals == 3);
                m_vertical->setEnabled(true);
                m_horizontal->setEnabled(true);
            }
            if (TakesAccessOfData(kind)) {
                m_access->addItems(
                    {text::AccessWrite, text::AccessReadOnly, text::AccessInvisible});
                // The list position equals the number of the MaskAccess value, so the entries must
                // keep the order of that enumeration. OnAccessChosen relies on this as well.
                m_access->setCurrentIndex(int(r.access));
            } else {
                m_access->addItems({text::AccessVisible, text::AccessInvisible});
                // With two choices the position is not the stored number: invisible is entry 1,
                // and everything else, read only included, shows as visible.
                m_access->setCurrentIndex(r.access == MaskAccess::Invisible ? 1 : 0);
            }
            m_access->setEnabled(kind != MaskKind::Button);
        }
        // The limit changes before the value is set, so a top edge of 10 in a dialog is measured
        // against 0 and not against the 30 of a card.
        m_y->SetArrowRange(dialog ? 0 : 30, 1000);
        SetNumber(m_x, r.rect.left(), true);
        SetNumber(m_y, r.rect.top(), true);
    } else if (m_doc.CurrentCard() >= 0 && m_doc.CurrentCard() < int(content.cards.size())) {
        // In dialog mode the current card is the dialog itself, so its width and height can be
        // edited too; an ordinary card offers only caption and visibility.
        const MaskeKarte& card = content.cards[std::size_t(m_doc.CurrentCard())];
        m_kind->addItem(dialog ? text::KindDialog : text::KindCard);
        m_label->setText(card.record.text);
        m_label->setEnabled(true);
        if (dialog) {
            SetNumber(m_width, card.rect.width(), true);
            SetNumber(m_height, card.rect.height(), true);
        }
        m_access->addItems({text::AccessVisible, text::AccessInvisible});
        m_access->setCurrentIndex(card.Hidden() ? 1 : 0);
        m_access->setEnabled(true);
    }
    // Taken last, once the texts are final, because CommitTyped and the handlers compare against
    // it to see whether the user typed anything.
    for (QLineEdit* edit : {m_label, m_field})
        edit->setProperty("committed", edit->text());
    // The focus goes back to the control that had it, or on to another one in the bar if that
    // control is now disabled. m_filling is still set, so this move stores nothing either.
    if (focused && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
    else if (focused)
        FocusNextWithin(*this, focused);
    m_filling = false;
}

// Stores everything typed but not yet taken over. With ask set, the first number box that fails
// CheckOnEnter stops the run with false, though boxes before it are already stored. Without ask, a
// number out of range goes back to its committed value and the result is true.
bool MaskeEigenschaftLeiste::CommitTyped(bool ask)
{
    for (BarNumberBox* box : {m_length, m_decimals, m_x, m_y, m_width, m_height}) {
        if (!box->isEnabled())
            continue;
        if (ask && !box->CheckOnEnter())
            return false;
        // Makes the spin box turn its typed text into a value now; value() could otherwise still
        // return the number from before the typing.
        box->interpretText();
        if (box->InArrowRange()) {
            OnNumberLeft(box);
        } else {
            // Putting the old number back changes the value and sends a signal; the flag keeps
            // that from being handled as an edit.
            m_filling = true;
            box->SetValueInRange(box->property("committed").toInt());
            m_filling = false;
        }
    }
    // A field name is cleaned as its box is left ("NACHNAME" becomes "Nachname"): only one typed
    // into is.
    for (QLineEdit* edit : {m_label, m_field}) {
        if (!edit->isEnabled() || edit->text() == edit->property("committed").toString())
            continue;
        if (edit == m_label)
            OnLabelLeft();
        else
            OnFieldLeft();
    }
    return true;
}

// Handles the keys of the text and number boxes before they do. Escape and plain Enter are
// consumed here, while Shift with Enter and all other keys go on to the box.
bool MaskeEigenschaftLeiste::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        // What the box showed before comes back.
        m_filling = true;
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edit->setText(edit->property("committed").toString());
        else if (auto* box = dynamic_cast<BarNumberBox*>(watched))
            box->SetValueInRange(box->property("committed").toInt());
        m_filling = false;
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(key->modifiers() & Qt::ShiftModifier)) {
        // A number that fails the check keeps the focus in its box, and the key is used up so that
        // nothing else reacts to it.
        if (auto* box = dynamic_cast<BarNumberBox*>(watched); box && !box->CheckOnEnter())
            return true;
        // The box just left commits; the focus stays in the bar.
        FocusNextWithin(*this, qobject_cast<QWidget*>(watched));
        // Enter itself stores nothing: moving the focus makes the box send editingFinished, and
        // that handler does the work.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The index is the stored data type: 0 text, 1 number, 2 date, in the order Fill lists them. Only
// Edit objects have this choice, and picking the type already set records no step.
void MaskeEigenschaftLeiste::OnKindChosen(int index)
{
    const int current = m_doc.CurrentObject();
    if (m_filling || current < 0)
        return;
    MaskObject& r = m_doc.Content().objects[std::size_t(current)].record;
    if (r.kind != MaskKind::Edit || r.type == index)
        return;
    r.type = index;
    m_doc.RecordChange(text::StepDataType);
    m_doc.Refresh();
}

void MaskeEigenschaftLeiste::OnLabelLeft()
{
    if (m_filling)
        return;
    const QString typed = m_label->text();
    if (typed == m_label->property("committed").toString())
        return;
    // Updated before the change is recorded and the document refreshed: if editingFinished comes
    // again during those calls, the caption already counts as stored and no second undo step
    // arises.
    m_label->setProperty("committed", typed);
    MaskeInhalt& content = m_doc.Content();
    const int current = m_doc.CurrentObject();
    if (current >= 0) {
        content.objects[std::size_t(current)].record.text = typed;
    } else if (m_doc.CurrentCard() < int(content.cards.size())) {
        content.cards[std::size_t(m_doc.CurrentCard())].record.text = typed;
        // A new caption changes a card's tab, so the tabs are laid out again; the dialog has none.
        if (!m_doc.DialogMode())
            MaskenAufbau::LayoutCardTabs(content.cards);
    }
    m_doc.RecordChange(text::StepCaption);
    m_doc.Refresh();
}

// Stores the cleaned name, not the typed one. Without a current object there is no field to name,
// and the user gets a refusal.
void MaskeEigenschaftLeiste::OnFieldLeft()
{
    if (m_filling)
        return;
    const int current = m_doc.CurrentObject();
    if (current < 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const QString name = MaskeBearbeitung::CleanFieldName(m_field->text());
    // The comparison uses the cleaned name: typing "NACHNAME" over a stored "Nachname" only
    // corrects the text in the box and records no step.
    if (name == m_field->property("committed").toString()) {
        if (m_field->text() != name)
            m_field->setText(name);
        return;
    }
    m_doc.Content().objects[std::size_t(current)].record.field = name;
    m_doc.RecordChange(text::StepFieldName);
    m_doc.Refresh();
}

// Takes the typed position as absolute for a single object and as a distance for a selection. If
// the current object goes from X 100 to 130, all selected objects are to move right by 30 and so
// keep their places relative to each other.
void MaskeEigenschaftLeiste::Move(bool vertical, int value, int old)
{
    MaskeInhalt& content = m_doc.Content();
    const int card = m_doc.CurrentCard();
    const int current = m_doc.CurrentObject();
    if (MaskeBearbeitung::CountSelected(content, card) < 2 || value == old) {
        if (current < 0)
            return;
        QRect& rect = content.objects[std::size_t(current)].record.rect;
        // moveTo keeps the size; setting only the left or top edge of a QRect would resize the
        // object.
        rect.moveTo(vertical ? rect.left() : value, vertical ? value : rect.top());
    } else {
        const QPoint offset = vertical ? QPoint(0, value - old) : QPoint(value - old, 0);
        // The last argument is the topmost position allowed, the same 0 or 30 as the limit of m_y.
        // A refused move leaves without an undo step.
        if (!MaskeBearbeitung::MoveSelection(content, card, offset, m_doc.DialogMode() ? 0 : 30))
            return;
    }
    m_doc.RecordChange(vertical ? text::StepPositionY : text::StepPositionX);
}

// Stores the number of any of the six boxes. A disabled box is ignored, and this protects the
// record: m_decimals is enabled only for number fields, so it can't overwrite the "today" tick or
// the scroll bar code kept in the same member.
void MaskeEigenschaftLeiste::OnNumberLeft(BarNumberBox* box)
{
    if (m_filling || !box->isEnabled())
        return;
    if (!box->InArrowRange()) {
        // Still being typed in (a message or a menu took the focus) it stays as typed.
        if (!box->LeavingForGood())
            return;
        // The committed number comes back under m_filling, as otherwise the put-back would call
        // this method again; a note tells the user about it.
        m_filling = true;
        box->SetValueInRange(box->property("committed").toInt());
        m_filling = false;
        m_doc.ShowNote(box->PutBackText());
        return;
    }
    const int value = box->value();
    const int old = box->property("committed").toInt();
    if (value == old)
        return;
    // Set before anything is recorded or refreshed, so a repeated signal for the same number ends
    // at the comparison above. Move needs the previous value, which is why it was read into old
    // first.
    box->setProperty("committed", value);
    MaskeInhalt& content = m_doc.Content();
    const int current = m_doc.CurrentObject();
    if (box == m_x || box == m_y) {
        Move(box == m_y, value, old);
    } else if (current < 0) {
        // Without an object the size boxes size the dialog of secondary addresses.
        if (!m_doc.DialogMode() || content.cards.empty() || (box != m_width && box != m_height))
            return;
        QRect rect = content.cards.front().rect;
        if (box == m_width)
            rect.setWidth(value);
        else
            rect.setHeight(value);
        // The limits of the box alone don't decide the dialog's size; ClampDialogSize has the last
        // word on what is stored.
        content.cards.front().rect = MaskenAufbau::ClampDialogSize(rect);
        m_doc.RecordChange(text::StepDialogSize);
    } else {
        MaskObject& r = content.objects[std::size_t(current)].record;
        if (box == m_length) {
            r.length = value;
            m_doc.RecordChange(text::StepLength);
        } else if (box == m_decimals) {
            r.decimals = value;
            m_doc.RecordChange(text::StepDecimals);
        } else if (box == m_width) {
            r.rect.setWidth(value);
            m_doc.RecordChange(text::StepWidth);
        } else {
            r.rect.setHeight(value);
            m_doc.RecordChange(text::StepHeight);
        }
    }
    // Also reached after Move declined to shift the selection, so the document is refreshed in
    // that case too.
    m_doc.Refresh();
}

void MaskeEigenschaftLeiste::OnAccessChosen(int index)
{
    if (m_filling)
        return;
    MaskeInhalt& content = m_doc.Content();
    const int current = m_doc.CurrentObject();
    if (current >= 0) {
        MaskObject& r = content.objects[std::size_t(current)].record;
        // Three choices map straight to the stored number. With two, entry 1 must become 2
        // (invisible), since 1 would mean read only.
        const int access = TakesAccessOfData(r.kind) ? index : (index == 1 ? 2 : 0);
        r.access = static_cast<MaskAccess>(access);
    } else if (m_doc.CurrentCard() < int(content.cards.size())) {
        content.cards[std::size_t(m_doc.CurrentCard())].record.access =
            index == 1 ? MaskAccess::Invisible : MaskAccess::Writable;
    }
    m_doc.RecordChange(text::StepAccess);
    m_doc.Refresh();
}

// Packs both ticks into the decimals member: vertical counts 1 and horizontal 2, so both give 3
// and none gives 0. The kind is checked first because other objects use that member for something
// else.
void MaskeEigenschaftLeiste::OnScrollBars()
{
    const int current = m_doc.CurrentObject();
    if (current < 0)
        return;
    MaskObject& r = m_doc.Content().objects[std::size_t(current)].record;
    if (r.kind != MaskKind::MultiLineEdit)
        return;
    const bool v = m_vertical->isChecked(), h = m_horizontal->isChecked();
    r.decimals = v && h ? 3 : (v ? 1 : (h ? 2 : 0));
    m_doc.RecordChange(text::StepScrollBars);
    m_doc.Refresh();
}

// Keeps the tick in the decimals member as 1 or 0. The type check matters: for a number field the
// same member is the count of decimals and would be overwritten.
void MaskeEigenschaftLeiste::OnToday()
{
    const int current = m_doc.CurrentObject();
    if (current < 0)
        return;
    MaskObject& r = m_doc.Content().objects[std::size_t(current)].record;
    if (r.kind != MaskKind::Edit || r.type != 2)
        return;
    r.decimals = m_today->isChecked() ? 1 : 0;
    m_doc.RecordChange(text::StepFieldName);
    m_doc.Refresh();
}
