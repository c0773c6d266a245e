// The platform's readers of outside files meet damaged ones: the settings file, the fax file and
// the address book, each from a small valid one, mutated. Each gives its values or refuses,
// never a crash, a hang or a huge allocation.
#include "platform/FaxDatei.h"
#include "platform/Settings.h"
#include "platform/VCardFile.h"
#include "support/Mutationen.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString& path)
{
    // A file that cannot be opened reads as empty, the same as an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(MutatedFiles, SettingsFileGivesValuesOrFallbacks)
{
    const QString path = Settings::FileName(Settings::Scope::User);
    // The damaged versions go to the user's own settings file, since Settings is given no path;
    // its contents are kept here and put back at the end.
    const QByteArray before = Bytes(path);
    {
        Settings settings;
        settings.SetValue(u"Net", u"FileDir", QStringLiteral("/daten/Kunden"));
        settings.SetValue(u"Hans", u"/home/a/Kunden.tvn:Karte", 2);
        settings.SetValue(u"Hans\\Fenster", u"Liste", QStringList{u"a"_qs, u"b, c"_qs});
        settings.SetValue(u"Drucken", u"Rand", 12.5);
        // The length is given because the first byte is zero: without it the array would end there
        // and be empty.
        settings.SetValue(u"Drucken", u"Bytes", QByteArray("\x00\x1b\xff", 3));
        ASSERT_TRUE(settings.Sync());
    }
    const QByteArray valid = Bytes(path);
    // No value is compared: names that survive the damage are read back, and the calls need only
    // return.
    const int run = mutationen::PruefeDatei(valid, path, [](const QString&) {
        Settings settings;
        for (const QStringView section : {u"Net", u"Hans", u"Hans\\Fenster", u"Drucken"})
            for (const QString& name : settings.Names(section))
                settings.Value(section, name);
        // Fixed names in other letter case are asked for even when the damage has removed them,
        // one of them as a number.
        settings.String(u"net", u"filedir");
        settings.Int(u"hans", u"/home/a/Kunden.tvn:Karte");
    });
    // Guards against a pass with hardly any mutations tried: 300 is still too few.
    EXPECT_GT(run, 300);
    QFile restore(path);
    ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
    restore.write(before);
}

TEST(MutatedFiles, FaxFileGivesPagesOrNone)
{
    QTemporaryDir folder;
    QImage page(FaxDatei::kWidth, 24, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The temporary painter ends with this statement, so the page is finished before it is
    // written. The bar fills rows 4 to 15 of 24, leaving white rows above and below.
    QPainter(&page).fillRect(10, 4, 300, 12, Qt::black);
    const QString path = folder.filePath(QStringLiteral("f.tif"));
    ASSERT_TRUE(FaxDatei::Write({page, page}, true, path));
    const int run = mutationen::PruefeDatei(Bytes(path), path, [](const QString& file) {
        FaxDatei::ReadPages(file);
        FaxDatei::ReadImages(file);
    });
    EXPECT_GT(run, 300);
}

TEST(MutatedFiles, AddressBookGivesContactsOrDamaged)
{
    std::vector<vcard::Contact> contacts(2);
    contacts[0].values[vcard::DisplayName] = QStringLiteral("Eva Müller");
    contacts[0].values[vcard::Surname] = QStringLiteral("Müller");
    // Semicolon and comma separate parts in a vCard, so these values make the valid file contain
    // escapes to damage.
    contacts[0].values[vcard::HomeStreet] = QStringLiteral("Hauptstraße 1; Hinterhaus");
    contacts[0].others << QStringLiteral("X-ANDERES:bleibt");
    contacts[1].values[vcard::Company] = QStringLiteral("Schulz, Meier & Co");
    contacts[1].values[vcard::EMail] = QStringLiteral("info@example.org");
    const int run = mutationen::Pruefe(vcard::Serialize(contacts), [](const QByteArray& bytes) {
        std::vector<vcard::Contact> read;
        // Whatever the parser accepts must also be writable again; after a refusal the contacts
        // are not used.
        if (vcard::Parse(bytes, read))
            vcard::Serialize(read);
    });
    EXPECT_GT(run, 300);
}
