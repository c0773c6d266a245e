// German dates and times whatever the desktop's locale: dd.MM.yyyy and HH:mm. Typed dates are
// read leniently (1.1.1960, 01.01.60).
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <string_view>

class LLocale
{
public:
    // Makes German the default locale of every formatting and parsing done through Qt, and keeps
    // the C library's numbers in the form that files store ("3.14"), whatever the desktop's
    // language: the application object has by then taken the desktop's C locale. Called once
    // the application object exists.
    static void Install();
    static QLocale German() { return QLocale(QLocale::German, QLocale::Germany); }

    static QString FormatDate(const QDate& date);
    static QString FormatTime(const QTime& time, bool withSeconds = false);
    static QString CurrentDateText();
    static QString CurrentTimeText();

    // A stored date (eight characters yyyymmdd, or the number) as text; empty outside the years
    // that the program shows or with a zero year, month or day.
    static QString FormatDateField(std::string_view stored);
    static QString FormatDateNumber(long yyyymmdd);

    // The typed date in the program's form; empty for an empty or unreadable text.
    static QString NormalizeDateText(const QString& typed);
    // The typed date, or an invalid date when it cannot be read.
    static QDate ParseDate(const QString& typed);
};
