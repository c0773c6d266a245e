// The program's one way into the e-mail address book: one address book file (a vCard file),
// walked one contact at a time, with the current contact's 21 values, creating and deleting
// contacts and the contact dialog for a new contact and a contact's details. Every user makes
// its own object for one task and drops it afterwards.
//
// Contacts are found by their identity, never by a row position that another program or an
// earlier deletion may have moved: every change reads the file anew, applies itself to the
// contact of that identity and replaces the file whole.
#pragma once

#include "platform/VCardFile.h"

#include <QString>

#include <array>
#include <vector>

class QWidget;

class WindowsAdressbuch
{
public:
    // Results of the operations; 0 is success.
    static constexpr int kOk = 0;
    static constexpr int kNoRow = -1;
    static constexpr int kCollision = int(0x80040604);    // the display name exists already
    static constexpr int kEntryDeleted = int(0x8004010A); // deleted in the meantime
    static constexpr int kEntryChanged = int(0x80040109); // changed in the meantime
    static constexpr int kNoAccess = int(0x80070005);     // the file cannot be written
    static constexpr int kWrongEntry = int(0x80070057);   // no such contact or position
    static constexpr int kUnusable = int(0x80004005);     // the dialog was cancelled
    static constexpr int kDamaged = int(0x8004010F);      // the file cannot be read

    enum class Beginn
    {
        Lesen, // the contacts the file holds
        Neu,   // an empty address book that replaces the file when it is first written
    };
    // Opens the file (the default one when path is empty); a file that does not exist is an
    // empty address book, written when the first contact is stored. A damaged or unreadable file
    // is reported (20114 with the path) and leaves the object closed.
    WindowsAdressbuch(QWidget* parent, const QString& path, Beginn beginn = Beginn::Lesen);

    bool IsOpen() const { return m_open; }
    QString FileName() const { return m_path; }
    // The default address book file of the user.
    static QString GetWabFileName();

    // Reads the contacts anew; position and count start again.
    int OpenContents();
    // Reads the contact at the current position into the values.
    int FetchRow();
    int MoveFirst();
    int MoveNext();
    int MoveTo(int index);
    int MoveToId(const QString& id);
    int GetCount() const { return int(m_contacts.size()); }
    int Position() const { return m_position; }
    QString CurrentId() const;
    // Moves to the first contact whose display name is the name, in any letter case; 0 when found,
    // else -1 on the old position.
    int FindContact(const QString& name);

    void ClearValues();
    const QString& Value(int slot) const { return m_values[std::size_t(slot)]; }
    void SetValue(int slot, const QString& text) { m_values[std::size_t(slot)] = text; }
    const std::array<QString, vcard::kSlotCount>& Values() const { return m_values; }
    // Puts a field's text into the values by the mask role of the field, into the home values
    // when privat, else into the business ones.
    void SetValueByProperty(const QString& text, int role, bool privat);
    // Puts one column of a hit of the directory lookup (0 to 11: name, first name, addition,
    // title, profession, street, house number, postal code, place, area code, number, kind of
    // number) into the values: a person's into the name and the home values, a company's into the
    // company and the business ones; the number goes to the fax, the mobile or the telephone by
    // the kind. With convert the German letters are written in the DOS code page.
    void SetFromRecordField(QString text, int column, bool person, bool fax, bool mobile,
                            bool convert);
    // The display name by the values: given name and surname, else the company.
    QString ComposedDisplayName() const;
    // A company's contact (no surname) is reached at work: its address, numbers and home page
    // go into the business values wherever those are still empty.
    void KeepCompanyAtWork();

    // Stores the values as a new contact; kCollision without a message when the display name is
    // taken, another failure after ReportError.
    int CreateContact();
    // Deletes the current contact and moves to the one before it.
    int DeleteContact();
    // The contact dialog for a new contact; 1 when one was stored.
    int NewContact();
    // The contact dialog for the current contact; 1 when its changes were stored.
    int ShowContactDetails();

    // While held, CreateContact keeps new contacts in memory until Save, so that a run over many
    // records writes the file once.
    void HoldWrites() { m_held = true; }
    // A file written whole from an address file holds every record as its own contact, so that
    // namesakes in different places stay apart; the display names are then not kept unique.
    void AllowNamesakes() { m_namesakes = true; }
    int Save();

    // The message for a result; nothing for success, a collision or a cancelled dialog.
    static void ReportError(int result);
    // Says that the file could not be read, and why: a damaged file is named as one.
    static void ReportReadFault(vcard::ReadStatus status, const QString& path);

private:
    // The contacts as the file holds them now; false after a message.
    bool Reload();
    // Writes the contacts held as the file; after a failure its message (the path, why, that the
    // file is unchanged, what to do), which for a contact dialog still open says that it keeps
    // the input.
    int WriteFile(bool fromDialog = false);
    int Store(const vcard::Contact& contact, const QString& replacing);
    // The telephone and fax value of a side (0 home, 1 business) from its area code and numbers.
    void ComposePhones(int side);

    QWidget* m_parent;
    QString m_path;
    bool m_open = false;
    bool m_held = false;
    bool m_namesakes = false;
    bool m_pending = false;
    std::vector<vcard::Contact> m_contacts;
    int m_position = 0;
    std::array<QString, vcard::kSlotCount> m_values;
    // Area codes and numbers as the fields gave them, home and business, so that a telephone or
    // fax value is composed only when there is a number.
    std::array<QString, 2> m_areaCode;
    std::array<QString, 4> m_number; // home phone, home fax, business phone, business fax
};
