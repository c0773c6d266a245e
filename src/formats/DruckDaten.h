// What the print renderer reads of the record it prints: the value a data field's token names
// and the picture of a picture field. Printing reads the address window's current record; the
// print-format designer gives what stands for a record on its page.
#pragma once

#include <QString>

#include <optional>

class DruckDaten
{
public:
    virtual ~DruckDaten() = default;

    // The printed text of the field that a token of a data field names (upper case, without
    // blanks); nothing when it names no field. Alone: the token is the data field's whole field
    // list, which is what lets an address number drop its leading zeros.
    virtual std::optional<QString> FieldText(const QString& token, bool alone) const = 0;
    // The path of the record's picture for the form's picture field; empty when it has none.
    virtual QString PicturePath(const QString& pictureField) const = 0;
};
