#include "platform/Settings.h"

#include "platform/ProgramFolder.h"

namespace {

const QString kOrganisation = QStringLiteral("Norvex Software GmbH");
const QString kApplication = QStringLiteral("Tolvarin");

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
    name.replace(QStringLiteral("%25"), QStringLiteral("%"));
    return name;
}

QString FindCaseBlind(const QStringList& present, const QString& wanted)
{
    for (const QString& name : present) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return wanted;
}

} // namespace

Settings::Settings(Scope scope)
{
    if (ProgramFolder::IsMoved()) {
        m_store = std::make_unique<QSettings>(FileName(scope), QSettings::IniFormat);
    } else {
        m_store = std::make_unique<QSettings>(QSettings::IniFormat,
                                              scope == Scope::User ? QSettings::UserScope
                                                                   : QSettings::SystemScope,
                                              kOrganisation, kApplication);
    }
}

Settings::~Settings() = default;

QString Settings::FileName(Scope scope)
{
    if (ProgramFolder::IsMoved()) {
        return ProgramFolder::Home() + (scope == Scope::User
                                            ? QStringLiteral("/settings/user.ini")
                                            : QStringLiteral("/settings/installation.ini"));
    }
    return QSettings(QSettings::IniFormat,
                     scope == Scope::User ? QSettings::UserScope : QSettings::SystemScope,
                     kOrganisation, kApplication)
        .fileName();
}

QString Settings::Group(QStringView section) const
{
    QString path;
    const auto levels = section.split(u'\\', Qt::SkipEmptyParts);
    for (const QStringView level : levels) {
        m_store->beginGroup(path);
        const QString found = FindCaseBlind(m_store->childGroups(), Escape(level));
        m_store->endGroup();
        path = path.isEmpty() ? found : path + u'/' + found;
    }
    return path;
}

QString Settings::Key(QStringView section, QStringView name) const
{
    const QString group = Group(section);
    m_store->beginGroup(group);
    const QString found = FindCaseBlind(m_store->childKeys(), Escape(name));
    m_store->endGroup();
    return group.isEmpty() ? found : group + u'/' + found;
}

QVariant Settings::Value(QStringView section, QStringView name, const QVariant& fallback) const
{
    return m_store->value(Key(section, name), fallback);
}

QString Settings::String(QStringView section, QStringView name, const QString& fallback) const
{
    return Value(section, name, fallback).toString();
}

int Settings::Int(QStringView section, QStringView name, int fallback) const
{
    bool ok = false;
    const int value = Value(section, name, fallback).toInt(&ok);
    return ok ? value : fallback;
}

bool Settings::Contains(QStringView section, QStringView name) const
{
    return m_store->contains(Key(section, name));
}

void Settings::SetValue(QStringView section, QStringView name, const QVariant& value)
{
    m_store->setValue(Key(section, name), value);
}

void Settings::Remove(QStringView section, QStringView name)
{
    m_store->remove(Key(section, name));
}

void Settings::RemoveSection(QStringView section)
{
    const QString group = Group(section);
    if (!group.isEmpty())
        m_store->remove(group);
}

QStringList Settings::Names(QStringView section) const
{
    m_store->beginGroup(Group(section));
    QStringList names = m_store->childKeys();
    m_store->endGroup();
    for (QString& name : names)
        name = Unescape(name);
    return names;
}

bool Settings::Sync()
{
    m_store->sync();
    return m_store->status() == QSettings::NoError;
}

bool Settings::Flush(Scope scope)
{
    // A store of its own: the status of another one keeps an earlier failure.
    Settings store(scope);
    return store.Sync();
}
