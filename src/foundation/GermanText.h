// Case and character classes of German text as the program's keys and checks need them.
#pragma once

#include <QString>

// The key normaliser: upper case of every letter that has one in Windows-1252; ß stays.
QString MakeUpperGerman(const QString& text);
QString MakeLowerGerman(const QString& text);

enum class CaseChange
{
    None,
    Upper,
    Lower,
};
QString ChangeCase(const QString& text, CaseChange change);

// Not empty and only the characters named: '0' to '9'; ASCII letters; both.
bool IsAllDigits(const QString& text);
bool IsAllLetters(const QString& text);
bool IsAlphanumeric(const QString& text);

// "VOR_NAME" as "VorName": lower case, the first letter and the one after the first underscore
// upper case, that underscore removed when it is not the last character.
QString FieldNameToDisplayName(const QString& name);
// The display name as German spells it, for every list that shows the fields by names the
// program makes: "STRASSE" as "Straße". What is stored or compared keeps the field's own name or
// FieldNameToDisplayName.
QString FieldNameToGermanName(const QString& name);
