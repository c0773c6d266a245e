#include "shell/ProgramSettings.h"

#include "platform/Settings.h"
#include "platform/SystemOwner.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Options.h"
#include "shell/Session.h"
#include "support/MessageScript.h"

#include <gtest/gtest.h>

// What Save writes, Load reads back, under the user's section; odd stored values follow the
// rules of their keys.
TEST(ProgramSettings, SavedValuesComeBackAndOddOnesFollowTheirRules)
{
    Session::Current().SetUserName(QStringLiteral("Probe Nutzer"));
    ProgramSettings saved;
    saved.confirmSave = true;
    saved.tipsAtStart = false;
    saved.leadingZeros = true;
    saved.lookup.markBack = 0x123456;
    saved.lookup.viewMode = 0x11;
    saved.printFontFace = QStringLiteral("Times New Roman");
    saved.printFontCharset = 0;
    ASSERT_TRUE(saved.Save());

    ProgramSettings loaded;
    loaded.Load();
    EXPECT_TRUE(loaded.confirmSave);
    EXPECT_FALSE(loaded.tipsAtStart);
    EXPECT_TRUE(loaded.leadingZeros);
    EXPECT_TRUE(loaded.duplicateCheck);
    EXPECT_EQ(loaded.lookup.markBack, 0x123456);
    EXPECT_EQ(loaded.lookup.viewMode, 0x11);
    EXPECT_EQ(loaded.printFontFace, u"Times New Roman");
    EXPECT_EQ(loaded.printFontCharset, 0);

    Settings store;
    store.SetValue(u"Probe Nutzer", u"FilterMaske", 5);
    store.SetValue(u"TelefonAuskunft", u"Color.ListText", -1);
    store.SetValue(u"Probe Nutzer", u"TelefonAnschluss", 0);
    store.SetValue(u"Probe Nutzer", u"TelefonManager", 1);
    ProgramSettings odd;
    odd.lookup.listText = 42;
    odd.Load();
    EXPECT_EQ(odd.filterMask, 1);
    EXPECT_EQ(odd.lookup.listText, 42);
    EXPECT_FALSE(odd.telephoneManager);

    // Without an own name of the user's the account's full name stands in for it.
    store.SetValue(u"Standort", u"Location.Name", QString());
    odd.Load();
    EXPECT_EQ(odd.location.name, systemowner::FullName());
    store.SetValue(u"Standort", u"Location.Name", QStringLiteral("Kontor Meier"));
    odd.Load();
    EXPECT_EQ(odd.location.name, u"Kontor Meier");
    Session::Current().SetUserName(QStringLiteral("@"));
}

// A new installation starts with the access optimisation off, so that users of a network drive
// may change data; a user who switched it on keeps it, and its refusal says where it goes off.
TEST(ProgramSettings, AccessOptimisationIsOffUntilSwitchedOnAndItsRefusalSaysWhere)
{
    Session::Current().SetUserName(QStringLiteral("Neue Nutzerin"));
    ProgramSettings fresh;
    fresh.optimise = true;
    fresh.Load();
    EXPECT_FALSE(fresh.optimise);
    Settings().SetValue(u"Neue Nutzerin", u"OptimierungAktiv", 1);
    fresh.Load();
    EXPECT_TRUE(fresh.optimise);

    MessageScript messages;
    messages.ExpectContaining(text::NoEditingOnNetworkWithOptimisation.Str());
    ShowNetworkRefusal();
    ASSERT_TRUE(messages.Done());
    const QString said = messages.Shown().back().text;
    EXPECT_TRUE(said.contains(u"Extras\u00A0>\u00A0Einstellungen...") &&
                said.contains(u"Bearbeiten") &&
                said.contains(text::OptimiseAccess.Str().remove(u'&')))
        << said.toStdString();
    // The refusal reads the box as it stands: the restart that the message names is not needed,
    // and what follows it says so.
    EXPECT_TRUE(said.contains(u"ein Neustart ist daf\u00fcr nicht n\u00f6tig"))
        << said.toStdString();
    // The advice where to switch it off follows in the same paragraph.
    EXPECT_EQ(said, text::NoEditingOnNetworkWithOptimisation.Str() + u' ' +
                        text::OptimisationSwitchedOffWhere.Str());
    Session::Current().SetUserName(QStringLiteral("@"));
}
