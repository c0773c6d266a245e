/*
 * Checks how one set of exchange settings becomes a string and back, and how named sets are kept
 * in numbered slots of a settings section. The string tests need no store. The profile tests
 * create a TestHome first, before any settings are written or read.
 */
#include "exchange/Austauscheinstellung.h"

#include "platform/Settings.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

TEST(Austauscheinstellung, ItemsWithSeparatorsSurviveTheString)
{
    Austauscheinstellung s;
    s.name = u"Kunden@Büro"_qs;
    s.path = u"/daten/a=b@c.txt"_qs;
    s.formatPosition = 7;
    s.text = {1, 0, 2, true};
    // Both halves are escaped before the bare '=' joins them, so the item splits at that '='
    // alone; unescaping comes after the split.
    s.fields = {Austauscheinstellung::Escaped(u"NAME"_qs) + u'=' +
                Austauscheinstellung::Escaped(u"Na@me"_qs)};
    const QString stored = s.ToString();
    // The blank between two '@' is the empty table name, which must load back as empty.
    EXPECT_TRUE(stored.startsWith(u"Kunden\\@Büro@/daten/a\\=b\\@c.txt@ @7@1@1@0@2@"_qs));
    const auto back = Austauscheinstellung::FromString(stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, s.name);
    EXPECT_EQ(back->path, s.path);
    EXPECT_EQ(back->table, QString());
    EXPECT_EQ(back->text.fieldSeparator, 1);
    ASSERT_EQ(back->fields.size(), 1);
    const QStringList pair = Austauscheinstellung::Split(back->fields[0], u'=');
    EXPECT_EQ(Austauscheinstellung::Unescaped(pair.value(1)), u"Na@me"_qs);
    EXPECT_FALSE(Austauscheinstellung::FromString(u"a@b@c"_qs));

    // Every list position loads back as saved, the ODBC sources' 26 of the import included.
    for (const int position : {0, 25, 26, 30}) {
        s.formatPosition = position;
        EXPECT_EQ(Austauscheinstellung::FromString(s.ToString())->formatPosition, position);
    }
    // A negative position loads as 0, the first list entry.
    s.formatPosition = -4;
    EXPECT_EQ(Austauscheinstellung::FromString(s.ToString())->formatPosition, 0);
}

// Eleven saves leave ten names, newest first, so P1 drops out. P5 then sits at index 6 and keeps
// it when saved again, while LastName follows the save. Find distinguishes case.
TEST(Austauschprofile, ANewNameMovesAllTenDownAndAnOldOneStaysInPlace)
{
    TestHome home;
    Austauschprofile profiles(u"Export\\Kunden.tvn"_qs);
    for (int i = 1; i <= 11; ++i) {
        Austauscheinstellung s;
        s.name = QStringLiteral("P%1").arg(i);
        ASSERT_TRUE(profiles.Save(s));
    }
    EXPECT_EQ(profiles.Names(), (QStringList{u"P11"_qs, u"P10"_qs, u"P9"_qs, u"P8"_qs, u"P7"_qs,
                                             u"P6"_qs, u"P5"_qs, u"P4"_qs, u"P3"_qs, u"P2"_qs}));
    Austauscheinstellung again;
    again.name = u"P5"_qs;
    again.formatPosition = 3;
    ASSERT_TRUE(profiles.Save(again));
    EXPECT_EQ(profiles.Names().at(6), u"P5"_qs);
    EXPECT_EQ(profiles.Find(u"P5"_qs)->formatPosition, 3);
    EXPECT_EQ(profiles.LastName(), u"P5"_qs);
    EXPECT_FALSE(profiles.Find(u"p5"_qs));
}

// The first slot with the name decides: the sound string in Format_2 is not used instead.
TEST(Austauschprofile, AShortStringUnderANameIsDamagedAndHidesLaterSlots)
{
    TestHome home;
    const QString section = u"Import\\Kunden.tvn"_qs;
    Austauscheinstellung good;
    good.name = u"Alt"_qs;
    {
        Settings store;
        store.SetValue(section, u"Format_1", u"Alt@x"_qs);
        store.SetValue(section, u"Format_2", good.ToString());
        ASSERT_TRUE(store.Sync());
    }
    const Austauschprofile profiles(section);
    EXPECT_TRUE(profiles.Damaged(u"Alt"_qs));
    EXPECT_FALSE(profiles.Find(u"Alt"_qs));
    EXPECT_FALSE(profiles.Damaged(u"Neu"_qs));
    EXPECT_FALSE(profiles.Damaged(QString()));
}
