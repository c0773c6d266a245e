// The address window's "E-Mail" command opens a new mail to the record shown.
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "support/app/AppFixture.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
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

// A line of text as the desktop's key scheme makes it: Ctrl+E goes to the line's end and Ctrl+U
// deletes to its start. The offscreen platform's scheme gives these keys to nobody.
class DesktopLineKeys : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::ControlModifier ||
            (key->key() != Qt::Key_E && key->key() != Qt::Key_U))
            return false;
        event->accept();
        return true;
    }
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

TEST_F(MailTo, WhileARecordIsEditedItIsSavedFirstAndItsNewAddressUsed)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    LinkCatcher catcher;
    Type(QStringLiteral("EMAIL"), QStringLiteral("neu@example.de"));
    ASSERT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    ASSERT_TRUE(Trigger(command::EMail));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].toString(), QStringLiteral("mailto:neu@example.de"));
    EXPECT_NE(Doc().EditState(), FensterDoc::State::Edit);

    // In criteria entry the form holds no address: an empty mail.
    ASSERT_TRUE(Doc().BeginCriteriaEntry());
    ASSERT_TRUE(Trigger(command::EMail));
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[1].toString(), QStringLiteral("mailto:"));
}

TEST_F(MailTo, CtrlEWritesTheMailFromAFieldThatTakesTheKeyForItsLine)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    LinkCatcher catcher;
    FensterView& view = Doc().View();
    QLineEdit* line = nullptr;
    for (const FensterView::Field& field : view.Fields()) {
        if (field.edit->FieldName() == u"FIRMA") {
            view.ShowCard(field.edit->Card());
            QWidget* control = view.ShownControl(field.edit->Index());
            line = qobject_cast<QLineEdit*>(control);
            if (!line && control)
                line = control->findChild<QLineEdit*>();
        }
    }
    ASSERT_NE(line, nullptr);
    DesktopLineKeys desktop;
    line->installEventFilter(&desktop);
    line->setFocus();
    line->setCursorPosition(0);
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(catcher.opened.size(), 1);
    // A key no command of the window has stays the line's own.
    const QString before = line->text();
    Press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(line->text(), before);
    EXPECT_EQ(catcher.opened.size(), 1);
}

#include "MailToTest.moc"
