#include "sidewindows/secondary/NebenadresseDialog.h"

#include "addressfile/FieldValue.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "foundation/Messages.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Notes.h"
#include "resources/texts/SideWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

NebenadresseDialog::NebenadresseDialog(NebenadressTabelle& table,
                                       std::vector<NebenadressFeld> fields,
                                       const QString& addressFile, int owner, std::uint32_t recNo,
                                       const QString& caption, QWidget* parent)
    : LDialog(parent)
    , m_table(table)
    , m_fields(std::move(fields))
    , m_addressFile(addressFile)
    , m_owner(owner)
    , m_recNo(recNo)
{
    setWindowTitle(caption);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    dbase::Table& data = table.Table();
    const bool existing = recNo != 0 && !data.Go(recNo);
    for (const NebenadressFeld& field : m_fields) {
        const dbase::Field& definition = data.Fields()[size_t(field.index)];
        const std::string_view stored =
            existing ? data.Record().Bytes(field.index) : std::string_view();
        QWidget* control = nullptr;
        const QString shown = existing ? FieldValue::Shown(definition, stored) : QString();
        if (definition.type == dbase::FieldType::Logical) {
            auto* box = new QCheckBox(this);
            box->setChecked(existing && FieldValue::IsTrue(stored));
            control = box;
        } else if (field.kind == MaskKind::ListBox || field.kind == MaskKind::ComboBox) {
            auto* box = new QComboBox(this);
            box->setEditable(field.kind == MaskKind::ComboBox);
            box->addItem(QString());
            box->addItems(field.entries);
            if (box->isEditable())
                box->setEditText(shown);
            else
                box->setCurrentIndex(std::max(0, box->findText(shown)));
            box->setMinimumWidth(260);
            control = box;
        } else if (field.kind == MaskKind::MultiLineEdit) {
            auto* edit = new QPlainTextEdit(shown, this);
            edit->setTabChangesFocus(true);
            edit->setFixedHeight(std::max(60, field.column.width > 0 ? 72 : 60));
            control = edit;
        } else {
            auto* edit = new QLineEdit(shown, this);
            edit->setMaxLength(std::max(definition.length, 10));
            edit->setMinimumWidth(260);
            control = edit;
        }
        control->setObjectName(field.column.field);
        control->setEnabled(!field.readOnly);
        // The mask's label usually brings its colon along.
        const QString heading = field.column.heading;
        form->addRow(heading.endsWith(u':') ? heading : heading + u':', control);
        m_controls.push_back(control);
    }
    auto* buttons = new QDialogButtonBox(this);
    m_buttons = buttons;
    buttons->addButton(text::ButtonOk, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text::ButtonCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &NebenadresseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (!m_controls.empty())
        m_controls.front()->setFocus();
    // Where the user last left the dialog for this file.
    const Settings settings;
    const int x =
        settings.Int(QStringLiteral("Nebenadresse"), addressFile + QStringLiteral(":X"), -1);
    const int y =
        settings.Int(QStringLiteral("Nebenadresse"), addressFile + QStringLiteral(":Y"), -1);
    if (x >= 0 && y >= 0)
        move(x, y);
}

void NebenadresseDialog::SetCriteriaMode()
{
    m_criteria = true;
    m_buttons->hide();
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    for (QWidget* control : m_controls) {
        // A read-only field takes a criterion like any other; hidden ones are not here at all.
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
    for (size_t i = 0; i < m_fields.size(); ++i) {
        QString typed;
        if (auto* box = qobject_cast<QCheckBox*>(m_controls[i]))
            typed = box->checkState() == Qt::Checked     ? QStringLiteral("Y")
                    : box->checkState() == Qt::Unchecked ? QStringLiteral("N")
                                                         : QString();
        else if (auto* line = qobject_cast<QLineEdit*>(m_controls[i]))
            typed = line->text();
        else if (auto* choice = qobject_cast<QComboBox*>(m_controls[i]))
            typed = choice->currentText();
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(m_controls[i]))
            typed = lines->toPlainText();
        texts.emplace_back(m_fields[i].column.field, typed);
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

void NebenadresseDialog::reject()
{
    // Escape and the close box do not end a criteria entry.
    if (!m_criteria)
        LDialog::reject();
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
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].column.field.compare(field, Qt::CaseInsensitive) == 0)
            return m_controls[i];
    }
    return nullptr;
}

bool NebenadresseDialog::Collect(std::vector<std::pair<int, std::string>>& values)
{
    const dbase::Table& data = m_table.Table();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const NebenadressFeld& field = m_fields[i];
        if (field.readOnly)
            continue;
        const dbase::Field& definition = data.Fields()[size_t(field.index)];
        if (auto* box = qobject_cast<QCheckBox*>(m_controls[i])) {
            values.emplace_back(field.index, box->isChecked() ? "Y" : "N");
            continue;
        }
        QString typed;
        if (auto* line = qobject_cast<QLineEdit*>(m_controls[i]))
            typed = line->text();
        else if (auto* choice = qobject_cast<QComboBox*>(m_controls[i]))
            typed = choice->currentText();
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(m_controls[i]))
            typed = lines->toPlainText();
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
                message = QString(text::SecondaryBadDate.Str())
                              .replace(QStringLiteral("%s"), typed.trimmed());
            else
                message = QString(text::SecondaryBadNumber.Str())
                              .replace(QStringLiteral("%s"), typed.trimmed());
            ShowMessageText(message, Buttons::Ok, Icon::Warning);
            m_controls[i]->setFocus();
            return false;
        }
        values.emplace_back(field.index, *bytes);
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
    if (m_recNo == 0) {
        if (!BeginAppendRecord(data, m_addressFile, false))
            return false;
        // The number is taken under the append lock, so two users never get the same one.
        const unsigned number = NextSecondaryNumber(data);
        data.Blank();
        data.Record().SetText(*numberField, SecondaryNumberText(number));
        data.Record().SetText(*ownerField, SecondaryNumberText(unsigned(m_owner)));
        for (const auto& [index, bytes] : values)
            data.Record().SetBytes(index, bytes);
        return FinishAppendRecord(data, true);
    }
    if (dbase::Error error = data.LockRecord(m_recNo)) {
        ShowMessageById(text::RecordLockedForChange);
        return false;
    }
    bool written = false;
    if (dbase::Error error = data.Go(m_recNo); !error && !data.Record().Deleted()) {
        for (const auto& [index, bytes] : values)
            data.Record().SetBytes(index, bytes);
        written = FlushTable(data, false);
    } else {
        ShowMessageById(text::RecordDeletedMeanwhile);
    }
    data.UnlockRecord(m_recNo);
    return written;
}

void NebenadresseDialog::accept()
{
    if (m_criteria)
        return;
    std::vector<std::pair<int, std::string>> values;
    if (!Collect(values) || !Write(values))
        return;
    LDialog::accept();
}
