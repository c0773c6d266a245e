// The contact dialog of the e-mail address book: the 21 values of one contact on three pages
// (name and e-mail, private, business), for a new contact or a contact's details.
#pragma once

#include "foundation/dialogs/LDialog.h"
#include "platform/VCardFile.h"

#include <array>

class QLineEdit;

class KontaktDialog : public LDialog
{
    Q_OBJECT

public:
    enum class Art
    {
        Neu,
        Eigenschaften,
    };
    KontaktDialog(Art art, const std::array<QString, vcard::kSlotCount>& values, QWidget* parent);

    // The values as entered, the display name composed when it was left empty.
    std::array<QString, vcard::kSlotCount> Values() const;

    void accept() override;

private:
    std::array<QLineEdit*, vcard::kSlotCount> m_edits{};
};
