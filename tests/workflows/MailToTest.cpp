// The address window's "E-Mail" command opens a new mail to the record shown.
#include "addresswindow/FensterDoc.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "support/app/AppFixture.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Takes the links that would go to the desktop.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    LinkCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open"); }
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

} // namespace

using MailTo = AppFixture;

TEST_F(MailTo, TheRecordsAddressGoesIntoTheLinkEncoded)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    LinkCatcher catcher;
    const QString address = Shown(QStringLiteral("EMAIL")).trimmed();
    ASSERT_TRUE(address.contains(u'@'));
    ASSERT_TRUE(Trigger(command::EMail));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toString(), QStringLiteral("mailto:") + address);

    // A record's text cannot add recipients or attachments to the link.
    Type(QStringLiteral("EMAIL"), QStringLiteral("a@example.de?bcc=b@example.org"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ASSERT_TRUE(Trigger(command::EMail));
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[1].query(), QString());
    EXPECT_EQ(catcher.opened[1].path(), u"a@example.de?bcc=b@example.org");
}

#include "MailToTest.moc"
