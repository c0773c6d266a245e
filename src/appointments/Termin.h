// One appointment as the appointment table stores it: whom it is with, what and where, when it
// begins and ends, whether it is reminded, whose it is and the address it belongs to.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

struct Termin
{
    std::uint32_t recNo = 0; // 0 while not stored
    int number = 0;          // NUMER
    QString person;          // PERSON
    QString subject;         // BETREFF
    QString place;           // ORT
    QDate startDate;
    QTime startTime;
    QDate endDate;
    QTime endTime;
    bool allDay = false;
    bool remind = false;
    QString status;        // STATUS, one letter
    int addressNumber = 0; // P_NUMER: the address's NUMER, 0 for none
    int ownerNumber = 0;   // M_NUMER: the user it belongs to
    QString addressFile;   // DATEI: the address file of P_NUMER
    QString phone;
    QString email;
    QString mark; // KNZ
    QString note; // MEMO1
    // The stored note could not be read (its memo file is damaged or cut short): it shows
    // empty, and the appointment takes no change that would write the empty text over it.
    bool noteUnreadable = false;

    // "dd.MM.yyyy hh:mm", or the date alone for an all-day appointment.
    QString StartText() const;
    QString EndText() const;
};
