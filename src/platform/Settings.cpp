/*
 * Turns a section and a name into one slash-separated key and reads or changes the value under it
 * in a settings file. An object is bound on construction to the SettingsFile of its scope, and
 * changes go to that file object first. They are written by Sync, or else by the destructor. The
 * static functions work on a scope's file without a Settings object.
 */
#include "platform/Settings.h"

#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"

#include <QSettings>

namespace {

const QString kOrganisation = QStringLiteral("Norvex Software GmbH");
const QString kApplication = QStringLiteral("Tolvarin");

// A slash separates the levels of a key, so one inside a name is encoded: "a/b" becomes "a%2Fb".
// The percent sign is encoded too, so that a name holding "%2F" literally becomes "%252F" and
// comes back unchanged.
QString Escape(QStringView name)
{
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'%')
            escaped += QStringLiteral("%25");
        else if (c == u'/')
            escaped += QStringLiteral("%2F");
        else if (c == u'\\')
            escaped += QStringLiteral("%5C");
        else
            escaped += c;
    }
    return escaped;
}

QString Unescape(QString name)
{
    name.replace(QStringLiteral("%2F"), QStringLiteral("/"));
    name.replace(QStringLiteral("%5C"), QStringLiteral("\\"));
    // Must come last: "%252F" has to end as "%2F", and decoding the percent sign first would turn
    // it into a slash.
    name.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return name;
}

} // namespace

Settings::Settings(Scope scope)
    : m_file(&SettingsFile::Of(FileName(scope)))
{}

Settings::~Settings()
{
    // The result of this write is dropped; a caller that must know it calls Sync first.
    if (m_changed)
        m_file->Write();
}

QString Settings::FileName(Scope scope)
{
    if (ProgramFolder::IsMoved()) {
        return ProgramFolder::Home() + (scope == Scope::User
                                            ? QStringLiteral("/settings/user.ini")
                                            : QStringLiteral("/settings/installation.ini"));
    }
    // This QSettings only tells the platform's path; no value passes through it.
    return QSettings(QSettings::IniFormat,
                     scope == Scope::User ? QSettings::UserScope : QSettings::SystemScope,
                     kOrganisation, kApplication)
        .fileName();
}

QString Settings::Group(QStringView section) const
{
    QString path;
    // Empty levels are dropped, so a leading or doubled backslash changes nothing.
    const auto levels = section.split(u'\\', Qt::SkipEmptyParts);
    for (const QStringView level : levels) {
        // Each level is looked up below the spelling found for the levels before it, hence
        // outermost first.
        const QString found = m_file->Spelling(path, Escape(level), true);
        path = path.isEmpty() ? found : path + u'/' + found;
    }
    return path;
}

QString Settings::Key(QStringView section, QStringView name) const
{
    const QString group = Group(section);
    const QString found = m_file->Spelling(group, Escape(name), false);
    return group.isEmpty() ? found : group + u'/' + found;
}

QVariant Settings::Value(QStringView section, QStringView name, const QVariant& fallback) const
{
    return m_file->Value(Key(section, name), fallback);
}

QString Settings::String(QStringView section, QStringView name, const QString& fallback) const
{
    return Value(section, name, fallback).toString();
}

int Settings::Int(QStringView section, QStringView name, int fallback) const
{
    bool ok = false;
    const int value = Value(section, name, fallback).toInt(&ok);
    // A stored value that is no number, such as "abc", counts as missing.
    return ok ? value : fallback;
}

bool Settings::Contains(QStringView section, QStringView name) const
{
    return m_file->Contains(Key(section, name));
}

void Settings::SetValue(QStringView section, QStringView name, const QVariant& value)
{
    m_file->Set(Key(section, name), value);
    m_changed = true;
}

void Settings::Remove(QStringView section, QStringView name)
{
    m_file->Remove(Key(section, name));
    m_changed = true;
}

void Settings::RemoveSection(QStringView section)
{
    const QString group = Group(section);
    // A section without levels, empty or only backslashes, removes nothing and causes no write.
    if (group.isEmpty())
        return;
    m_file->Remove(group);
    m_changed = true;
}

QStringList Settings::Names(QStringView section) const
{
    QStringList names = m_file->Children(Group(section), false);
    // Callers get names they can pass back to Value; left encoded, "a%2Fb" would be escaped again
    // to "a%252Fb".
    for (QString& name : names)
        name = Unescape(name);
    return names;
}

bool Settings::Sync()
{
    // Cleared whatever the write returns, so the destructor writes again only after a further
    // change.
    m_changed = false;
    return m_file->Write();
}

bool Settings::Flush(Scope scope)
{
    // Leaves the change marks of living Settings objects set, so their destructors still write.
    return SettingsFile::Of(FileName(scope)).Write();
}

void Settings::ForgetUnwritten(Scope scope)
{
    SettingsFile::Of(FileName(scope)).ForgetUnwritten();
}

int Settings::ReadError(Scope scope)
{
    return SettingsFile::Of(FileName(scope)).ReadError();
}

int Settings::NotReadAtStart(Scope scope)
{
    return SettingsFile::Of(FileName(scope)).NotReadAtStart();
}
