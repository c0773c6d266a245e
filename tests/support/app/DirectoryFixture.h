// The running program with the test directory tables in a folder of their own, named in the
// settings as the directory data; the settings' switch is put back afterwards.
#pragma once

#include "platform/Settings.h"
#include "resources/texts/Directory.h"
#include "support/AuskunftTestdaten.h"
#include "support/app/AppFixture.h"

#include <QTemporaryDir>

class DirectoryFixture : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(testdaten::WriteDirectoryTables(m_data.path()));
        Settings settings;
        settings.SetValue(u"AuskunftDatei", u"CDAblauf", 1);
        settings.SetValue(u"AuskunftDatei", u"CDLaufwerk", m_data.path());
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        Settings().SetValue(u"AuskunftDatei", u"CDAblauf", 0);
    }

    // Starts with the file, answering the question that builds the directory indexes on the way.
    bool StartIndexed(const QString& path)
    {
        Messages()
            .Expect(text::DirectoryIndexQuestion, Answer::Ok)
            .Expect(text::DirectoryIndexed, Answer::Ok);
        return Start({path});
    }

    QTemporaryDir m_data;
};
