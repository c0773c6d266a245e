// The property bar the table and print-format designers float beside their window: the format
// list (or, while a format is new or being changed, its name), the kind of the current object,
// its caption and field list, and its position and size. The document fills it; what the user
// types is checked here (texts to 120 characters, field lists to whole names, numbers to their
// ranges) and handed on only when it differs from what the bar last showed. Enter moves on to the
// next box, Escape puts back what the box showed. A number box keeps any text typed: Enter with
// one that is no number of its range says what is allowed and stays, leaving the box with one
// puts back the number it showed.
#pragma once

#include "resources/Text.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class BarNumberBox;

class EigenschaftLeiste : public QWidget
{
    Q_OBJECT

public:
    enum class Zahl
    {
        X,
        Y,
        Width,
        Height,
    };
    struct Zahlenfeld
    {
        Text label;
        int min = 0, max = 0;
        bool editable = true; // false: shown only
    };
    struct Aufbau
    {
        Text format, kind, caption, field;
        std::array<Zahlenfeld, 4> numbers; // in the order of Zahl
    };

    explicit EigenschaftLeiste(const Aufbau& layout, QWidget* parent = nullptr);

    // The format list with the current name chosen, or the name edit while editing.
    void SetFormats(const QStringList& names, int current);
    void ShowNameEdit(bool shown, const QString& name);
    QString EditedName() const;
    void FocusNameEdit();
    void SetFieldChoices(const QStringList& choices);

    // The current object; the document calls RememberValues once it has filled the boxes.
    void Fill(const QString& kind, const QString& caption, const QString& field);
    void SetNumber(Zahl which, int value);
    void EnableNumber(Zahl which, bool enabled);
    void EnableCaption(bool enabled);
    // Text typed elsewhere for the current object, shown in the caption box or, when that is
    // off, in the field box; what the bar last showed stays the value Escape puts back.
    void ShowTyped(const QString& text);
    void EnableField(bool enabled);
    void RememberValues();
    // No current object: the object boxes are emptied and disabled.
    void Clear();
    // Asked before a typed X or Y moves the objects by the difference to what the bar showed;
    // false puts back what it showed and changes nothing (a move that would leave the page).
    void SetMoveCheck(std::function<bool(Zahl which, int by)> check)
    {
        m_moveCheck = std::move(check);
    }

    // Takes over what was typed into a box and not yet committed by leaving it, as leaving it
    // would: before the designer closes. A number box holding no number of its range then says
    // what is allowed and keeps the focus (false) when asked to, else shows its number again.
    bool CommitTyped(bool ask);

    QString Caption() const;
    QString Field() const;
    int Number(Zahl which) const;

signals:
    void FormatChosen(int position);
    void CaptionEdited(const QString& text);
    void FieldEdited(const QString& text);
    void NumberEdited(EigenschaftLeiste::Zahl which, int value);
    // A box was left with a text that is no number of its range; its number came back.
    void NumberPutBack(const QString& note);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCaptionLeft();
    void OnFieldLeft();
    void OnNumberLeft(int which);
    void Restore(QObject* box);

    QComboBox* m_formats;
    QLineEdit* m_name;
    QLabel* m_kind;
    QLineEdit* m_caption;
    QComboBox* m_field;
    std::array<BarNumberBox*, 4> m_numbers{};
    std::array<bool, 4> m_editable{};
    QString m_rememberedCaption, m_rememberedField;
    std::array<int, 4> m_rememberedNumbers{};
    bool m_filling = false;
    std::function<bool(Zahl, int)> m_moveCheck;
};
