// The address assistant of one address window. It keeps the postal parts of both address
// groups and the two bank connections with the record shown (the place number and the kinds of
// the postal codes live in the record's CTY fields), and when a field is left in the edit state
// it completes the related fields: the salutation from the addressee form and the surname, and
// from the directory tables country, place, street, house number, post box, postal codes, area
// code and bank.
#pragma once

#include "addresswindow/RecordPart.h"
#include "lookup/directory/AdressTeile.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class EingabeFeld;
class FensterDoc;
class PlzDaten;

class AdressAssistent : public QObject, public RecordPart
{
    Q_OBJECT

public:
    explicit AdressAssistent(FensterDoc& doc);
    // Attaches an assistant to every address window.
    static void Install();

    // The field of that index was left; false when its text was refused and it has the focus
    // again.
    bool Complete(int index);

    const AdressTeile& Parts(int group) const { return m_parts[size_t(group)]; }
    const BankTeile& Bank(int group) const { return m_banks[size_t(group)]; }

    // A large recipient's name split at blanks over two name lines of these widths: the first
    // takes words while they fit (the first word always), the second the words that follow by
    // the same rule; what fits in neither is left out.
    static std::pair<QString, QString> SplitName(const QString& name, int firstWidth,
                                                 int secondWidth);

    // RecordPart
    void ShowRecordPart(AdressTabelle& table) override;
    void ClearRecordPart() override;
    bool StoreRecordPart(AdressTabelle& table) override;
    // A salutation that followed the addressee form and the surname, or was preset in a new
    // record, follows them as they are stored, another user's change of either included; one set
    // by hand stays.
    void DeriveFromRecord(AdressTabelle& table) override;

private:
    // The fields of the group with that role, in form order.
    std::vector<EingabeFeld*> Fields(int group, int role) const;
    EingabeFeld* FirstField(int group, int role) const;
    // The shown text: the combo box's for a field with a companion.
    QString Shown(const EingabeFeld& field) const;
    // Gives the fields of the role the value, marking those it changes; true when one changed.
    bool SetFields(int group, int role, const QString& value);
    bool SetField(EingabeFeld& field, const QString& value);
    // The width of the field's table field.
    int Width(const EingabeFeld& field) const;
    void Refocus(EingabeFeld& field) const;
    void CopyFieldsIntoParts();
    // The group's address is German, the one country with directory data.
    bool German(int group) const;

    // What the salutation follows, as a record holds it.
    struct AnredeStand
    {
        QStringList forms; // each addressee form's field in form order
        QString surname;
        QString salutation;
    };
    AnredeStand AnredeIn(AdressTabelle& table) const;
    EingabeFeld* SalutationField() const;

    void SalutationFromSurname(const QString& surname);
    void SalutationFromAddresseeForm(const QString& form);
    void WriteSalutation(const QString& salutation);

    bool CompleteCountry(int group, bool byCode, const QString& text);
    bool CompletePlace(int group, const QString& text);
    bool CompleteStreet(int group, const QString& text);
    bool CompleteHouseNumber(int group, const QString& text);
    bool CompletePostBox(int group, const QString& text);
    // What both postal codes begin with: an empty one forgets the part (code) and its mark, one
    // that is not five digits is refused with the focus back in its field. A value: the answer
    // of the completion; none: go on to the directory.
    std::optional<bool> BeginPostalCode(int group, const QString& text, int code, int mark,
                                        int codeRole);
    bool CompletePostalCode(int group, const QString& text);
    // Offers the recipient's name to the name fields of the current card, one after the other,
    // and splits it over the first name line that takes it and the second one.
    void TakeLargeRecipientName(const QString& name);
    bool CompletePostBoxPostalCode(int group, const QString& text);
    bool CompleteAreaCode(int group, const QString& text);
    bool CompleteBank(int group, int role, const QString& text);
    // The post box of the group's place after the place changed.
    void PostBoxOfNewPlace(PlzDaten& plz, int group);

    FensterDoc& m_doc;
    std::array<AdressTeile, 2> m_parts;
    std::array<BankTeile, 2> m_banks;
    bool m_salutationUntouched = true;
    std::optional<AnredeStand> m_anredeShown; // as the record shown held it; empty when cleared
    bool m_writing = false;
    // The form was cleared rather than filled from a record.
    bool m_cleared = false;
};
