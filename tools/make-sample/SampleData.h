// Invented German contacts for the sample file: people and firms with addresses in real towns,
// telephone numbers that lead nowhere and mail addresses of the reserved example domains. The
// same seed always gives the same contacts.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

struct SampleContact
{
    QString firm, salutation, title, firstName, lastName, street, houseNumber, postalCode, city;
    QString telephone, mobile, fax, email, web, letterSalutation, category, remark;
    QDate birthday;
    bool newsletter = false;
    double revenue = 0;
    qint64 customerNumber = 0;
    QString notes;
    QStringList keywords;
};

std::vector<SampleContact> SampleContacts(int count);
// The keywords of the sample, for its keyword catalogue.
QStringList SampleKeywords();
