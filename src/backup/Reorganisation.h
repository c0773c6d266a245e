// Reorganising an address file: the records marked as deleted leave the address table and its
// secondary-address table for good, and the memo file keeps only the texts still referred to.
// Both tables are held alone for the whole run; each is rebuilt beside itself and renamed into
// place once complete, so a failure or a full disk leaves every record in a whole file. What a
// file cut short still holds of its first lost record stays as a record: when its address
// number was lost too, it takes numberForAPart; the message names it by its number in the file
// cut short and by its name, which the mask's roles give, when that survived. Secondary addresses
// of a record lost go to the part only where the header counts it as the only record lost; those
// of records lost whole stay with empty addresses of their numbers. The run shows no window; the
// caller has closed the tables it holds itself.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/File.h"
#include "foundation/Messages.h"

#include <QString>

struct ReorganisationsErgebnis
{
    enum class Ausgang
    {
        Reorganisiert,
        NichtExklusiv, // another user has the file open: nothing was changed
        Fehler,
    };
    Ausgang ausgang = Ausgang::Fehler;
    QString message;
    // The warning icon when room lacked, as wherever message 20005 is shown, and when the file
    // was reorganised but lost or had rebuilt a part of a record, records or secondary addresses;
    // the information icon when it was reorganised whole.
    Icon icon = Icon::Error;
};

// Why a reorganisation was refused when another user has the table open, naming it, and what to do.
QString ReorganiseRefusedText(const QString& table);

ReorganisationsErgebnis Reorganisieren(const QString& addressFile, bool secondary,
                                       int numberForAPart = 0,
                                       dbase::FileSystem* fileSystem = nullptr,
                                       const std::vector<MaskObject>& mask = {});
