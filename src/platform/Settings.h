// The settings store: the user's settings, with program-wide sections and one section per program
// user, and the values of the installation. Names are case-blind; "\" separates the levels of a
// section name ("Dialogs\2bc"); "/" and "\" inside a value name are kept by escaping, so a path
// can name a value.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class SettingsFile;

class Settings
{
public:
    enum class Scope
    {
        User,
        Installation,
    };

    explicit Settings(Scope scope = Scope::User);
    ~Settings();

    QVariant Value(QStringView section, QStringView name, const QVariant& fallback = {}) const;
    QString String(QStringView section, QStringView name, const QString& fallback = {}) const;
    int Int(QStringView section, QStringView name, int fallback = 0) const;
    bool Contains(QStringView section, QStringView name) const;

    void SetValue(QStringView section, QStringView name, const QVariant& value);
    void Remove(QStringView section, QStringView name);
    void RemoveSection(QStringView section);
    // The value names of a section, as they were written.
    QStringList Names(QStringView section) const;

    // Writes what was changed; false when the store could not be written.
    bool Sync();
    // Writes what any store of the scope changed and could not write yet: a write that failed (on
    // a full disk, say) stays pending for the run and is tried again here. False when the store
    // could not be written.
    static bool Flush(Scope scope = Scope::User);
    // Gives up what could not be written, as a program that ends without it does.
    static void ForgetUnwritten(Scope scope = Scope::User);
    // The system's error number why the store's file, which is there, could not be read the last
    // time it was tried; 0 once it was read.
    static int ReadError(Scope scope = Scope::User);
    // The error number why the file could not be read when the run first used it, or 0. Such a
    // run works on the defaults and never writes the file, so as not to replace what it holds.
    static int NotReadAtStart(Scope scope = Scope::User);

    // The file that holds the store of the scope.
    static QString FileName(Scope scope);

private:
    // The stored key of a value, reusing the spelling of an existing section or value.
    QString Key(QStringView section, QStringView name) const;
    QString Group(QStringView section) const;

    SettingsFile* m_file;
    bool m_changed = false; // written when the store goes, as a store of Qt's is
};
