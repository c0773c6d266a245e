// The address window's home page command opens the page of the record as stored: an edited
// record is saved or dropped first, as the user answers, and cancelling opens nothing.
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/fields/FieldRoles.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "shell/ProgramSettings.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/secondary/NebenadresseDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "support/app/AppFixture.h"

#include <QDesktopServices>
#include <QLineEdit>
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

TEST_F(Homepage, TheSecondaryAddressPickedStaysPickedWhenTheRecordIsSavedOrDroppedFirst)
{
    // The command reads the secondary address picked in the bar after the question; showing
    // the record again must not lose that pick. (The sample's secondary addresses have no
    // "Internet" field, so the form's page opens, and their telephone shows what was read.)
    const QString path = WriteSample(2);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    const auto& fields = bar->Fields();
    const auto phone = std::find_if(fields.begin(), fields.end(), [](const auto& field) {
        return field.column.role == role::Phone && field.index >= 0;
    });
    ASSERT_NE(phone, fields.end());
    for (const QString& number : {u"0211 1111"_s, u"0211 2222"_s}) {
        NebenadresseDialog dialog(bar->Table(), fields, bar->ColumnCount(), path,
                                  Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(), nullptr);
        auto* edit = qobject_cast<QLineEdit*>(dialog.Control(phone->column.field));
        ASSERT_TRUE(edit);
        edit->setText(number);
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    bar->Refresh();
    const int row = bar->List().GetItemCount() - 2;
    ASSERT_GE(row, 0);

    ProgramSettings::Current().confirmSave = true;
    PageCatcher browser;
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        bar->List().SelectRow(row);
        Type(u"INTERNET"_s, u"schulz.de"_s);
        Messages().Expect(text::SaveChanges, answer);
        browser.opened.clear();
        ASSERT_TRUE(Trigger(command::Internet));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(browser.opened.size(), 1) << int(answer);
        EXPECT_EQ(bar->List().SelectedRows(), std::vector<int>{row}) << int(answer);
        EXPECT_EQ(bar->SelectedRoleText(role::Phone), u"0211 1111"_s) << int(answer);
    }
    // Another record shows its own secondary addresses, none of them picked.
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_TRUE(bar->List().SelectedRows().empty());
}

#include "HomepageTest.moc"
