/*
 * Checks the file helpers by comparing their results with exact literals. The path, shortcut and
 * disk space cases pass all input as arguments. The clipboard case works through shared state: it
 * fills the application's clipboard, which needs a running QGuiApplication, and installs a refusal
 * hook for one call.
 */
#include "foundation/FileHelpers.h"

#include "foundation/Messages.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(FileHelpers, ChangesOnlyTheLastExtension)
{
    EXPECT_EQ(MakePath(QStringLiteral("/daten/kunden.tvn"), QStringLiteral("DBT")),
              u"/daten/kunden.dbt");
    EXPECT_EQ(MakePath(QStringLiteral("C:\\Daten\\kunden.tvn"), QStringLiteral("DBT")),
              u"C:\\Daten\\kunden.dbt");
    EXPECT_EQ(MakePath(QStringLiteral("/daten/brief.alt.doc"), QStringLiteral("txt")),
              u"/daten/brief.alt.txt");
    EXPECT_EQ(MakePath(QStringLiteral("/daten/kunden.tvn"), QString()), u"/daten/kunden");
    // A colon makes the extension unusable, so the path keeps its old one instead of losing it as
    // with the empty extension above.
    EXPECT_EQ(MakePath(QStringLiteral("/daten/kunden.tvn"), QStringLiteral("a:b")),
              u"/daten/kunden.tvn");
    EXPECT_EQ(MakePath(QStringLiteral("/a.b/name"), QStringLiteral("x")), u"/a.b/name.x");
}

TEST(FileHelpers, ExtensionOfTheFileNameOnly)
{
    EXPECT_EQ(GetFileExtension(QStringLiteral("/a.b/name")), u"");
    EXPECT_EQ(GetFileExtension(QStringLiteral("C:\\a.b\\name")), u"");
    EXPECT_EQ(GetFileExtension(QStringLiteral("x/kunden.TVN")), u"TVN");
}

TEST(FileHelpers, InternetShortcutCannotBeGivenExtraKeys)
{
    const QString text =
        WriteInternetShortcut(QStringLiteral("https://example.org/\nIconFile=evil\r\n"));
    // Only the line breaks go; the text after them stays inside the URL value and starts no key.
    EXPECT_EQ(text, u"[InternetShortcut]\nURL=https://example.org/IconFile=evil\n"
                    u"WorkingDirectory=\nHotkey=0\nShowCommand=1\nIconFile=\nIconIndex=0\n");
}

TEST(FileHelpers, PastesCopiedRecordsAsText)
{
    const QChar rs(char16_t(30));
    QGuiApplication::clipboard()->setText(QStringLiteral("x") + rs + QStringLiteral("Meier") + rs +
                                          rs + QStringLiteral("Hans"));
    bool joined = false;
    // The x before the first separator is dropped, and the empty field between Meier and Hans adds
    // no extra space.
    EXPECT_EQ(PasteClipboardText(&joined, false), u"Meier Hans ");
    EXPECT_TRUE(joined);
    EXPECT_EQ(PasteClipboardText(&joined, true), u"Meier\r\nHans\r\n");

    QGuiApplication::clipboard()->setText(QStringLiteral("plain"));
    // joined is still true here, so plain text must actively reset it.
    EXPECT_EQ(PasteClipboardText(&joined, false), u"plain");
    EXPECT_FALSE(joined);

    int refusals = 0;
    SetRefusalHook([&](Refusal) { ++refusals; });
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(PasteClipboardText(&joined, false), u"");
    // The hook refers to the local counter and must go before the test returns.
    SetRefusalHook({});
    EXPECT_EQ(refusals, 1);
}

TEST(FileHelpers, AFullDiskStopsWritingAndAnUnknownOneDoesNot)
{
    EXPECT_FALSE(HasRoomToWrite(0));
    EXPECT_FALSE(HasRoomToWrite(12399));
    // The limit itself is enough.
    EXPECT_TRUE(HasRoomToWrite(12400));
    EXPECT_TRUE(HasRoomToWrite(std::nullopt));
    // Beyond 4 GB nothing wraps: 4 GB and 100 bytes are plenty, not 100 bytes.
    EXPECT_TRUE(HasRoomToWrite((qint64(1) << 32) + 100));
}
