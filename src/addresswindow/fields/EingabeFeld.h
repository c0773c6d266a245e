// The control of one field of the address form: a one-line or multi-line edit that carries the
// field's mask attributes (card, role, group, binding, colours) and its baseline for change
// tests. For combo boxes, lists and check boxes it stays hidden and holds the value, while the
// companion control is the one shown.
#pragma once

#include "addressfile/MaskObject.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;

class EingabeFeld : public QWidget
{
    Q_OBJECT

public:
    enum class Companion
    {
        None,
        Combo,
        List,
        CheckBox,
    };

    EingabeFeld(const MaskObject& object, int index, bool readOnly, QWidget* parent);

    int Index() const { return m_index; }
    int Card() const { return m_card; }
    int Role() const { return m_role; }
    int Group() const { return m_group; }
    // The field whose context menu or double click runs the command being triggered; none
    // otherwise.
    static EingabeFeld* MenuField() { return s_menuField; }
    QString FieldName() const { return m_fieldName; }
    bool IsVisibleInMask() const { return m_visible; }
    bool IsQuickSearch() const { return m_quickSearch; }
    bool IsMultiLine() const { return m_multiLine != nullptr; }
    bool IsAddressNumber() const { return m_addressNumber; }
    bool IsDateField() const { return m_dateField; }
    bool PresetToday() const { return m_presetToday; }
    bool IsReadOnly() const { return m_readOnly; }
    Companion CompanionKind() const { return m_companion; }

    // The field shares its table field with another visible control of the form.
    bool IsShared() const { return m_shared; }
    void SetShared(bool shared) { m_shared = shared; }
    bool IsChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }

    QString Text() const;
    // The part of the text the user has selected; empty without a selection.
    QString SelectedText() const;
    // Shows a text without counting it as the user's change.
    void SetText(const QString& text);
    void StoreText() { m_storedText = Text(); }
    QString StoredText() const { return m_storedText; }
    void SetMaxLength(int length);

    // The widget that takes the focus.
    QWidget* Editor() const;
    // Asked before the field's pop-up, a text module or the calendar changes the text: true
    // keeps the change from the control, after the refusal. The form sets it.
    void SetEditRefusal(std::function<bool(int index)> refused)
    {
        m_editRefused = std::move(refused);
    }

    // Lets the user choose a text module; empty when nothing was chosen. The text modules'
    // window fills it in; without it the fields offer no text modules.
    using TextModulePicker = std::function<QString(QWidget* parent)>;
    static void SetTextModulePicker(TextModulePicker picker);
    static bool OffersTextModules();
    // The module chosen, on one line: line breaks and tabs become blanks; empty for none.
    static QString PickTextModule(QWidget* parent);

    // Normalises what was typed when the field is left: a date into the German form (empty
    // when it cannot be read), a number with the field's decimals (-1: the field is no number),
    // limited to what the form can hold. The result becomes the stored text.
    void FormatInput(int decimals);

signals:
    // The user changed the text.
    void Edited(int index);
    // The focus left the field.
    void Left(int index);
    // Tab, Enter or an arrow key asks for the next or the previous field of the card.
    void Navigate(int index, bool forward);
    // Esc in the field.
    void Escaped(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the focus, leaving the field, has gone to another control of the field's window.
    bool LeftForField() const;
    void ShowContextMenu(const QPoint& at);
    // Mail and web addresses of the field's role, opened by the desktop.
    bool OpenLink();
    void PasteJoined();
    // Ctrl+B and the menu: a text module replaces the selection of a text field.
    bool MayTakeTextModule() const;
    void InsertTextModule();
    // Picks the date of a date field from the calendar below it.
    void PickDate();
    bool EditRefused() const { return m_editRefused && m_editRefused(m_index); }

private:
    static EingabeFeld* s_menuField;
    int m_index;
    int m_card;
    int m_role;
    int m_group;
    QString m_fieldName;
    bool m_visible;
    bool m_quickSearch;
    bool m_addressNumber;
    bool m_dateField;
    bool m_textField; // the table field holds characters
    bool m_presetToday;
    bool m_readOnly;
    bool m_shared = false;
    bool m_changed = false;
    bool m_settingText = false;
    Companion m_companion;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multiLine = nullptr;
    QString m_storedText;
    std::function<bool(int index)> m_editRefused;
};
