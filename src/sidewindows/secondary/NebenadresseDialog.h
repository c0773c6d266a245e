// One secondary address, new or changed, in the dialog the user designed for it: the mask's
// dialog records give the caption, the size, the field controls of the address form at their
// places, the labels, frames and pictures, and the captions and places of OK and Cancel. OK
// writes the record (a new one numbered under the table's append lock) and closes only when the
// write worked; a date or number that cannot be read keeps the dialog open. A secondary address
// that another user deleted meanwhile can be stored anew for its address; one is never stored for
// an address that is gone.
// In criteria mode it takes search criteria for secondary addresses instead: it writes nothing,
// has no buttons and stays open until its owner ends the criteria entry.
#pragma once

#include "addressfile/Datensatzstand.h"
#include "addresswindow/form/MaskenElement.h"
#include "foundation/dialogs/LDialog.h"
#include "resources/Text.h"
#include "sidewindows/secondary/NebenadressFelder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class AuswahlFeld;
class EingabeFeld;
class KontrollFeld;
class NebenadressTabelle;
class QPushButton;

class NebenadresseDialog : public LDialog
{
    Q_OBJECT

public:
    // recNo 0: a new secondary address of the address with the number owner. fields are the
    // usable ones of the columns the document lists (columns in all); the dialog reads the mask
    // afresh and is not built, after message 20309, when its fields are no longer those.
    NebenadresseDialog(NebenadressTabelle& table, std::vector<NebenadressFeld> fields, int columns,
                       const QString& addressFile, int owner, std::uint32_t recNo, bool unlocked,
                       QWidget* parent);

    // What the address file holds of the address the secondary address belongs to.
    enum class Owner
    {
        Stored,
        Deleted,
        Unknown, // it could not be read
    };
    // Asked before the dialog stores a secondary address for its address; without a check the
    // address counts as stored.
    void SetOwnerCheck(std::function<Owner()> check) { m_ownerCheck = std::move(check); }

    // False after a message: the dialog is not to be shown.
    bool IsBuilt() const { return m_built; }

    // The control that edits a field (by table field name): its line or text edit, its combo box
    // or its check box.
    QWidget* Control(const QString& field) const;
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Criteria mode: empty fields, three-state check boxes, no buttons and no closing. Built
    // unlocked so that read-only fields take criteria too; the labels, frames and pictures that
    // the mask hides stay hidden unless protection is unlocked.
    void SetCriteriaMode(bool unlocked);
    // Per field in dialog order: its table field name and the criterion typed ("Y" or "N" for a
    // check box, nothing in its third state).
    std::vector<std::pair<QString, QString>> CriteriaTexts() const;
    void SetCriterionText(const QString& field, const QString& text);

    void accept() override;
    // Closing is refused while a long run is busy, and in criteria mode.
    void reject() override;
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One field object of the dialog's mask; field is null for one the user may not see.
    struct Entry
    {
        const NebenadressFeld* field = nullptr;
        EingabeFeld* edit = nullptr;
        AuswahlFeld* selector = nullptr;
        KontrollFeld* checkBox = nullptr;
    };

    bool Build(const std::vector<MaskObject>& mask, int columns, bool unlocked);
    void AddEntry(const MaskObject& object, int position, bool unlocked);
    // Fields of the list from `position` on, which no object of the mask describes any more.
    void AddFieldsWithoutObjects(const std::vector<MaskObject>& mask, int position, QSize& size,
                                 bool unlocked);
    void PlaceButton(QPushButton* button, const MaskObject& object);
    // Moves the dialog, as little as it takes, into the free area of the screen it stands on.
    void KeepInsideScreen();
    void WidenButtons();
    void Fill();
    // Leaving a field: a readable date or number is shown in its form.
    void ReformatField(int index);
    QWidget* ShownControl(const Entry& entry) const;

    // The typed values as stored bytes; false after a message, with the focus on the field.
    bool Collect(std::vector<std::pair<int, std::string>>& values);
    bool Write(const std::vector<std::pair<int, std::string>>& values);
    bool Append(const std::vector<std::pair<int, std::string>>& values);
    // The secondary address being changed is gone: stored anew for its address when the user
    // wants it and the address is still there; otherwise the dialog keeps the input.
    bool OfferAsNew(const std::vector<std::pair<int, std::string>>& values);
    // False after a message when the address is gone (OK is then greyed: nothing can be stored)
    // or could not be read.
    bool OwnerStoredOrSay(const QString& deletedBefore);
    // The message with the dialog's title, its word for what it edits, for %1.
    QString Named(const Text& message) const;

    NebenadressTabelle& m_table;
    std::vector<NebenadressFeld> m_fields;
    std::vector<Entry> m_entries;
    std::vector<MaskenElement> m_elements;
    std::vector<bool> m_elementHidden; // per element: the mask hides it from a locked document
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_addressFile;
    int m_owner;
    std::uint32_t m_recNo;
    Datensatzstand m_began; // the secondary address as the dialog showed it
    std::string m_number;   // its NUMER as shown
    std::vector<std::pair<int, std::string>> m_shown; // its user fields' bytes as shown
    std::function<Owner()> m_ownerCheck;
    bool m_built = false;
    bool m_criteria = false;
};
