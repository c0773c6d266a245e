// ODBC data sources through Qt SQL: lists the tables of a source and reads one of them, the
// connection read-only. The source is a connect string ("DSN=Kunden;UID=...;PWD=..."); what is
// kept or shown of it goes through WithoutCredentials, so a password is never stored or shown.
#pragma once

#include "exchange/dao/DaoTabelle.h"

class OdbcTabelle : public DaoTabelle
{
public:
    bool OpenTable(const QString& connect) override;
    QStringList TableNames(const QString& connect, bool& ok) override;

    // The connect string without user and password.
    static QString WithoutCredentials(const QString& connect);
    // What names the source for the user: the file after "DBQ=", else the source after "DSN=",
    // else the file after "DATABASE=", else the connect string without user and password.
    static QString Label(const QString& connect);
    // A connect string of a data source, or of a whole connect string given, with the user and
    // password added.
    static QString ConnectString(const QString& source, const QString& user,
                                 const QString& password);
};
