// The form of the address window: the controls of the mask's fields, its static elements and
// card tabs on the mask's own pixels. Only the controls of the active card are shown; the view
// paints background, tabs and elements, and reports every edit to its document.
#pragma once

#include "addresswindow/fields/RollenText.h"
#include "addresswindow/form/KartenReiter.h"
#include "addresswindow/form/MaskenElement.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class AuswahlFeld;
class EingabeFeld;
class KontrollFeld;
class LMagnifierWnd;
class QLabel;

class FensterView : public QWidget
{
    Q_OBJECT

public:
    explicit FensterView(QWidget* parent = nullptr);
    ~FensterView() override;

    // What the form builder fills in, by field index.
    struct Field
    {
        EingabeFeld* edit = nullptr;
        AuswahlFeld* selector = nullptr;
        KontrollFeld* checkBox = nullptr;
    };
    std::vector<Field>& Fields() { return m_fields; }
    const std::vector<Field>& Fields() const { return m_fields; }
    std::vector<KartenReiter>& Cards() { return m_cards; }
    std::vector<MaskenElement>& Elements() { return m_elements; }

    // The form's background: a colour when set, a picture tiled (1) or centred (2).
    void SetBackground(const QColor& color, const QImage& picture, int pictureMode);

    // The control that shows field i: its combo box, its check box, else its edit.
    QWidget* ShownControl(int index) const;
    // What the form calls a field: the label in front of it on its row, else its name.
    QString FieldTitle(const EingabeFeld& edit) const;
    // How wide the form must be shown for the labels in front of its first fields to stand
    // whole, on any card: the right edge of the widest label that begins left of every field.
    int LeadingLabelsWidth() const;
    // How wide the form must be shown for those labels and the first field beside each of them
    // to stand whole, on any card; at least the labels' width. With characters, of each field only
    // its start that shows that many characters of its font.
    int LeadingFieldsWidth(int characters = 0) const;
    // How high the form must be shown, from its top, for its first row of fields to stand whole
    // under the card tabs above it: down to the bottom of its topmost field.
    int FirstRowHeight() const;
    // What the card shown holds, in the form's coordinates: with labels only its labels, else
    // also its fields, pictures and buttons (a group frame's empty inside holds nothing).
    QRegion ShownContent(bool labelsOnly) const;

    int CurrentCard() const { return m_card; }
    // Shows the card of that number (the KARTE of its fields); the first card when there is
    // none of that number.
    void ShowCard(int card);
    int CardCount() const { return int(m_cards.size()); }
    bool HasCard(int card) const;
    // The index of the field that has the focus; -1 when none has it.
    int FocusFieldIndex() const;
    // The focused field's control with the labels beside it on its row, in the view's
    // coordinates; empty when no field has the focus.
    QRect FocusedFieldArea() const;
    // The focus to the first field of the card that takes it, also when it has it already: the
    // window then shows that field again with its label.
    void FocusFirstField();
    void EnableFields(bool enabled);
    bool FieldsEnabled() const { return m_enabled; }
    // Picture fields are left out while search criteria are entered.
    void SetCriteriaMode(bool criteria);

    // Lays the form out once the builder has finished: sizes, tab order, the first card.
    void FinishBuild();

    // The focus to the next (or previous) shown field of the card after field index, round.
    void FocusField(int index, bool forward);

    // Where the role texts below read a table field's value of the record shown (not what a
    // control may show meanwhile); the document sets it.
    void SetRecordReader(std::function<QString(const QString& field)> reader)
    {
        m_recordReader = std::move(reader);
    }
    // Asked before a key or click changes field index (or the notes, with -1): true keeps it
    // from the control, after the refusal. The document sets it.
    void SetEditRefusal(std::function<bool(int index)> refused)
    {
        m_editRefused = std::move(refused);
    }
    bool RefusesEdit(int index) const { return m_editRefused && m_editRefused(index); }
    // The first value of a role, the address's name and its telephone number with area code,
    // from the record shown.
    QString GetRoleFieldText(int role) const;
    QString GetDisplayName() const;
    QString GetPhoneWithAreaCode() const;

    // The mark beside a quick-search field while its typed text waits to be searched for.
    void ShowSearchHint(int index);
    void HideSearchHint();

signals:
    // The user changed field i (or the notes, with -1).
    void FieldEdited(int index);
    void FieldLeft(int index);
    // Esc in field index.
    void FieldEscaped(int index);
    void CardChanged(int card);
    // The focus was put on the first field, as a card or a record is shown.
    void FirstFieldFocused();
    // A picture field was clicked (either button): the index of its element.
    void PictureFieldClicked(int element);
    // The context menu of a picture field, at the global point; without a receiver the form
    // refuses it.
    void PictureFieldMenu(int element, const QPoint& global);
    // A picture field was double-clicked: its picture is to be edited, or one loaded into it;
    // without a receiver the form refuses it.
    void PictureFieldOpened(int element);
    // Files were dropped on the form at the point.
    void FilesDropped(const QPoint& point, const QStringList& paths);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;

private:
    RollenWerte RoleValues() const;
    // The picture or picture field of the shown card under the point, if any.
    const MaskenElement* PictureAt(const QPoint& point) const;

    std::function<QString(const QString& field)> m_recordReader;
    std::function<bool(int index)> m_editRefused;
    LMagnifierWnd* m_magnifier = nullptr;
    std::vector<Field> m_fields;
    std::vector<KartenReiter> m_cards;
    std::vector<MaskenElement> m_elements;
    QColor m_background;
    QImage m_picture;
    int m_pictureMode = 0;
    int m_card = -1;
    bool m_enabled = true;
    bool m_criteria = false;
    QSize m_extent;
    QLabel* m_searchHint = nullptr;
};
