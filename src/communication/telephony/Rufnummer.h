// The rules of telephone and fax numbers as records hold them: an area code in brackets or
// before a slash, the international and area codes of the record put before a bare number, and
// the digits that are dialled.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace rufnummer {

// "(0211) 4711" or "0211/4711": the number names its area code.
bool HasAreaCode(const QString& number);
// "0211/4711" becomes "(0211) 4711"; everything else stays as it is.
QString RewriteSlash(const QString& number);
// The international code and a blank, then the area code in brackets and a blank, each only
// when given.
QString AreaPrefix(const QString& international, const QString& area);
// The number as it is dialled: its digits, "+" as "00", and after the German code the trunk
// zero of the area code dropped ("+49 (0211) 4711" gives 00492114711).
QString DialDigits(const QString& number);
// The number as a caller's number reads at home: the digits dialled, with the own international
// code given back as a trunk zero ("0049211..." and "0211..." both give "0211...").
QString NationalDigits(const QString& number, const QString& ownCountry = QStringLiteral("0049"));

// A number field of a record with its role (19 telephone, 20 mobile, 21 fax; 17 and 18 for the
// codes) and address group (0 private, 1 business).
struct Feld
{
    int role = 0;
    int group = 0;
    QString text;
};

// The numbers a record offers for the roles asked for, each once (compared whole), and the one
// to start with. A bare number gets its group's codes in front, except a mobile number; the
// given number, when it comes from a field of the group, too.
struct Auswahl
{
    QStringList entries;
    QString current;
};
Auswahl Numbers(const std::vector<Feld>& fields, const std::vector<int>& roles,
                const QString& given, int givenRole, int givenGroup);

// The number of one field composed as the number box offers it.
QString Composed(const std::vector<Feld>& fields, const Feld& field);

} // namespace rufnummer
