// The address window's home page command opens the page of the record as stored: an edited
// record is saved or dropped first, as the user answers, and cancelling opens nothing.
#include "addresswindow/FensterDoc.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "shell/ProgramSettings.h"
#include "support/app/AppFixture.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Takes the pages that the program hands to the desktop's browser.
class PageCatcher : public QObject
{
    Q_OBJECT

public:
    PageCatcher() { QDesktopServices::setUrlHandler(u"http"_s, this, "Open"); }
    ~PageCatcher() override { QDesktopServices::unsetUrlHandler(u"http"_s); }
    QStringList opened;

public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

} // namespace

using Homepage = AppFixture;

TEST_F(Homepage, AnEditedRecordIsSavedOrDroppedFirst)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    Type(u"INTERNET"_s, u"meyer.de"_s);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ProgramSettings::Current().confirmSave = true;
    PageCatcher browser;
    const struct
    {
        Answer answer;
        QStringList opened;
        QString shown;
    } cases[] = {
        {Answer::Cancel, {}, u"schulz.de"_s},
        {Answer::No, {u"http://www.meyer.de"_s}, u"meyer.de"_s},
        {Answer::Yes, {u"http://www.schulz.de"_s}, u"schulz.de"_s},
    };
    for (const auto& c : cases) {
        if (Doc().EditState() == FensterDoc::State::Edit) {
            ASSERT_TRUE(Trigger(command::RevertRecord));
        }
        Type(u"INTERNET"_s, u"schulz.de"_s);
        Messages().Expect(text::SaveChanges, c.answer);
        browser.opened.clear();
        ASSERT_TRUE(Trigger(command::Internet));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(browser.opened, c.opened) << int(c.answer);
        EXPECT_EQ(Shown(u"INTERNET"_s).trimmed(), c.shown) << int(c.answer);
        EXPECT_EQ(Doc().EditState() == FensterDoc::State::Edit, c.answer == Answer::Cancel);
    }
}

#include "HomepageTest.moc"
