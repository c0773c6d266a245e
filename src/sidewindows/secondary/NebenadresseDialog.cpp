#include "sidewindows/secondary/NebenadresseDialog.h"

#include "addressfile/FieldValue.h"
#include "addressfile/FremdeAenderung.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/FieldStyle.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "addresswindow/form/FormBuilder.h"
#include "foundation/DialogPlacement.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/controls/buttons/CaptionRoom.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Notes.h"
#include "resources/texts/SideWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kMaxFieldNumber = 100;
constexpr QSize kButtonSize{75, 23};

// Mask pixels to the dialog's own.
QRect DialogRect(const QRect& mask)
{
    return mask.translated(-SecondaryDialogOrigin);
}

bool IsDialogField(const MaskObject& object)
{
    return object.InSecondaryDialog() && object.kind >= MaskKind::Edit &&
           object.kind <= MaskKind::CheckBox && !object.field.trimmed().isEmpty();
}

// For the message of a save that failed: the input stays in the dialog.
RecordWriteFailure InputKept()
{
    return {.kept = text::DialogInputKept, .then = text::DialogSaveAgain};
}

} // namespace

NebenadresseDialog::NebenadresseDialog(NebenadressTabelle& table,
                                       std::vector<NebenadressFeld> fields, int columns,
                                       const QString& addressFile, int owner, std::uint32_t recNo,
                                       bool unlocked, QWidget* parent)
    : LDialog(parent)
    , m_table(table)
    , m_fields(std::move(fields))
    , m_ok(new QPushButton(text::ButtonOk, this))
    , m_cancel(new QPushButton(text::ButtonCancel, this))
    , m_addressFile(addressFile)
    , m_owner(owner)
    , m_recNo(recNo)
{
    setWindowTitle(text::SecondaryAddressTitle);
    m_ok->setObjectName(QStringLiteral("OK"));
    // Enter presses the button that has the focus, and OK from anywhere else.
    m_ok->setAutoDefault(true);
    m_ok->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("Abbrechen"));
    m_cancel->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &NebenadresseDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog as the mask describes it now: a mask changed since the file was opened no
    // longer matches the fields the side window lists.
    std::optional<std::vector<MaskObject>> mask;
    if (std::unique_ptr<MaskTable> maskTable = MaskTable::Open(addressFile))
        mask = maskTable->Read();
    if (!mask)
        return;
    if (!Build(*mask, columns, unlocked)) {
        ShowMessageById(text::SecondaryMaskChanged);
        return;
    }
    m_built = true;
    Fill();

    // Where the user last left the dialog for this file.
    const Settings settings;
    const int x =
        settings.Int(QStringLiteral("Nebenadresse"), addressFile + QStringLiteral(":X"), -1);
    const int y =
        settings.Int(QStringLiteral("Nebenadresse"), addressFile + QStringLiteral(":Y"), -1);
    if (x >= 0 && y >= 0)
        move(x, y);
}

void NebenadresseDialog::KeepInsideScreen()
{
    const QScreen* screen = QGuiApplication::screenAt(pos());
    if (!screen)
        screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return;
    const QRect frame = GuessedFrame(*this);
    const QRect inside = MovedInside(frame, screen->availableGeometry());
    if (inside != frame)
        MoveFrameTo(*this, frame, inside.topLeft());
}

bool NebenadresseDialog::Build(const std::vector<MaskObject>& mask, int columns, bool unlocked)
{
    bool okPlaced = false, cancelPlaced = false;
    QSize size(400, 400);
    int position = 0;
    for (const MaskObject& object : mask) {
        if (!object.InSecondaryDialog())
            continue;
        const bool hidden = !unlocked && object.access == MaskAccess::Invisible;
        switch (object.kind) {
        case MaskKind::Card:
            if (!object.text.trimmed().isEmpty())
                setWindowTitle(object.text.trimmed());
            if (object.rect.width() > 0 && object.rect.height() > 0)
                size = object.rect.size();
            break;
        case MaskKind::Label:
        case MaskKind::GroupFrame:
        case MaskKind::Picture:
            if (!hidden) {
                MaskObject shown = object;
                shown.rect = DialogRect(object.rect);
                m_elements.emplace_back(shown);
                m_elementHidden.push_back(object.access == MaskAccess::Invisible);
            }
            break;
        case MaskKind::Button:
            // Role 0 is OK, any other Cancel.
            PlaceButton(object.role == 0 ? m_ok : m_cancel, object);
            (object.role == 0 ? okPlaced : cancelPlaced) = true;
            break;
        default:
            if (IsDialogField(object) && object.number.trimmed().toInt() < kMaxFieldNumber)
                AddEntry(object, position++, unlocked);
            break;
        }
    }
    AddFieldsWithoutObjects(mask, position, size, unlocked);
    const QSize client = (size - SecondaryDialogChrome).expandedTo(QSize(120, 60));
    setFixedSize(client);
    // A mask that names no buttons gets them at the bottom right.
    const QPoint corner(client.width() - 9, client.height() - 9);
    if (!cancelPlaced)
        m_cancel->setGeometry(
            QRect(corner - QPoint(kButtonSize.width(), kButtonSize.height()), kButtonSize));
    if (!okPlaced)
        m_ok->setGeometry(
            QRect(corner - QPoint(2 * kButtonSize.width() + 6, kButtonSize.height()), kButtonSize));
    WidenButtons();
    // The buttons stand above whatever the mask puts under them; made first, they follow the
    // last field in the tab order.
    m_ok->raise();
    m_cancel->raise();
    if (m_entries.empty() || int(m_entries.size()) != columns)
        return false;
    for (const Entry& entry : m_entries) {
        if (entry.field &&
            entry.field->column.field.compare(entry.edit->FieldName(), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

void NebenadresseDialog::AddFieldsWithoutObjects(const std::vector<MaskObject>& mask, int position,
                                                 QSize& size, bool unlocked)
{
    // A field whose object the mask lost (the side window lists it after the others) is placed
    // beside a label the mask left without a field, else below everything with its name as label.
    std::vector<QRect> fields;
    std::vector<const MaskObject*> labels;
    int bottom = SecondaryDialogOrigin.y();
    for (const MaskObject& object : mask) {
        if (!object.InSecondaryDialog() || object.kind == MaskKind::Card)
            continue;
        bottom = std::max(bottom, object.rect.bottom());
        if (IsDialogField(object))
            fields.push_back(object.rect);
        else if (object.kind == MaskKind::Label)
            labels.push_back(&object);
    }
    std::vector<QRect> lonely;
    for (const MaskObject* label : LabelsWithoutField(mask))
        lonely.push_back(label->rect);
    const int left = fields.empty() ? 120 : fields.front().left();
    const int labelLeft = labels.empty() ? 24 : labels.front()->rect.left();
    std::size_t nextLonely = 0;
    for (const NebenadressFeld& field : m_fields) {
        if (field.position < position)
            continue;
        const dbase::Field& definition = m_table.Table().Fields()[size_t(field.index)];
        MaskObject object;
        object.kind = MaskKind::Edit;
        object.roleSet = 9;
        object.field = field.column.field;
        object.text = field.column.heading;
        object.length = definition.length;
        object.type = definition.type == dbase::FieldType::Date        ? 2
                      : definition.type == dbase::FieldType::Logical   ? 3
                      : definition.type == dbase::FieldType::Character ? 0
                                                                       : 1;
        object.decimals = object.type == 1 ? definition.decimals : 0;
        object.frame = QStringLiteral("1");
        const int width = std::clamp(definition.length * 9 + 10, 60, 270);
        if (nextLonely < lonely.size()) {
            const QRect label = lonely[nextLonely++];
            object.rect = QRect(left, label.top() - 3, width, 22);
        } else {
            MaskObject caption;
            caption.kind = MaskKind::Label;
            caption.roleSet = 9;
            caption.text = field.column.heading + u':';
            caption.rect =
                DialogRect(QRect(labelLeft, bottom + 11, std::max(left - labelLeft - 4, 40), 18));
            m_elements.emplace_back(caption);
            m_elementHidden.push_back(false);
            object.rect = QRect(left, bottom + 8, width, 22);
            bottom = object.rect.bottom();
        }
        AddEntry(object, position++, unlocked);
    }
    size.setHeight(std::max(size.height(), bottom + 12 - SecondaryDialogOrigin.y() +
                                               SecondaryDialogChrome.height()));
}

void NebenadresseDialog::WidenButtons()
{
    // A caption that needs more than the mask's button with an average character's room beside
    // it, as "Abbrechen" does even at 100 %, widens the button, within the dialog; a button
    // beside it in the same row moves aside and keeps the room between them.
    const QPoint corner(width() - 9, height() - 9);
    const QRect okBefore = m_ok->geometry(), cancelBefore = m_cancel->geometry();
    for (QPushButton* button : {m_ok, m_cancel}) {
        QRect place = button->geometry();
        const int need = CaptionWidth(*button);
        if (place.width() >= need)
            continue;
        place.setWidth(need);
        if (place.right() > corner.x())
            place.moveRight(corner.x());
        button->setGeometry(place);
    }
    const bool oneRow =
        okBefore.top() <= cancelBefore.bottom() && cancelBefore.top() <= okBefore.bottom();
    if (!oneRow || (m_ok->geometry() == okBefore && m_cancel->geometry() == cancelBefore))
        return;
    const bool okLeft = okBefore.center().x() <= cancelBefore.center().x();
    QPushButton* left = okLeft ? m_ok : m_cancel;
    QPushButton* right = okLeft ? m_cancel : m_ok;
    const QRect leftBefore = okLeft ? okBefore : cancelBefore;
    const QRect rightBefore = okLeft ? cancelBefore : okBefore;
    const int gap = std::max(rightBefore.left() - leftBefore.right() - 1, 6);
    QRect place = left->geometry();
    if (place.right() + gap >= right->geometry().left()) {
        place.moveRight(right->geometry().left() - gap - 1);
        if (place.left() < 9)
            place.moveLeft(9);
        left->setGeometry(place);
    }
}

void NebenadresseDialog::showEvent(QShowEvent* event)
{
    // The buttons get their icons as the dialog is shown, where the style gives them icons: only
    // then is the room they need known.
    LDialog::showEvent(event);
    WidenButtons();
    // A place kept at another scale or on a larger screen stands inside the screen's free area,
    // at the size the dialog shows with: now and once the showing has settled its size.
    if (testAttribute(Qt::WA_Moved)) {
        KeepInsideScreen();
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                KeepInsideScreen();
        });
    }
}

void NebenadresseDialog::AddEntry(const MaskObject& object, int position, bool unlocked)
{
    Entry entry;
    for (const NebenadressFeld& field : m_fields) {
        if (field.position == position)
            entry.field = &field;
    }
    const int index = int(m_entries.size());
    const bool readOnly = !unlocked && object.access == MaskAccess::ReadOnly;
    MaskObject shown = object;
    shown.rect = DialogRect(object.rect);
    if (unlocked && shown.access == MaskAccess::Invisible)
        shown.access = MaskAccess::Writable;
    const FensterView::Field controls =
        FormBuilder::MakeFieldControls(shown, index, readOnly, this);
    entry.edit = controls.edit;
    entry.selector = controls.selector;
    entry.checkBox = controls.checkBox;
    if (entry.field && entry.field->index >= 0) {
        const dbase::Field& definition = m_table.Table().Fields()[size_t(entry.field->index)];
        if (definition.type == dbase::FieldType::Character)
            entry.edit->SetMaxLength(definition.length);
    }
    QWidget* control = entry.selector   ? static_cast<QWidget*>(entry.selector)
                       : entry.checkBox ? static_cast<QWidget*>(entry.checkBox)
                                        : entry.edit;
    // A field the user may not see keeps its control, hidden, so that the indexes still match.
    control->setVisible(entry.field != nullptr);
    connect(entry.edit, &EingabeFeld::Left, this, &NebenadresseDialog::ReformatField);
    connect(entry.edit, &EingabeFeld::Escaped, this, &QDialog::reject);
    const auto walk = [this](int, bool forward) { focusNextPrevChild(forward); };
    connect(entry.edit, &EingabeFeld::Navigate, this, walk);
    if (entry.selector)
        connect(entry.selector, &AuswahlFeld::Navigate, this, walk);
    if (entry.checkBox)
        connect(entry.checkBox, &KontrollFeld::Navigate, this, walk);
    // Enter takes the dialog's default button and Esc closes it, as in any dialog; the filter
    // goes in after the field's own, so it sees the keys first.
    for (QWidget* watched : {entry.edit->Editor(), static_cast<QWidget*>(entry.selector),
                             static_cast<QWidget*>(entry.checkBox)}) {
        if (watched)
            watched->installEventFilter(this);
    }
    if (entry.selector && entry.selector->lineEdit())
        entry.selector->lineEdit()->installEventFilter(this);
    m_entries.push_back(entry);
}

void NebenadresseDialog::PlaceButton(QPushButton* button, const MaskObject& object)
{
    const QString caption = object.text.trimmed();
    if (!caption.isEmpty())
        button->setText(caption);
    if (!object.fontName.trimmed().isEmpty())
        FieldStyle::Apply(*button, object);
    button->setGeometry(DialogRect(object.rect));
}

void NebenadresseDialog::Fill()
{
    dbase::Table& data = m_table.Table();
    const bool existing = m_recNo != 0 && !data.Go(m_recNo);
    m_began = existing ? Datensatzstand(data.Record()) : Datensatzstand();
    if (const auto numberField = data.FieldIndex("NUMER"); existing && numberField)
        m_number = data.Record().Text(*numberField);
    m_shown.clear();
    if (existing) {
        for (const NebenadressFeld& field : m_fields)
            m_shown.emplace_back(field.index, std::string(data.Record().Bytes(field.index)));
    }
    for (Entry& entry : m_entries) {
        if (!entry.field)
            continue;
        const dbase::Field& definition = data.Fields()[size_t(entry.field->index)];
        const std::string_view stored =
            existing ? data.Record().Bytes(entry.field->index) : std::string_view();
        if (entry.checkBox) {
            entry.checkBox->SetState(existing && FieldValue::IsTrue(stored) ? Qt::Checked
                                                                            : Qt::Unchecked);
        } else if (existing) {
            entry.edit->SetText(FieldValue::Shown(definition, stored));
        } else if (entry.edit->PresetToday()) {
            entry.edit->SetText(LLocale::CurrentDateText());
        }
        if (entry.selector) {
            entry.selector->SetText(entry.edit->Text());
            entry.selector->StoreText();
        }
        entry.edit->StoreText();
    }
    for (const Entry& entry : m_entries) {
        if (entry.field) {
            ShownControl(entry)->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

QWidget* NebenadresseDialog::ShownControl(const Entry& entry) const
{
    if (entry.selector)
        return entry.selector;
    if (entry.checkBox)
        return entry.checkBox;
    return entry.edit->Editor();
}

void NebenadresseDialog::ReformatField(int index)
{
    // A criterion stays as typed.
    if (m_criteria || index < 0 || size_t(index) >= m_entries.size())
        return;
    const Entry& entry = m_entries[size_t(index)];
    EingabeFeld& edit = *entry.edit;
    if (!entry.field || edit.Text() == edit.StoredText())
        return;
    const dbase::Field& definition = m_table.Table().Fields()[size_t(entry.field->index)];
    const bool date = definition.type == dbase::FieldType::Date;
    if (!date && definition.type != dbase::FieldType::Numeric)
        return;
    // What cannot be read stays as typed, for OK to point out.
    const auto bytes = FieldValue::FromTyped(definition, edit.Text());
    if (!bytes || (date && QString::fromStdString(*bytes).trimmed().isEmpty()))
        return;
    edit.FormatInput(date ? -1 : definition.decimals);
}

bool NebenadresseDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A focused button takes Enter itself (the dialog's base watches every child, buttons too).
    if (event->type() == QEvent::KeyPress && !qobject_cast<QPushButton*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && plain && !qobject_cast<QPlainTextEdit*>(watched)) {
            m_ok->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape && plain) {
            reject();
            return true;
        }
    }
    return LDialog::eventFilter(watched, event);
}

void NebenadresseDialog::paintEvent(QPaintEvent* event)
{
    LDialog::paintEvent(event);
    QPainter painter(this);
    for (const MaskenElement& element : m_elements)
        element.Draw(painter);
}

void NebenadresseDialog::reject()
{
    // Escape and the close box do not end a criteria entry.
    if (BusyState::Instance().IsBusy() || m_criteria)
        return;
    LDialog::reject();
}

void NebenadresseDialog::SetCriteriaMode(bool unlocked)
{
    m_criteria = true;
    if (!unlocked) {
        for (size_t i = m_elements.size(); i-- > 0;) {
            if (m_elementHidden[i]) {
                m_elements.erase(m_elements.begin() + std::ptrdiff_t(i));
                m_elementHidden.erase(m_elementHidden.begin() + std::ptrdiff_t(i));
            }
        }
        update();
    }
    m_ok->hide();
    m_cancel->hide();
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Without its buttons the dialog ends under its lowest field or element, the margin that the
    // buttons keep from the edge below it, and leaves no empty strip at its foot.
    int bottom = 0;
    for (const Entry& entry : m_entries) {
        if (const QWidget* control = ShownControl(entry); control && !control->isHidden())
            bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    for (const MaskenElement& element : m_elements)
        bottom = std::max(bottom, element.Rect().bottom() + 1);
    if (bottom > 0 && bottom + 9 < height())
        setFixedHeight(bottom + 9);
    for (const Entry& entry : m_entries) {
        if (!entry.field)
            continue;
        QWidget* control = ShownControl(entry);
        control->setEnabled(true);
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
        } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
            // An operator comes before the value.
            line->setMaxLength(32767);
            line->clear();
        } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
            choice->setCurrentIndex(0);
            choice->setEditText(QString());
        } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control)) {
            lines->clear();
        }
    }
}

std::vector<std::pair<QString, QString>> NebenadresseDialog::CriteriaTexts() const
{
    std::vector<std::pair<QString, QString>> texts;
    for (const Entry& entry : m_entries) {
        if (!entry.field)
            continue;
        QWidget* control = ShownControl(entry);
        QString typed;
        if (auto* box = qobject_cast<QCheckBox*>(control))
            typed = box->checkState() == Qt::Checked     ? QStringLiteral("Y")
                    : box->checkState() == Qt::Unchecked ? QStringLiteral("N")
                                                         : QString();
        else if (auto* line = qobject_cast<QLineEdit*>(control))
            typed = line->text();
        else if (auto* choice = qobject_cast<QComboBox*>(control))
            typed = choice->currentText();
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
            typed = lines->toPlainText();
        texts.emplace_back(entry.field->column.field, typed);
    }
    return texts;
}

void NebenadresseDialog::SetCriterionText(const QString& field, const QString& text)
{
    QWidget* control = Control(field);
    if (auto* box = qobject_cast<QCheckBox*>(control))
        box->setCheckState(text == u'Y'   ? Qt::Checked
                           : text == u'N' ? Qt::Unchecked
                                          : Qt::PartiallyChecked);
    else if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(text);
    else if (auto* choice = qobject_cast<QComboBox*>(control); choice && choice->isEditable())
        choice->setEditText(text);
    else if (choice)
        choice->setCurrentIndex(std::max(0, choice->findText(text)));
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
        lines->setPlainText(text);
}

void NebenadresseDialog::done(int result)
{
    Settings settings;
    settings.SetValue(QStringLiteral("Nebenadresse"), m_addressFile + QStringLiteral(":X"),
                      pos().x());
    settings.SetValue(QStringLiteral("Nebenadresse"), m_addressFile + QStringLiteral(":Y"),
                      pos().y());
    LDialog::done(result);
}

QWidget* NebenadresseDialog::Control(const QString& field) const
{
    for (const Entry& entry : m_entries) {
        if (entry.field && entry.field->column.field.compare(field, Qt::CaseInsensitive) == 0)
            return ShownControl(entry);
    }
    return nullptr;
}

bool NebenadresseDialog::Collect(std::vector<std::pair<int, std::string>>& values)
{
    const dbase::Table& data = m_table.Table();
    for (const Entry& entry : m_entries) {
        const NebenadressFeld* field = entry.field;
        if (!field || field->readOnly)
            continue;
        const dbase::Field& definition = data.Fields()[size_t(field->index)];
        if (entry.checkBox) {
            values.emplace_back(field->index, entry.checkBox->isChecked() ? "Y" : "N");
            continue;
        }
        if (definition.type == dbase::FieldType::Logical)
            continue;
        const QString typed = entry.selector ? entry.selector->Text() : entry.edit->Text();
        qsizetype bad = -1;
        auto bytes = FieldValue::FromTyped(definition, typed, &bad);
        const bool blankDate = definition.type == dbase::FieldType::Date && bytes &&
                               QString::fromStdString(*bytes).trimmed().isEmpty() &&
                               !typed.trimmed().isEmpty();
        if (!bytes || blankDate) {
            // A date or number that cannot be stored is never stored blank in its place.
            QString message;
            if (bad >= 0)
                message = QString(text::CharacterNotStorable.Str())
                              .replace(QStringLiteral("%s"), typed[bad]);
            else if (definition.type == dbase::FieldType::Date)
                message =
                    QString(text::BadDate.Str()).replace(QStringLiteral("%s"), typed.trimmed());
            else
                message = QString(text::SecondaryBadNumber.Str())
                              .replace(QStringLiteral("%s"), typed.trimmed());
            ShowMessageText(message, Buttons::Ok, Icon::Warning);
            ShownControl(entry)->setFocus();
            return false;
        }
        values.emplace_back(field->index, *bytes);
    }
    return true;
}

bool NebenadresseDialog::Write(const std::vector<std::pair<int, std::string>>& values)
{
    dbase::Table& data = m_table.Table();
    const auto numberField = data.FieldIndex("NUMER");
    const auto ownerField = data.FieldIndex("A_NUMER");
    if (!numberField || !ownerField)
        return false;
    if (m_recNo == 0)
        return OwnerStoredOrSay(QString()) && Append(values);
    // What another user changed since the dialog showed the address stays in every field that
    // this user left as shown.
    const auto putValues = [&] {
        const Datensatzstand stored(data.Record());
        for (const auto& [index, bytes] : values)
            data.Record().SetBytes(index, bytes);
        m_began.KeepChangesOf(stored, data.Record());
        return stored;
    };
    Datensatzstand seen = m_began;
    for (;;) {
        if (dbase::Error error = data.LockRecord(m_recNo)) {
            ShowMessageById(text::RecordLockedForChange);
            return false;
        }
        // A record reorganised away, or another secondary address in its place, is gone too.
        if (dbase::Error error = data.Go(m_recNo);
            error || data.Record().Deleted() || data.Record().Text(*numberField) != m_number) {
            data.UnlockRecord(m_recNo);
            return OfferAsNew(values);
        }
        if (!seen.ChangedIn(data.Record()))
            break;
        // Another user saved the secondary address since the dialog showed it.
        const Datensatzstand stored = putValues();
        const FremdeAenderung change =
            FremdeAenderung::Between(m_began, stored, Datensatzstand(data.Record()));
        // The buffer holds the address as stored again, whatever the answer.
        data.Go(m_recNo);
        data.UnlockRecord(m_recNo);
        const Answer answer = ShowMessageText(change.Question([&](int field) {
            for (const NebenadressFeld& shown : m_fields) {
                if (shown.index == field)
                    return shown.column.heading.isEmpty()
                               ? FieldNameToGermanName(shown.column.field)
                               : shown.column.heading;
            }
            return QString();
        }),
                                              Buttons::YesNoCancel, Icon::Warning, Answer::Cancel);
        if (answer == Answer::No)
            Fill(); // the other's version, for the change to be typed again
        if (answer != Answer::Yes)
            return false;
        seen = stored;
    }
    putValues();
    const bool written = FlushTable(data, false, InputKept());
    data.UnlockRecord(m_recNo);
    return written;
}

bool NebenadresseDialog::Append(const std::vector<std::pair<int, std::string>>& values)
{
    dbase::Table& data = m_table.Table();
    const auto numberField = data.FieldIndex("NUMER");
    const auto ownerField = data.FieldIndex("A_NUMER");
    // Too little room names the secondary addresses' own table, which the record goes into, and
    // that the input stays in the dialog.
    RecordWriteFailure room = InputKept();
    room.path = QFile::decodeName(QByteArray::fromStdString(data.Path()));
    if (!numberField || !ownerField || !CheckRoomForRecord(room) ||
        !BeginAppendRecord(data, {}, false))
        return false;
    // The number is taken under the append lock, so two users never get the same one.
    const unsigned number = NextSecondaryNumber(data);
    data.Blank();
    data.Record().SetText(*numberField, SecondaryNumberText(number));
    data.Record().SetText(*ownerField, SecondaryNumberText(unsigned(m_owner)));
    for (const auto& [index, bytes] : values)
        data.Record().SetBytes(index, bytes);
    // The dialog stays open with what was typed when the record is refused or finds no room.
    return FinishAppendRecord(
        data, true,
        {text::AppendRefusedInputKept.Str(), text::TableIncompleteReorganiseAdvice.Str()},
        InputKept());
}

QString NebenadresseDialog::Named(const Text& message) const
{
    return message.Str().replace(QStringLiteral("%1"), windowTitle());
}

bool NebenadresseDialog::OwnerStoredOrSay(const QString& deletedBefore)
{
    const Owner owner = m_ownerCheck ? m_ownerCheck() : Owner::Stored;
    if (owner == Owner::Unknown) {
        ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
        return false;
    }
    if (owner == Owner::Stored)
        return true;
    ShowMessageText(deletedBefore.isEmpty()
                        ? Named(text::SecondaryOwnerDeletedNew)
                        : deletedBefore + u' ' + text::SecondaryOwnerDeleted.Str(),
                    Buttons::Ok, Icon::Warning);
    // Nothing can be stored any more; the input stays to be copied, and Abbrechen closes.
    m_ok->setEnabled(false);
    return false;
}

bool NebenadresseDialog::OfferAsNew(const std::vector<std::pair<int, std::string>>& values)
{
    // Said in the dialog's own word for what it edits; only this entry is gone, not the address.
    const QString deleted = Named(text::SecondaryDeletedMeanwhile);
    if (!OwnerStoredOrSay(deleted))
        return false;
    const Answer answer =
        ShowMessageText(deleted + QStringLiteral("\n\n") + Named(text::SecondaryStoreAsNew),
                        Buttons::YesNo, Icon::Question, Answer::Yes);
    if (answer != Answer::Yes)
        return false;
    // The fields the user cannot change keep what the dialog showed of them.
    std::vector<std::pair<int, std::string>> all = m_shown;
    all.insert(all.end(), values.begin(), values.end());
    if (!Append(all))
        return false;
    m_recNo = 0;
    return true;
}

void NebenadresseDialog::accept()
{
    if (m_criteria)
        return;
    // A dialog whose controls were never filled writes nothing.
    if (!m_built)
        return;
    std::vector<std::pair<int, std::string>> values;
    if (!Collect(values) || !Write(values))
        return;
    LDialog::accept();
}
