// The mail merge in the running program: a template written to the sample's records, browsed,
// printed into one PDF, saved combined, and sent as serial e-mail to a real SMTP server.
#include "SampleLetter.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/range/DatenbereichGruppe.h"
#include "addressfile/range/RecordRange.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "communication/EMailUebertragungDialog.h"
#include "communication/fax/FaxnummernDialog.h"
#include "dbase/Table.h"
#include "foundation/CommandAction.h"
#include "foundation/DialogPlacement.h"
#include "foundation/LApplication.h"
#include "foundation/Numbers.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/progress/LProgressDialog.h"
#include "foundation/progress/LongRun.h"
#include "lookup/AuskunftFenster.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Merge.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Communication.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Merge.h"
#include "resources/texts/WordProcessor.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/commands/CommandRouter.h"
#include "support/AccessKeys.h"
#include "support/DesktopThemes.h"
#include "support/DiskRoom.h"
#include "support/FileChoice.h"
#include "support/MailLauncher.h"
#include "support/ModalDriver.h"
#include "support/Printed.h"
#include "support/ProgressWindows.h"
#include "support/SmtpServer.h"
#include "support/app/AppFixture.h"
#include "wordprocessing/dialogs/SeiteEinrichtenDialog.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/merge/BriefeZusammenfassen.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"
#include "wordprocessing/merge/MehrfachbriefDruck.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"
#include "wordprocessing/merge/MehrfachbriefZoomBox.h"
#include "wordprocessing/merge/SerienEMail.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSslConfiguration>
#include <QSslError>
#include <QStyle>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

class Merge : public AppFixture
{
protected:
    // Changes the current record: each field named gets its text, then the record is saved.
    void StoreRecord(const std::vector<std::pair<QString, QString>>& fields)
    {
        ASSERT_TRUE(Trigger(command::ChangeRecord));
        for (const auto& [field, text] : fields)
            Type(field, text);
        ASSERT_TRUE(Trigger(command::SaveRecord));
    }

    // Opens the mail merge over all records with the sample's template.
    MehrfachbriefFenster* OpenMerge(const Command& command)
    {
        m_adressen = &Doc();
        briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
        WhenShown<MehrfachbriefDialog>([](MehrfachbriefDialog& dialog) {
            dialog.SetChoice(Datenbereich::Alle);
            dialog.accept();
        });
        if (!Trigger(command))
            return nullptr;
        MehrfachbriefDoc* merge = MehrfachbriefDoc::OpenFor(*m_adressen);
        return merge ? &merge->View() : nullptr;
    }

    // Serial e-mail goes to the server, from one sender.
    static void SendSerialMailTo(const SmtpServer& server)
    {
        Settings settings;
        settings.SetValue(u"SerienEMail", u"EMail", QStringLiteral("buero@example.org"));
        settings.SetValue(u"SerienEMail", u"Server SMTP", server.Address());
        settings.Sync();
    }

    // A serial e-mail to the server over a new sample of that many records; null where it did not
    // open.
    MehrfachbriefFenster* StartSerialEMail(const SmtpServer& server, int records)
    {
        SendSerialMailTo(server);
        return Start({WriteSample(records)}) ? OpenMerge(command::SerialEMail) : nullptr;
    }

    // The file "Anfahrt zum Büro.txt", attached to the serial e-mail.
    void AttachFile(MehrfachbriefFenster& window)
    {
        const QString attachment = Folder() + QStringLiteral("/Anfahrt zum Büro.txt");
        QFile file(attachment);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Bitte klingeln.\n");
        file.close();
        window.AddAttachment(attachment);
    }

    // The address window of the mail merge, which is no longer the active one.
    FensterDoc& Adressen() { return *m_adressen; }
    void CloseMerge() { MehrfachbriefDoc::OpenFor(*m_adressen)->CloseFile(false); }

private:
    FensterDoc* m_adressen = nullptr;
};

} // namespace

TEST_F(Merge, PrintingAllLettersCountsTheLettersPrintedSoFar)
{
    ASSERT_TRUE(Start({WriteSample(30)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Merge().Count(), 30);
    // The first pages take longer than the progress window waits between two looks.
    class Slow : public MehrfachbriefDruck
    {
    public:
        using MehrfachbriefDruck::MehrfachbriefDruck;
        void PrintPage(QPainter& painter, PrintInfo& info) override
        {
            if (info.page <= 3)
                QThread::msleep(LongRun::kEventIntervalMs + 10);
            MehrfachbriefDruck::PrintPage(painter, info);
            if (info.page != 3)
                return;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<LProgressDialog*>(widget))
                    for (const QLabel* label : progress->findChildren<QLabel*>())
                        if (label->text().contains(QRegularExpression(QStringLiteral("^[1-3]$"))))
                            counted = label->text();
        }
        QString counted;
    } druck(window->Merge());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Folder() + QStringLiteral("/gezaehlt.pdf"));
    ASSERT_TRUE(druck.PrintTo(printer));
    EXPECT_EQ(druck.Gedruckt(), 30);
    EXPECT_FALSE(druck.counted.isEmpty()) << "the progress window counts no letter";
    CloseMerge();
}

TEST_F(Merge, LettersToEveryRecordArePrintedAndSavedInOrder)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    Mehrfachbrief& merge = window->Merge();
    ASSERT_EQ(merge.Count(), 5);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Folder() + QStringLiteral("/alle.pdf"));
    MehrfachbriefDruck druck(merge);
    ASSERT_TRUE(druck.PrintTo(printer));
    EXPECT_EQ(druck.Gedruckt(), 5);
    const QString pdf = PdfText(printer.outputFileName());
    qsizetype from = 0;
    for (int i = 0; i < merge.Count(); ++i) {
        const QString last = merge.Name(i).section(u',', 0, 0);
        const qsizetype at = pdf.indexOf(last, from);
        EXPECT_GE(at, 0) << last.toStdString();
        from = std::max(from, at);
    }

    // An empty range gives no letter, and nothing to print or combine.
    Mehrfachbrief empty(Adressen(), Mehrfachbrief::Art::Briefe);
    QString fehler;
    ASSERT_TRUE(empty.SetVorlage(merge.Vorlage(), fehler));
    // A template cut short is refused as a letter is: that it failed, which file, and why.
    {
        QFile whole(merge.Vorlage());
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        const QString cut = Folder() + QStringLiteral("/halb.brf");
        QFile half(cut);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        half.write(bytes.left(bytes.size() / 2));
        half.close();
        QString why;
        EXPECT_FALSE(empty.SetVorlage(cut, why));
        EXPECT_TRUE(why.startsWith(text::DocumentNotLoaded.Str())) << why.toStdString();
        EXPECT_TRUE(why.contains(text::LetterTemplateIncomplete.Str())) << why.toStdString();
        EXPECT_TRUE(why.contains(u'\n' + cut + u'\n')) << why.toStdString();
        EXPECT_EQ(empty.Vorlage(), merge.Vorlage());
    }
    empty.SetBereich(RecordRange(Datenbereich::Gefundene, {}));
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_FALSE(BriefeZusammenfassen(empty, Folder() + QStringLiteral("/leer.htm"), 6, fehler));
    EXPECT_FALSE(QFileInfo::exists(Folder() + QStringLiteral("/leer.htm")));

    // Deleting a letter takes that recipient out, whatever the list's order.
    const QString third = merge.Name(2);
    merge.Entfernen({2});
    window->FillList();
    EXPECT_EQ(merge.Count(), 4);
    for (int i = 0; i < merge.Count(); ++i)
        EXPECT_NE(merge.Name(i), third);
    const QString combined = Folder() + QStringLiteral("/alle.htm");
    ASSERT_TRUE(window->SaveAll(combined, static_cast<int>(FileFormat::Html)));
    QFile file(combined);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(html.contains(third.section(u',', 0, 0)));
    EXPECT_EQ(html.count(QStringLiteral("page-break-before")), 3);
    // Refreshing reads the range again: the deleted letter is back.
    window->Refresh();
    EXPECT_EQ(merge.Count(), 5);
    CloseMerge();
}

// Widths are fitted to the first rows; the running number of the last row and a long name far
// down still show whole. The reading counts the letters, and the title their number, with the
// thousands points of every count.
TEST_F(Merge, TheAddressListShowsEveryRowWholeAndCountsAsTheProgramDoes)
{
    ASSERT_TRUE(Start({WriteSample(10000)}));
    ASSERT_TRUE(Trigger(command::LastRecord));
    const QString longName = QStringLiteral("Hohenzollern-Sigmaringen-Ost");
    ASSERT_NO_FATAL_FAILURE(StoreRecord({{QStringLiteral("NACHNAME"), longName}}));
    // More names longer than the widest one, which is wide in its letters, not in their count.
    const QString wideName = QString(22, u'W');
    ASSERT_TRUE(Trigger(command::FirstRecord));
    for (int i = 0; i < 10; ++i) {
        ASSERT_NO_FATAL_FAILURE(
            StoreRecord({{QStringLiteral("NACHNAME"), i == 9 ? wideName : QString(26, u'i')}}));
        ASSERT_TRUE(Trigger(command::NextRecord));
    }
    QString counted;
    int looks = 0; // the passes of events that saw the dialog
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The dialog shows at once; from the reading's first pass of events on, its count
            // stands in it (a reading done before that leaves nothing to count).
            auto* progress = qobject_cast<LProgressDialog*>(widget);
            if (!progress)
                continue;
            ++looks;
            for (const QLabel* label : progress->findChildren<QLabel*>()) {
                if (label->text().contains(QRegularExpression(QStringLiteral("^[1-9][0-9.]*$"))))
                    counted = label->text();
            }
        }
    });
    watch.start(5);
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    watch.stop();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(looks < 2 || !counted.isEmpty()) << "the reading shows no count";
    EXPECT_TRUE(window->Title().endsWith(QStringLiteral(" (10.000)")))
        << window->Title().toStdString();
    window->UpdateStatusTexts();
    EXPECT_TRUE(Pane(4).endsWith(QStringLiteral(":10.000"))) << Pane(4).toStdString();
    window->SwitchPage(MehrfachbriefFenster::AdressenSeite);
    LListCtrl& list = window->AddressList();
    ASSERT_EQ(list.GetItemCount(), 10000);
    // The columns name the fields as German spells them: the street as Straße.
    QStringList titles;
    for (int c = 0; c < list.ColumnCount(); ++c)
        titles << list.GetColumnTitle(c);
    EXPECT_TRUE(titles.contains(u"Straße"_qs)) << titles.join(u", ").toStdString();
    // The running number is written as every number of the program, and sorts as a number.
    const QModelIndex last = list.model()->index(9999, 0);
    EXPECT_EQ(last.data().toString(), QStringLiteral("10.000"));
    list.SortByColumn(0, false);
    if (list.SourceRow(0) == 0)
        list.SortByColumn(0, false);
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("10.000"));
    EXPECT_EQ(list.GetItemText(1, 0), QStringLiteral("9999"));
    list.SortByColumn(0, false);
    ASSERT_EQ(list.GetItemText(0, 0), QStringLiteral("1"));
    EXPECT_GT(list.columnWidth(0), list.sizeHintForIndex(last).width());
    QModelIndex named, wide;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        for (int column = 1; column < list.ColumnCount(); ++column) {
            if (list.GetItemText(row, column) == longName)
                named = list.model()->index(row, column);
            if (list.GetItemText(row, column) == wideName)
                wide = list.model()->index(row, column);
        }
    }
    ASSERT_TRUE(named.isValid());
    ASSERT_TRUE(wide.isValid());
    EXPECT_GT(named.row(), 1000);
    EXPECT_GT(list.columnWidth(named.column()), list.sizeHintForIndex(named).width());
    EXPECT_GT(list.columnWidth(wide.column()), list.sizeHintForIndex(wide).width());
    CloseMerge();
}

// The serial e-mail's list fits its columns to the rows it shows: wider names of records whose
// address an earlier record already has take no place among the texts measured.
TEST_F(Merge, TheSerialEMailsListFitsItsColumnsToTheRowsItShows)
{
    ASSERT_TRUE(Start({WriteSample(40000)}));
    ASSERT_TRUE(Trigger(command::LastRecord));
    const QString longName = QStringLiteral("Hohenzollern-Sigmaringen-Ost");
    ASSERT_NO_FATAL_FAILURE(
        StoreRecord({{QStringLiteral("NACHNAME"), longName},
                     {QStringLiteral("EMAIL"), QStringLiteral("lang@example.org")}}));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const QString doppelt = QStringLiteral("doppelt@example.org");
    const QString wideName = QString(29, u'W');
    for (int i = 0; i < 11; ++i) {
        std::vector<std::pair<QString, QString>> fields{{QStringLiteral("EMAIL"), doppelt}};
        if (i > 0)
            fields.insert(fields.begin(), {QStringLiteral("NACHNAME"), wideName});
        ASSERT_NO_FATAL_FAILURE(StoreRecord(fields));
        ASSERT_TRUE(Trigger(command::NextRecord));
    }
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    window->SwitchPage(MehrfachbriefFenster::AdressenSeite);
    LListCtrl& list = window->AddressList();
    QModelIndex named;
    for (int row = 0; row < list.GetItemCount(); ++row)
        for (int column = 1; column < list.ColumnCount(); ++column) {
            ASSERT_NE(list.GetItemText(row, column), wideName) << "its address came earlier";
            if (list.GetItemText(row, column) == longName)
                named = list.model()->index(row, column);
        }
    ASSERT_TRUE(named.isValid());
    EXPECT_GT(named.row(), 100);
    EXPECT_GT(list.columnWidth(named.column()), list.sizeHintForIndex(named).width());
    CloseMerge();
}

// "Alle" gives the same letters when its sort order is walked while the records are read.
TEST_F(Merge, ALargeRangeIsReadInOneGoWithEachAddressOnceInTheRangesOrder)
{
    // Pieces of the file are read side by side.
    ASSERT_TRUE(Start({WriteSample(40000)}));
    // The last record in the sort takes the first one's address, which it then does not get;
    // nor does the second, whose address is the same once trimmed. The third, differing only in
    // case, gets a letter of its own.
    const QString doppelt = QStringLiteral("doppelt@example.org");
    const std::pair<const Command*, QString> changes[] = {
        {&command::LastRecord, doppelt},
        {&command::FirstRecord, doppelt},
        {&command::NextRecord, QStringLiteral("  ") + doppelt},
        {&command::NextRecord, QStringLiteral("Doppelt@example.org")}};
    AdressTabelle& table = *Doc().Table();
    std::uint32_t padded = 0;
    std::set<std::uint32_t> changed;
    for (const auto& [move, adresse] : changes) {
        ASSERT_TRUE(Trigger(*move));
        ASSERT_TRUE(Trigger(command::ChangeRecord));
        Type(QStringLiteral("EMAIL"), adresse);
        ASSERT_TRUE(Trigger(command::SaveRecord));
        changed.insert(table.RecNo());
        if (adresse.startsWith(u' '))
            padded = table.RecNo();
    }
    const std::uint32_t shown = table.RecNo();
    // Deleted records are in no range, the file's last one either.
    std::uint32_t deleted = 40000;
    for (int count = 0; count < 3; --deleted) {
        if (changed.count(deleted))
            continue;
        ++count;
        ASSERT_FALSE(table.Table().Go(deleted));
        ASSERT_FALSE(table.Table().Delete());
    }
    ASSERT_FALSE(table.Table().Flush());
    ASSERT_FALSE(table.Table().Go(padded));
    ASSERT_TRUE(table.Record().Text(*table.FieldIndex(QStringLiteral("EMAIL"))).starts_with(' '))
        << "the blanks are stored";
    RecordRange all;
    ASSERT_FALSE(RecordRange::All(table.Table(), table.SortTag(), all));
    ASSERT_EQ(all.Count(), 39997U);
    for (const auto& [art, walked] : {std::pair{Mehrfachbrief::Art::Briefe, false},
                                      {Mehrfachbrief::Art::Briefe, true},
                                      {Mehrfachbrief::Art::SerienEMail, false},
                                      {Mehrfachbrief::Art::SerienEMail, true}}) {
        const bool serial = art == Mehrfachbrief::Art::SerienEMail;
        Mehrfachbrief merge(Doc(), art);
        // The records read along are those of the letters, each once (the list's widths are
        // those of its rows).
        std::mutex lock;
        std::vector<std::uint32_t> readAlong;
        const Mehrfachbrief::Mitlesen along{
            .gelesen = [&](std::size_t, std::uint32_t recNo, std::string_view) {
                const std::lock_guard<std::mutex> hold(lock);
                readAlong.push_back(recNo);
            }};
        if (walked)
            ASSERT_EQ(merge.SetAlle(along), Mehrfachbrief::Lesung::Gelesen);
        else
            ASSERT_TRUE(merge.SetBereich(all, along));
        EXPECT_EQ(table.RecNo(), shown) << "the address window stays on its record";
        // What reading the records one by one in the range's order gives.
        std::vector<std::pair<std::uint32_t, QString>> expected;
        QSet<QString> taken;
        for (const std::uint32_t recNo : all) {
            QString adresse;
            ASSERT_FALSE(table.Table().Go(recNo));
            for (const QString& feld : merge.EMailFelder()) {
                const QString text =
                    cp1252::Decode(table.Record().Text(*table.FieldIndex(feld))).trimmed();
                if (adresse.isEmpty() && text.contains(u'@'))
                    adresse = text;
            }
            if (serial && (adresse.isEmpty() || taken.contains(adresse)))
                continue;
            taken.insert(adresse);
            expected.emplace_back(recNo, serial ? adresse : QString());
        }
        ASSERT_FALSE(table.Table().Go(shown));
        std::vector<std::pair<std::uint32_t, QString>> listed;
        for (const auto& empfaenger : merge.Liste())
            listed.emplace_back(empfaenger.recNo, empfaenger.adresse);
        const std::string which =
            std::string(serial ? "serial e-mail" : "letters") + (walked ? ", walked" : "");
        EXPECT_EQ(listed, expected) << which;
        std::vector<std::uint32_t> letters;
        for (const auto& letter : listed)
            letters.push_back(letter.first);
        std::sort(letters.begin(), letters.end());
        std::sort(readAlong.begin(), readAlong.end());
        EXPECT_EQ(readAlong, letters) << which;
        if (serial) {
            EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                                    [](const auto& letter) {
                                        return letter.second.compare(
                                                   QStringLiteral("doppelt@example.org"),
                                                   Qt::CaseInsensitive) == 0;
                                    }),
                      2);
        }
        EXPECT_GT(listed.size(), serial ? 100U : 39996U);
        EXPECT_EQ(merge.Liste()[std::size_t(merge.Aktuell())].recNo, shown);
    }
}

TEST_F(Merge, ACancelledReadingLeavesTheLettersAsTheyWere)
{
    ASSERT_TRUE(Start({WriteSample(2000)}));
    AdressTabelle& table = *Doc().Table();
    RecordRange all;
    ASSERT_FALSE(RecordRange::All(table.Table(), table.SortTag(), all));
    const std::vector<std::uint32_t> recNos(all.begin(), all.end());
    // The whole file, read in large pieces (its sort order walked meanwhile, without a range),
    // and a few records, read one by one.
    const RecordRange few(Datenbereich::Alle, {recNos.begin(), recNos.begin() + 200});
    // Cancel in the progress window, answered with Yes.
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (LProgressDialog* window = ShownProgressWindow()) {
            press.stop();
            window->reject();
        }
    });
    const Mehrfachbrief::Mitlesen slowly{
        .gelesen = [](std::size_t, std::uint32_t, std::string_view) { QThread::usleep(2000); }};
    const auto listed = [](const Mehrfachbrief& merge) {
        std::vector<std::uint32_t> letters;
        for (const auto& empfaenger : merge.Liste())
            letters.push_back(empfaenger.recNo);
        return letters;
    };
    for (const auto art : {Mehrfachbrief::Art::Briefe, Mehrfachbrief::Art::SerienEMail}) {
        Mehrfachbrief merge(Doc(), art);
        ASSERT_TRUE(merge.SetBereich(few));
        const std::vector<std::uint32_t> before = listed(merge);
        if (art == Mehrfachbrief::Art::Briefe) {
            ASSERT_EQ(before, std::vector<std::uint32_t>(recNos.begin(), recNos.begin() + 200));
        }
        ASSERT_GT(before.size(), 7U);
        merge.SetAktuell(7);
        for (const RecordRange* range :
             std::initializer_list<const RecordRange*>{&all, &few, nullptr}) {
            Messages().Expect(text::CancelAction, Answer::Yes);
            press.start(5);
            if (range)
                EXPECT_FALSE(merge.SetBereich(*range, slowly));
            else
                EXPECT_EQ(merge.SetAlle(slowly), Mehrfachbrief::Lesung::Abgebrochen);
            press.stop();
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(listed(merge), before)
                << "no part of a range, nor letters picked from the file";
            EXPECT_EQ(merge.Aktuell(), 7);
        }
    }
}

// The reading of a range, record by record, says from the start that none has been found so far:
// its counter stood empty until the first letter was taken.
TEST_F(Merge, TheReadingOfARangeCountsFromTheStart)
{
    ASSERT_TRUE(Start({WriteSample(2000)}));
    // A tenth of the file is read record by record.
    std::vector<std::uint32_t> recNos(200);
    std::iota(recNos.begin(), recNos.end(), 1U);
    const RecordRange few(Datenbereich::Alle, std::move(recNos));
    for (const auto art : {Mehrfachbrief::Art::Briefe, Mehrfachbrief::Art::SerienEMail}) {
        Mehrfachbrief merge(Doc(), art);
        // The first record found is read once the progress window shows.
        std::optional<QStringList> first;
        const Mehrfachbrief::Mitlesen late{
            .beginn = [](std::size_t) { QThread::msleep(150); },
            .gelesen =
                [&first](std::size_t, std::uint32_t, std::string_view) {
                    if (const LProgressDialog* window = ShownProgressWindow(); window && !first)
                        first = ProgressLines(*window);
                }};
        ASSERT_TRUE(merge.SetBereich(few, late));
        ASSERT_GT(merge.Count(), 0);
        ASSERT_TRUE(first.has_value()) << int(art);
        EXPECT_TRUE(first->contains(QStringLiteral("0"))) << first->join(u'|').toStdString();
    }
}

// Another user changes names, and so the sort order, while "Alle" is read and walked: each
// reading ends with every record once, and the other user's changes go through meanwhile.
TEST_F(Merge, AnotherUserWritingWhileAlleIsReadAndWalkedLeavesEveryRecordOnce)
{
    const QString path = WriteSample(40000);
    ASSERT_TRUE(Start({path}));
    AdressTabelle::Problem problem{};
    const auto other = AdressTabelle::Open(path, {}, problem);
    ASSERT_TRUE(other);
    const auto name = other->FieldIndex(QStringLiteral("NACHNAME"));
    ASSERT_TRUE(name);
    std::atomic<bool> done{false};
    std::atomic<int> saved{0};
    std::thread writer([&] {
        dbase::Table& table = other->Table();
        for (std::uint32_t recNo = 1; !done; recNo = recNo % 40000 + 7) {
            if (table.LockRecord(recNo))
                continue;
            if (!table.Go(recNo) && !table.Record().SetText(*name, saved % 2 ? "Aal" : "Zander") &&
                !table.Change() && !table.Flush())
                ++saved;
            table.UnlockRecord(recNo);
        }
    });
    for (const auto art : {Mehrfachbrief::Art::Briefe, Mehrfachbrief::Art::SerienEMail}) {
        for (int run = 0; run < 3; ++run) {
            Mehrfachbrief merge(Doc(), art);
            ASSERT_EQ(merge.SetAlle(), Mehrfachbrief::Lesung::Gelesen);
            std::vector<std::uint32_t> letters;
            for (const auto& empfaenger : merge.Liste())
                letters.push_back(empfaenger.recNo);
            std::sort(letters.begin(), letters.end());
            EXPECT_EQ(std::adjacent_find(letters.begin(), letters.end()), letters.end());
            if (art == Mehrfachbrief::Art::Briefe) {
                EXPECT_EQ(letters.size(), 40000U);
            } else {
                EXPECT_GT(letters.size(), 100U);
            }
        }
    }
    done = true;
    writer.join();
    EXPECT_GT(saved.load(), 0);
}

TEST_F(Merge, SerialEMailCountsEachAddressOnceWhileReading)
{
    ASSERT_TRUE(Start({WriteSample(2000)}));
    AdressTabelle& table = *Doc().Table();
    RecordRange all;
    ASSERT_FALSE(RecordRange::All(table.Table(), table.SortTag(), all));
    // The largest count the progress window showed.
    qint64 shown = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<LProgressDialog*>(widget))
                for (const QLabel* label : progress->findChildren<QLabel*>())
                    if (label->text().contains(QRegularExpression(QStringLiteral("^[0-9.]+$"))))
                        shown = std::max(shown, QString(label->text()).remove(u'.').toLongLong());
    });
    watch.start(5);
    int withAddress = 0;
    Mehrfachbrief merge(Doc(), Mehrfachbrief::Art::SerienEMail);
    ASSERT_TRUE(
        merge.SetBereich(all, {.gelesen = [&](std::size_t, std::uint32_t, std::string_view) {
                             ++withAddress;
                             QThread::usleep(300);
                         }}));
    watch.stop();
    EXPECT_EQ(withAddress, merge.Count()) << "only the letters' records are read along";
    EXPECT_GT(shown, 0) << "the reading showed no count";
    EXPECT_LE(shown, merge.Count()) << "a count of letters, not of records with an address";
}

TEST_F(Merge, ALetterTypedInTheAddressListFindsItsRowWithoutReadingRecordByRecord)
{
    ASSERT_TRUE(Start({WriteSample(30000)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    window->SwitchPage(MehrfachbriefFenster::AdressenSeite);
    LListCtrl& list = window->AddressList();
    int column = -1;
    for (int c = 0; c < list.ColumnCount(); ++c)
        if (list.GetColumnTitle(c) == QStringLiteral("Nachname"))
            column = c;
    ASSERT_GT(column, 0);
    const auto feld = Adressen().Table()->FieldIndex(QStringLiteral("NACHNAME"));
    ASSERT_TRUE(feld);
    // What reading the column from the file in one go takes, on this machine now.
    QElapsedTimer clock;
    clock.start();
    const std::vector<QString> namen = window->Merge().Spalte(*feld);
    const qint64 whole = clock.elapsed();
    // The letter of the list's last name, which only rows far down begin with.
    const QString letter = namen.back().left(1);
    const auto first = std::find_if(namen.begin(), namen.end(),
                                    [&](const QString& name) { return name.startsWith(letter); });
    list.setCurrentIndex(list.model()->index(0, column));
    list.setFocus();
    clock.restart();
    QTest::keyClicks(&list, letter);
    const qint64 typed = clock.elapsed();
    EXPECT_EQ(list.currentIndex().row(), int(first - namen.begin()));
    // Read record by record, the rows cost ten times and more what the column read whole does.
    EXPECT_LT(typed, 3 * whole + 40) << "the rows were read record by record";
    CloseMerge();
}

TEST_F(Merge, SerialEMailReachesAServerAndKeepsTheRefusedRecipientListed)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    SendSerialMailTo(server);

    ASSERT_TRUE(Start({WriteSample(3)}));
    Type(QStringLiteral("EMAIL"), QStringLiteral("refused@example.org"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Merge().Count(), 3);
    AttachFile(*window);
    window->SetSubject(QStringLiteral("Einladung – Grüße"));

    // A copy of another run is there: nothing goes out until the user lets it be replaced.
    const QString third = Folder() + QStringLiteral("/Rundschreiben 3.htm");
    {
        QFile other(third);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("<p>Kopie eines anderen</p>");
    }
    const QString there = text::MergeFileThere.Str().arg(QDir::toNativeSeparators(Folder()),
                                                         QStringLiteral("Rundschreiben 3.htm"));
    Messages().ExpectContaining(there, Answer::No);
    window->SendSerial(Folder() + QStringLiteral("/Rundschreiben.htm"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(server.Received(), 0);
    EXPECT_EQ(FileContents(third), QByteArray("<p>Kopie eines anderen</p>"));

    Messages()
        .ExpectContaining(there, Answer::Yes)
        .ExpectContaining(QStringLiteral("Versand teilweise durchgeführt. Es wurde(n) 2"));
    EXPECT_EQ(KopieName(QStringLiteral("/a.htm/Rund.schreiben.htm"), 2),
              QStringLiteral("/a.htm/Rund.schreiben 2.htm"));
    window->SendSerial(Folder() + QStringLiteral("/Rundschreiben.htm"));
    EXPECT_TRUE(Messages().Done());
    // The refusal with the server's own reason, and how the mails went.
    ASSERT_FALSE(Messages().Shown().empty());
    const QString summary = Messages().Shown().back().text;
    EXPECT_TRUE(
        summary.contains(u"refused@example.org: 550 5.1.1 no such user (SMTP-Server-Fehler)"))
        << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(text::SentUnencrypted.Str().arg(server.Address())))
        << summary.toStdString();
    // Each mail sent has its copy beside the chosen name, linked to its record.
    // The refused address is the first record's, so the copies are of letters 2 and 3.
    for (const int n : {2, 3}) {
        const QString copy = Folder() + QStringLiteral("/Rundschreiben %1.htm").arg(n);
        QFile stored(copy);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << copy.toStdString();
        EXPECT_TRUE(QString::fromUtf8(stored.readAll()).contains(QStringLiteral("Betreff:")));
    }
    AdressTabelle& table = *Adressen().Table();
    const int memo = *table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    int linked = 0;
    for (table.Top(); !table.AtEnd(); table.Skip(1))
        linked +=
            int(Memo2::Parse(cp1252::Decode(table.Record().Memo(memo))).documents.Entries().size());
    table.GoToNumber(Adressen().CurrentNumber());
    EXPECT_EQ(linked, 2);
    ASSERT_EQ(window->Merge().Count(), 1);
    EXPECT_EQ(window->Merge().Liste().front().adresse, QStringLiteral("refused@example.org"));

    ASSERT_EQ(server.Received(), 2);
    const QJsonObject message = server.Message(1);
    EXPECT_EQ(message["subject"].toString(), QStringLiteral("Einladung – Grüße"));
    EXPECT_EQ(message["defects"].toInt(), 0);
    const QJsonArray parts = message["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].toObject()["type"].toString(), QStringLiteral("text/html"));
    EXPECT_EQ(parts[1].toObject()["filename"].toString(), QStringLiteral("Anfahrt zum Büro.txt"));
    EXPECT_EQ(parts[1].toObject()["content"].toString(),
              QString::fromLatin1(QByteArray("Bitte klingeln.\n").toHex()));
    CloseMerge();
}

// The progress window of the sending counts the mails sent: its counter stood empty.
TEST_F(Merge, TheSerialEMailsProgressCountsTheMailsSent)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    MehrfachbriefFenster* window = StartSerialEMail(server, 8);
    ASSERT_NE(window, nullptr);
    // More than five letters are sent with the progress window.
    const int letters = window->Merge().Count();
    ASSERT_GT(letters, 5);
    std::vector<QStringList> shown;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (const LProgressDialog* progress = ShownProgressWindow())
            shown.push_back(ProgressLines(*progress));
    });
    look.start(0);
    Messages().ExpectContaining(QStringLiteral("Versand erfolgreich"));
    window->SendSerial();
    look.stop();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(server.Received(), letters);
    ASSERT_FALSE(shown.empty());
    for (const QStringList& lines : shown) {
        const bool counted = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            bool number = false;
            return line.toInt(&number) <= letters && number;
        });
        EXPECT_TRUE(counted) << lines.join(u'|').toStdString();
    }
    CloseMerge();
}

// Cancelled while sending, the serial e-mail says how far it went, its note on the unencrypted
// way one empty line below (an empty list of failures left a gap of three lines), and the keys
// stay with the window it was sent from: the window manager gave them to the lookup window
// behind as the progress window went, and the result and the lookup window stood over it.
TEST_F(Merge, ACancelledSerialEMailSaysSoWithoutAGapAndKeepsItsWindowActive)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    SendSerialMailTo(server);
    ASSERT_TRUE(Start({WriteSample(12)}));
    ASSERT_TRUE(Trigger(command::Lookup));
    QPointer<QWidget> lookup = AuskunftFenster::Current();
    ASSERT_TRUE(lookup);
    CMainFrame& frame = *CMainFrame::Instance();
    frame.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &frame);
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->Merge().Count(), 5);

    // As the progress window goes, the window manager hands the keys to the lookup window.
    struct HandOver : QObject
    {
        QPointer<QWidget> to;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Hide && to)
                to->activateWindow();
            return QObject::eventFilter(watched, event);
        }
    } handOver;
    handOver.to = lookup;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        LProgressDialog* progress = ShownProgressWindow();
        if (!progress)
            return;
        const QStringList lines = ProgressLines(*progress);
        const bool sent = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
            bool number = false;
            return line.toInt(&number) >= 2 && number;
        });
        if (!sent)
            return;
        press.stop();
        progress->installEventFilter(&handOver);
        progress->reject();
    });
    press.start(0);
    Messages()
        .Expect(text::CancelAction, Answer::Yes)
        .ExpectContaining(QStringLiteral("Versand teilweise durchgeführt"));
    window->SendSerial();
    press.stop();
    EXPECT_TRUE(Messages().Done());
    ASSERT_FALSE(Messages().Shown().empty());
    const QString summary = Messages().Shown().back().text;
    EXPECT_FALSE(summary.contains(QStringLiteral("\n\n\n"))) << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(QStringLiteral("wiederholen.\n\n") +
                                 text::SentUnencrypted.Str().arg(server.Address())))
        << summary.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &frame)
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                         : std::string("none"));
    if (lookup)
        lookup->close();
    CloseMerge();
}

TEST_F(Merge, SerialEMailIsEncryptedWhenOfferedAndNeverSentPastABadCertificate)
{
    const TestZertifikat made = MakeSelfSignedCertificate(Folder(), QStringLiteral("127.0.0.1"));
    ASSERT_FALSE(made.certificate.isEmpty());
    SmtpServer server({QStringLiteral("--tls"), made.certificate, made.key});
    ASSERT_NE(server.Port(), 0);
    MehrfachbriefFenster* window = StartSerialEMail(server, 2);
    ASSERT_NE(window, nullptr);

    // The certificate is its own signer and known to no store: refused, with nothing sent.
    Messages().ExpectContaining(text::SmtpCertificateRefused.Str().arg(
        server.Address(), QSslError(QSslError::SelfSignedCertificate).errorString()));
    window->SendSerial();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(server.Received(), 0);
    EXPECT_EQ(window->Merge().Count(), 2);

    // Trusted, it carries the mails, and nothing is said of sending in the clear.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration before = trusting;
    trusting.addCaCertificates(made.certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    Messages().ExpectContaining(QStringLiteral("Versand erfolgreich"));
    window->SendSerial();
    QSslConfiguration::setDefaultConfiguration(before);
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(Messages().Shown().back().text.contains(QStringLiteral("unverschlüsselt")));
    EXPECT_EQ(server.Received(), 2);
    EXPECT_TRUE(server.Session().contains(QStringLiteral("DATA tls")));
    EXPECT_FALSE(server.Session().contains(QStringLiteral("DATA plain")));
    CloseMerge();
}

TEST_F(Merge, AServerThatWantsALoginRefusesEveryLetterWithItsOwnReply)
{
    SmtpServer server({QStringLiteral("--auth")});
    ASSERT_NE(server.Port(), 0);
    MehrfachbriefFenster* window = StartSerialEMail(server, 16);
    ASSERT_NE(window, nullptr);
    const int letters = window->Merge().Count();
    ASSERT_GT(letters, 8);

    Messages().ExpectContaining(text::MergeNothingSent.Str());
    window->SendSerial();
    ASSERT_TRUE(Messages().Done());
    // Each letter with the server's reason, as many as a message box can show, then the count
    // of the others.
    const QStringList lines = Messages().Shown().back().text.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10) << Messages().Shown().back().text.toStdString();
    for (const QString& line : lines.mid(1, 8))
        EXPECT_TRUE(line.endsWith(QStringLiteral(": 530 5.7.0 Authentication required (") +
                                  text::SmtpServerError.Str() + u')'))
            << line.toStdString();
    EXPECT_EQ(lines.back(), text::MergeMoreNotSent.Str().arg(letters - 8));
    EXPECT_EQ(server.Received(), 0);
    EXPECT_EQ(window->Merge().Count(), letters);
    CloseMerge();
}

TEST_F(Merge, TheWaitCursorShowsWhileTheSerialEMailWaitsForTheServer)
{
    // A server that takes the connection, says nothing and hangs up a little later.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QObject::connect(&silent, &QTcpServer::newConnection, &silent, [&silent] {
        QTcpSocket* socket = silent.nextPendingConnection();
        QTimer::singleShot(400, socket, &QTcpSocket::close);
    });
    const QString address = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    {
        Settings settings;
        settings.SetValue(u"SerienEMail", u"EMail", QStringLiteral("buero@example.org"));
        settings.SetValue(u"SerienEMail", u"Server SMTP", address);
        settings.Sync();
    }
    ASSERT_TRUE(Start({WriteSample(2)}));
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);

    std::optional<Qt::CursorShape> waiting;
    QTimer::singleShot(150, [&waiting] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        waiting = cursor ? cursor->shape() : Qt::ArrowCursor;
    });
    Messages().ExpectContaining(address + QStringLiteral(": ") + text::SmtpNoGreeting.Str());
    window->SendSerial();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(waiting, Qt::WaitCursor);
    const QCursor* after = QGuiApplication::overrideCursor();
    EXPECT_TRUE(!after || after->shape() != Qt::WaitCursor);
    EXPECT_EQ(window->Merge().Count(), 2);
    CloseMerge();
}

TEST_F(Merge, PagesDeletionAndStatusFollowTheLetterShown)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    Mehrfachbrief& merge = window->Merge();
    // While the mail merge is open, the address window's letter commands wait for it.
    EXPECT_FALSE(Adressen().Commands().Find(command::MultipleLetter.id)->enabled());
    // Its File menu, as the bar shows it, lists the template among the recent ones.
    QMenu* file = nullptr;
    for (QAction* action : CMainFrame::Instance()->menuBar()->actions())
        if (action->menu() && action->text() == QStringLiteral("&Datei"))
            file = action->menu();
    ASSERT_NE(file, nullptr);
    emit file->aboutToShow();
    QStringList entries;
    for (QAction* action : file->actions())
        entries << action->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("&1 ") + QDir::toNativeSeparators(merge.Vorlage())))
        << entries.join(u'|').toStdString();

    ASSERT_TRUE(Trigger(command::LastLetter));
    EXPECT_EQ(merge.Aktuell(), 4);
    EXPECT_EQ(Pane(0), text::MergeLastLetter.Str());
    EXPECT_EQ(Pane(4), text::MergeStatusLetter.Str() + QStringLiteral("5:5"));
    ASSERT_TRUE(Trigger(command::PreviousLetter));
    EXPECT_EQ(Pane(0), text::MergePreviousLetter.Str());
    ASSERT_TRUE(Trigger(command::LastLetter));
    // Next on the last letter changes nothing, not even the status text.
    ASSERT_TRUE(Trigger(command::NextLetter));
    EXPECT_EQ(merge.Aktuell(), 4);
    EXPECT_EQ(Pane(0), text::MergeLastLetter.Str());

    // Deleting the last letter on the letter page makes the new last one current.
    const std::uint32_t fourth = merge.Liste()[3].recNo;
    Messages().Expect(text::ReallyDelete, Answer::Yes);
    ASSERT_TRUE(Trigger(command::DeleteLetter));
    ASSERT_EQ(merge.Count(), 4);
    EXPECT_EQ(merge.Aktuell(), 3);
    EXPECT_EQ(merge.Liste()[3].recNo, fourth);

    // On the address list, what stays keeps the order the list is sorted in.
    ASSERT_TRUE(Trigger(command::GoToAddressList));
    EXPECT_EQ(window->Page(), MehrfachbriefFenster::AdressenSeite);
    LListCtrl& list = window->AddressList();
    // Clicks on "Lfd." until it is sorted downwards.
    for (int click = 0; click < 2 && list.SourceRow(0) != 3; ++click)
        list.SortByColumn(0, false);
    ASSERT_EQ(list.SourceRow(0), 3);
    std::vector<std::uint32_t> before;
    for (const auto& empfaenger : merge.Liste())
        before.push_back(empfaenger.recNo);
    list.SelectRow(0);
    Messages().Expect(text::ReallyDelete, Answer::Yes);
    ASSERT_TRUE(Trigger(command::DeleteLetter));
    ASSERT_EQ(merge.Count(), 3);
    EXPECT_EQ(merge.Liste()[0].recNo, before[2]);
    EXPECT_EQ(merge.Liste()[2].recNo, before[0]);
    // Printing on the address list prints the list.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Folder() + QStringLiteral("/liste.pdf"));
    list.SetPrintTitles(text::MergePageAddresses);
    ASSERT_TRUE(list.PrintTo(printer));
    EXPECT_TRUE(PdfText(printer.outputFileName()).contains(text::MergePageAddresses.Str()));
    // Every row selected: nothing would be left, so the command is greyed.
    list.selectAll();
    EXPECT_FALSE(Trigger(command::DeleteLetter));
    EXPECT_TRUE(Messages().Done());

    CloseMerge();
    EXPECT_TRUE(Adressen().Commands().Find(command::MultipleLetter.id)->enabled());
}

TEST_F(Merge, LettersSavedOneByOneAreAssignedToTheirRecordsOnce)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    // The folder's own ".doc" stays: only the name's extension is cut.
    const QString folder = Folder() + QStringLiteral("/x.doc.d");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString chosen = folder + QStringLiteral("/Serie.DOC");
    ASSERT_TRUE(window->SaveAllAndAssign(chosen, static_cast<int>(FileFormat::Word)));
    // Saved again under those names, the letters there (of another run, or another user's,
    // assigned to other records) are replaced only when the user says so.
    const QString second = folder + QStringLiteral("/Serie 2.doc");
    {
        QFile other(second);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write("{\\rtf1 Brief eines anderen}");
    }
    const QByteArray others = FileContents(second);
    const QString there = text::MergeFilesThere.Str().arg(
        QDir::toNativeSeparators(folder), QStringLiteral("3"), QStringLiteral("Serie 1.doc"));
    Messages().ExpectContaining(there, Answer::No);
    EXPECT_FALSE(window->SaveAllAndAssign(chosen, static_cast<int>(FileFormat::Word)));
    EXPECT_EQ(FileContents(second), others);
    Messages().ExpectContaining(there, Answer::Yes);
    ASSERT_TRUE(window->SaveAllAndAssign(chosen, static_cast<int>(FileFormat::Word)));
    EXPECT_TRUE(Messages().Done());
    EXPECT_NE(FileContents(second), others);
    AdressTabelle& table = *Adressen().Table();
    const int memo = *table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    for (int i = 0; i < 3; ++i) {
        const QString name = folder + QStringLiteral("/Serie %1.doc").arg(i + 1);
        EXPECT_TRUE(QFileInfo(name).isFile()) << name.toStdString();
        ASSERT_FALSE(table.GoToRecNo(window->Merge().Liste()[std::size_t(i)].recNo));
        const auto entries =
            Memo2::Parse(cp1252::Decode(table.Record().Memo(memo))).documents.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(QFileInfo(entries.front()).fileName(), QFileInfo(name).fileName());
    }
    table.GoToNumber(Adressen().CurrentNumber());

    // Chosen in the file dialog under a name that is there itself: that file is not written, so
    // the dialog does not ask about it; the one question names the files that would be replaced.
    {
        QFile base(chosen);
        ASSERT_TRUE(base.open(QIODevice::WriteOnly));
        base.write("{\\rtf1 Nicht ersetzt}");
    }
    const QByteArray kept = FileContents(chosen);
    int dialogAsked = 0;
    Messages().ExpectContaining(there, Answer::No);
    ChooseCountingReplaceQuestions(chosen, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveAllAndAssign));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialogAsked, 0);
    EXPECT_EQ(FileContents(chosen), kept);
    CloseMerge();
}

TEST_F(Merge, DroppedFilesBecomeAttachmentsOfTheFirstLetterByWholePath)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    QStringList paths;
    for (const char* name : {"a.docx", "a.doc", "b.txt"}) {
        paths << Folder() + u'/' + QString::fromLatin1(name);
        QFile file(paths.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    window->GoTo(0);
    window->AddDroppedAttachments({paths[0], paths[2]}, -1);
    // A path that begins another one listed is a file of its own; it goes after row 0.
    window->AddDroppedAttachments({paths[1], paths[0]}, 0);
    EXPECT_EQ(window->Attachments(), QStringList({paths[0], paths[1], paths[2]}));
    // While another letter than the first is shown, drops are not taken.
    window->GoTo(1);
    window->AddDroppedAttachments({Folder() + QStringLiteral("/c.txt")}, -1);
    EXPECT_EQ(window->Attachments().size(), 3);
    CloseMerge();
}

// Every attachment shows its kind's icon and name as the file dialogs and the Dokumente bar do;
// a letter of the program is no unknown file.
TEST_F(Merge, EveryAttachmentShowsTheIconAndNameOfItsKind)
{
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    QStringList paths;
    const std::pair<const char*, QByteArray> files[] = {
        {"Angebot.brf", "x"},
        {"Angebot.txt", "x"},
        {"Logo.png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")},
        {"Preisliste.pdf", "%PDF-1.4\n"}};
    for (const auto& [name, bytes] : files) {
        paths << Folder() + u'/' + QString::fromLatin1(name);
        QFile file(paths.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    window->GoTo(0);
    window->AddDroppedAttachments(paths, -1);
    LListCtrl* list = window->AttachmentList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 4);
    const auto icon = [list](int row) {
        return list->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
    };
    EXPECT_EQ(icon(0).name(), QStringLiteral("x-office-document"));
    EXPECT_EQ(list->GetItemText(0, 1), text::LetterTemplateType.Str());
    // A picture, a PDF and a text each by its own kind's icon.
    EXPECT_EQ(icon(1).name(), QStringLiteral("text-plain"));
    EXPECT_EQ(icon(2).name(), QStringLiteral("image-png"));
    EXPECT_EQ(icon(3).name(), QStringLiteral("application-pdf"));
    CloseMerge();
}

TEST_F(Merge, TheAttachmentsAreListedInColumnsWhoseWidthsComeBack)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    AttachFile(*window);
    LListCtrl* list = window->AttachmentList();
    ASSERT_NE(list, nullptr);
    window->show();
    ASSERT_EQ(list->ColumnCount(), 4);
    EXPECT_EQ(list->GetColumnTitle(0), QStringLiteral("Dateiname"));
    EXPECT_EQ(list->GetColumnTitle(1), QStringLiteral("Typ"));
    EXPECT_EQ(list->GetColumnTitle(2), QStringLiteral("Erfasst am"));
    EXPECT_EQ(list->GetColumnTitle(3), QStringLiteral("Geändert am"));
    ASSERT_EQ(list->GetItemCount(), 1);
    // The name without its extension and the size, as the list always showed it.
    EXPECT_EQ(list->GetItemText(0, 0),
              QStringLiteral("Anfahrt zum Büro (") + FormatByteSize(16, false) + u')');
    EXPECT_FALSE(list->GetItemText(0, 3).isEmpty());

    // Until the user sets widths, the type and the dates show whole ("Brief- oder
    // E-Mail-Vorl..." was cut while "Geändert am" stretched over half the list), the name takes
    // the rest, and every attachment has its row.
    window->resize(1000, 700);
    QStringList more;
    for (const char* name : {"Angebot.brf", "Preise.txt", "Karte.txt", "Hinweise.txt"}) {
        more << Folder() + u'/' + QString::fromLatin1(name);
        QFile file(more.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    window->AddDroppedAttachments(more, -1);
    QApplication::processEvents();
    ASSERT_EQ(list->GetItemCount(), 5);
    for (const int column : {1, 2, 3})
        EXPECT_EQ(list->columnWidth(column), list->ColumnNeed(column)) << column;
    EXPECT_EQ(list->horizontalHeader()->length(), list->viewport()->width());
    EXPECT_GE(list->viewport()->height(), 5 * list->verticalHeader()->defaultSectionSize());
    CloseMerge();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Settings().Int(u"MehrfachBrief", u"ListeSpalteZusatz2", -1), -1);

    window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    AttachFile(*window);
    list = window->AttachmentList();
    window->show();
    list->horizontalHeader()->resizeSection(1, 260);
    const int listWidth = list->contentsRect().width();
    CloseMerge();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Settings().Int(u"MehrfachBrief", u"ListeSpalteZusatz2"), 260);
    EXPECT_EQ(Settings().Int(u"MehrfachBrief", u"ListeBreiteZusatz"), listWidth);

    // At half the width, as after a change to 200 %, the columns keep their share.
    Settings().SetValue(u"MehrfachBrief", u"ListeBreiteZusatz", 2 * listWidth);
    window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    window->show();
    list = window->AttachmentList();
    ASSERT_NE(list, nullptr);
    EXPECT_NEAR(list->columnWidth(1), 260 * list->contentsRect().width() / (2 * listWidth), 1);
    // No heading is cut by its share: "Erfasst am" and "Geändert am" showed as "Erfasst".
    for (const int column : {2, 3})
        EXPECT_GE(list->columnWidth(column), list->ColumnNeed(column)) << column;
    CloseMerge();
}

TEST_F(Merge, LetterKeysBrowseAndThePageSetUpHoldsForEveryLetter)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    Mehrfachbrief& merge = window->Merge();
    window->GoTo(0);
    window->Editor().setFocus();

    // Its context menu copies (nothing is selected yet) or selects the whole letter.
    QStringList offered;
    WhenShown<QMenu>([&offered](QMenu& menu) {
        for (QAction* action : menu.actions())
            offered << action->text() + (action->isEnabled() ? u'+' : u'-');
        menu.close();
    });
    emit window->Editor().customContextMenuRequested(QPoint(10, 10));
    EXPECT_EQ(offered,
              QStringList({QStringLiteral("&Kopieren-"), QStringLiteral("Alles &markieren+")}));

    // A link to a file that is not there says so.
    Messages().ExpectContaining(text::FileDoesNotExistColon.Str());
    emit window->Editor().LinkClicked(Folder() + QStringLiteral("/fehlt.txt"));
    EXPECT_TRUE(Messages().Done());

    // The page set-up of the window is kept for the letters made after it.
    WhenShown<SeiteEinrichtenDialog>([](SeiteEinrichtenDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(Trigger(command::TextPageSetup));
    ASSERT_TRUE(merge.SeitenMasse().has_value());
    TextSeite masse = window->Letter().Seite();
    masse.breite = 8391; // A5
    masse.hoehe = 11906;
    masse.links = 2268;
    window->SetPageSetup(masse);

    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(merge.Aktuell(), 1);
    EXPECT_EQ(window->Letter().Seite().links, 2268);
    EXPECT_EQ(window->Letter().Seite().breite, 8391);
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(merge.Aktuell(), 2);
    // With Shift it is no letter key.
    Press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(merge.Aktuell(), 2);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(merge.Aktuell(), 1);
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(merge.Aktuell(), 0);
    // Every letter made for the outputs takes it too.
    TextDokument brief;
    QString fehler;
    ASSERT_TRUE(merge.MacheBrief(2, brief, fehler));
    EXPECT_EQ(brief.Seite().hoehe, 11906);

    // With one letter the keys move the caret in it.
    merge.Behalten({1});
    window->FillList();
    window->GoTo(0);
    window->Editor().setFocus();
    QTextCursor end = window->Editor().TextCursor();
    end.movePosition(QTextCursor::End);
    window->Editor().SetTextCursor(end);
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window->Editor().TextCursor().position(), 0);
    EXPECT_EQ(merge.Aktuell(), 0);
    CloseMerge();
}

// Every letter is printed on the paper of the letter's page, as one letter alone is: A5 in
// landscape here, not the printer's own paper.
TEST_F(Merge, AllLettersArePrintedOnTheLettersOwnPaper)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    TextSeite masse = window->Letter().Seite();
    masse.breite = 11906; // A5 across, in twips
    masse.hoehe = 8391;
    window->SetPageSetup(masse);
    const QString pdf = Folder() + QStringLiteral("/quer.pdf");
    SaveAsPdf(pdf);
    ASSERT_TRUE(Trigger(command::PrintAllLetters));
    const QSizeF paper = PdfPageSize(pdf);
    EXPECT_NEAR(paper.width(), 595.3, 2) << paper.width() << " x " << paper.height();
    EXPECT_NEAR(paper.height(), 419.5, 2) << paper.width() << " x " << paper.height();
    CloseMerge();
}

TEST_F(Merge, SerialEMailShowsTheLettersBlanksAndLinesAsWritten)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    MehrfachbriefFenster* window = StartSerialEMail(server, 1);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Merge().Count(), 1);

    // A template whose text has runs of blanks, tabs and a paragraph far longer than a mail's
    // line.
    TextDokument vorlage;
    QString fehler;
    ASSERT_TRUE(vorlage.Load(window->Merge().Vorlage(), fehler));
    QTextCursor cursor(&vorlage.Text());
    cursor.insertText(QStringLiteral("Kunde:\tNr.  17 \t  Stand   heute \n"));
    QString lang;
    for (int n = 0; n < 30; ++n)
        lang += QStringLiteral("Wort%1  ").arg(n);
    cursor.insertText(lang + u'\n');
    const QString path = Folder() + QStringLiteral("/Leerzeichen.brf");
    ASSERT_TRUE(vorlage.Save(path, static_cast<int>(FileFormat::Brief), fehler));
    ASSERT_TRUE(window->SwitchTemplate(path));
    TextDokument brief;
    ASSERT_TRUE(window->Merge().MacheBrief(0, brief, fehler));

    Messages().ExpectContaining(QStringLiteral("Versand erfolgreich"));
    window->SendSerial();
    EXPECT_TRUE(Messages().Done());
    ASSERT_EQ(server.Received(), 1);
    const QJsonArray parts = server.Message(1)["parts"].toArray();
    ASSERT_FALSE(parts.isEmpty());
    const QString html = parts[0].toObject()["content"].toString();
    EXPECT_FALSE(html.contains(QStringLiteral("pre-wrap")));
    // As a browser reads the body: white space folds to one blank, paragraphs end lines, and
    // what the letter spelt out stays.
    QString shown = html.mid(html.indexOf(QStringLiteral("<body")));
    shown.replace(QStringLiteral("</p>"), QStringLiteral("\x01"));
    shown.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    shown.replace(QRegularExpression(QStringLiteral("[ \t\r\n]+")), QStringLiteral(" "));
    shown.replace(QRegularExpression(QStringLiteral("\x01 ?")), QStringLiteral("\n"));
    shown.replace(QStringLiteral("&#160;"), QStringLiteral(" "));
    shown.replace(QStringLiteral("&#9;"), QStringLiteral("\t"));
    const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    for (auto match = entity.match(shown); match.hasMatch(); match = entity.match(shown))
        shown.replace(match.capturedStart(), match.capturedLength(),
                      QChar(match.captured(1).toInt()));
    const QString written = brief.Text().toPlainText() + u'\n';
    EXPECT_EQ(shown.trimmed().toStdString(), written.trimmed().toStdString());
    CloseMerge();
}

TEST_F(Merge, ToolBarZoomBoxAndDropDownsServeTheLetter)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    const auto boxes = CMainFrame::Instance()->findChildren<MehrfachbriefZoomBox*>();
    ASSERT_EQ(boxes.size(), 1);
    MehrfachbriefZoomBox* box = boxes.front();
    EXPECT_EQ(box->currentText(), QStringLiteral("%1%").arg(window->Editor().Zoom()));
    // What is typed is held within the limits, and the box shows what was taken.
    for (const auto& [typed, zoom] : {std::pair{"1000", 400}, {"5", 10}, {"150", 150}}) {
        box->setEditText(QString::fromLatin1(typed));
        emit box->ZoomEntered();
        EXPECT_EQ(window->Editor().Zoom(), zoom) << typed;
        EXPECT_EQ(box->currentText(), QStringLiteral("%1%").arg(zoom));
    }
    ASSERT_TRUE(Trigger(command::ZoomIn));
    EXPECT_EQ(box->currentText(), QStringLiteral("175%"));
    // The address list has no zoom.
    ASSERT_TRUE(Trigger(command::GoToAddressList));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->currentText().isEmpty());
    ASSERT_TRUE(Trigger(command::GoToLetters));
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->currentText(), QStringLiteral("175%"));

    // Each arrow offers the commands of its button's kind.
    const auto offered = [](const Command& button) {
        QStringList texts;
        WhenShown<QMenu>([&texts](QMenu& menu) {
            for (QAction* action : menu.actions())
                texts << action->data().toString();
            menu.close();
        });
        CommandRouter::Instance().DropDown(button.id, QRect(0, 0, 20, 20));
        return texts;
    };
    const auto ids = [](std::initializer_list<Command> commands) {
        QStringList texts;
        for (const Command& command : commands)
            texts << QString::number(command.id);
        return texts;
    };
    EXPECT_EQ(offered(command::SaveLetterAs),
              ids({command::SaveLetterAs, command::SaveAllLetters, command::SaveAllAndAssign}));
    EXPECT_EQ(offered(command::FavouritePrintDirect),
              ids({command::TextPrint, command::PrintAllLetters}));
    EXPECT_EQ(offered(command::SendText),
              ids({command::SendText, command::SendTextZip, command::SendAllLetters,
                   command::SendAllLettersZip}));
    CloseMerge();
}

// The letter sent and not taken by the mail program, at once or only after the launcher's wait,
// is named as the user knows it (by its name, not by the copy made in the temporary folder), and
// that copy goes as soon as the failure is known.
TEST_F(Merge, ALetterNotTakenIsNamedByItsNameAndItsCopyGoes)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_NE(OpenMerge(command::MultipleLetter), nullptr);
    const auto made = [] {
        return QDir(TempFolder::Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    const QStringList before = made();
    const QString letter = QStringLiteral("Brief DIN 5008.doc");
    struct Case
    {
        const Command* send;
        int exitCode;
        double delay;
        QString said;
    };
    const std::vector<Case> cases = {
        {&command::SendTextZip, 3, 3.5,
         text::NoMailProgramForZip.Str().arg(QStringLiteral("Brief DIN 5008.zip"), letter)},
        {&command::SendText, 4, 3.5, text::MailProgramFailed.Str().arg(letter)},
        {&command::SendText, 4, 0, text::MailProgramFailed.Str().arg(letter)},
        {&command::SendAllLettersZip, 4, 0,
         text::MailProgramFailedForZip.Str().arg(QStringLiteral("Brief DIN 5008.zip"), letter)},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(testing::Message()
                     << sent.send->id << " " << sent.exitCode << " " << sent.delay);
        const MailLauncher launcher(sent.exitCode, sent.delay);
        Messages().ExpectContaining(sent.said);
        ASSERT_TRUE(Trigger(*sent.send));
        for (int i = 0; i < 300 && !Messages().Done(); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(Messages().Done());
        ASSERT_FALSE(Messages().Shown().empty());
        EXPECT_EQ(Messages().Shown().back().text, sent.said);
        EXPECT_EQ(made(), before);
    }
    CloseMerge();
}

TEST_F(Merge, TheLetterOpensAtTheTopOfItsPageAndScrolls)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    // The zoom fitted to the window's first size leaves the letter at its top, where its address
    // stands, and the rest of the page within the scroll bar's reach.
    const TextEditor& editor = window->Editor();
    EXPECT_EQ(editor.Modus(), TextEditor::ZoomModus::Breite);
    EXPECT_EQ(editor.verticalScrollBar()->value(), 0);
    EXPECT_GT(editor.verticalScrollBar()->maximum(), 0);
    CloseMerge();
}

// The start dialogs open with a page preview whose text can be read: at least two thirds of
// the page's size across, and as tall as the page or the screen allows; on a small screen the
// preview gets lower, so that the dialog and its buttons fit.
TEST_F(Merge, TheStartDialogsOpenWithAReadablePreviewThatFitsTheScreen)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Command& command : {command::SerialEMail, command::MultipleLetter}) {
        QRect frame;
        int below = 0;
        int zoom = 0;
        int preview = 0;
        int tallest = 0;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            QApplication::processEvents();
            frame = dialog.frameGeometry();
            // The room under the window it was opened from, less a title bar.
            below = screen.bottom() + 1 - TopBelow(*dialog.parentWidget()) -
                    (dialog.frameGeometry().height() - dialog.geometry().height()) - 48;
            const auto* editor = dialog.findChild<TextEditor*>();
            zoom = editor->isVisible() ? editor->Zoom() : 0;
            preview = editor->parentWidget()->height();
            tallest = editor->parentWidget()->maximumHeight();
            dialog.reject();
        });
        Trigger(command);
        EXPECT_GT(frame.height(), 0) << command.id;
        EXPECT_LE(frame.height(), screen.height() - 48) << command.id;
        EXPECT_GE(zoom, 65) << command.id;
        // Either the page's shape or the room under the window it came from is the limit.
        EXPECT_TRUE(preview == tallest ||
                    frame.height() >= std::min(below, screen.height() - 48) - 8)
            << preview << ' ' << frame.height() << ' ' << below;
    }
}

// The dialogs that start a run over records offer what the view shows: the table view its marked
// rows (counted when more than one) in place of the current record, the form view the current
// record; the serial e-mail, the mail merge and the collection of fax numbers alike.
TEST_F(Merge, TheStartDialogsOfferTheRangeTheViewShows)
{
    ASSERT_TRUE(Start({WriteSample(12)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    struct Seen
    {
        bool current = false;
        bool marked = false;
        QString markedText;
        Datenbereich checked = Datenbereich::Aktueller;
        bool operator==(const Seen&) const = default;
    };
    const auto look = [](QDialog& dialog) {
        const auto* group = dialog.findChild<DatenbereichGruppe*>();
        Seen seen;
        seen.current = !group->Button(Datenbereich::Aktueller)->isHidden();
        seen.marked = !group->Button(Datenbereich::Markierte)->isHidden();
        seen.markedText = group->Button(Datenbereich::Markierte)->text();
        seen.checked = group->Choice();
        return seen;
    };
    const auto seenIn = [&](const Command& command) {
        Seen seen;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            seen = look(dialog);
            dialog.reject();
        });
        Trigger(command);
        return seen;
    };
    const struct
    {
        const char* view;
        bool table;
        std::vector<int> alsoMarked;
        Seen expected;
    } cases[] = {
        {"form", false, {}, {true, false, text::RangeMarkedOne.Str(), Datenbereich::Alle}},
        {"table, the current row",
         true,
         {},
         {false, true, text::RangeMarkedOne.Str(), Datenbereich::Markierte}},
        {"table, three rows",
         true,
         {3, 5},
         {false, true, text::RangeMarkedMany.Str() + QStringLiteral("3)"),
          Datenbereich::Markierte}},
    };
    for (const auto& c : cases) {
        if (Doc().InTableMode() != c.table) {
            ASSERT_TRUE(Trigger(command::Table)) << c.view;
        }
        if (c.table) {
            Doc().Grid()->GoToRow(1);
            for (const int row : c.alsoMarked)
                Doc().Grid()->selectionModel()->select(Doc().Grid()->model()->index(row, 0),
                                                       QItemSelectionModel::Select |
                                                           QItemSelectionModel::Rows);
        }
        EXPECT_TRUE(seenIn(command::MultipleLetter) == c.expected) << c.view;
        EXPECT_TRUE(seenIn(command::SerialEMail) == c.expected) << c.view;
        FaxnummernDialog faxes(Doc(), Doc().Window());
        EXPECT_TRUE(look(faxes) == c.expected) << c.view;
    }
}

// The start dialogs keep their size while a template is typed and its preview loads, so that OK
// stays under the mouse; no preview shows without a template, and the preview keeps the
// layout's spacing above the buttons.
TEST_F(Merge, TheStartDialogsKeepTheirSizeWhileThePreviewLoads)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString vorlage = WriteSampleLetter(Folder());
    for (const Command& command : {command::SerialEMail, command::MultipleLetter}) {
        std::vector<QSize> sizes;
        bool previewWithoutTemplate = true;
        int gap = -1;
        int spacing = 0;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            // As small as it may be, as on a small screen (200 % on 1600 x 1000).
            dialog.resize(dialog.minimumSize());
            QApplication::processEvents();
            const auto* editor = dialog.findChild<TextEditor*>();
            previewWithoutTemplate = editor->isVisible();
            sizes.push_back(dialog.size());
            // Typed as a user types it: every name on the way is a file that is not there.
            QTest::keyClicks(dialog.focusWidget(), vorlage);
            QApplication::processEvents();
            sizes.push_back(dialog.size());
            auto* preview = dialog.findChild<QCheckBox*>();
            preview->click();
            QApplication::processEvents();
            sizes.push_back(dialog.size());
            preview->click();
            QApplication::processEvents();
            sizes.push_back(dialog.size());
            const auto* buttons = dialog.findChild<QDialogButtonBox*>();
            if (editor->isVisible())
                gap = buttons->mapTo(&dialog, QPoint(0, 0)).y() -
                      editor->mapTo(&dialog, QPoint(0, editor->height())).y();
            spacing = dialog.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
            dialog.reject();
        });
        Trigger(command);
        ASSERT_EQ(sizes.size(), 4u) << command.id;
        EXPECT_FALSE(previewWithoutTemplate) << command.id;
        for (const QSize& size : sizes)
            EXPECT_EQ(std::pair(size.width(), size.height()),
                      std::pair(sizes.front().width(), sizes.front().height()))
                << command.id;
        EXPECT_GE(gap, 2 * spacing) << command.id;
    }
}

// OK is greyed while no template is named; the preview's page is not edited, but its scroll bar
// and the wheel move it.
TEST_F(Merge, TheStartDialogsTakeATemplateOnlyAndTheirPreviewScrolls)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString vorlage = WriteSampleLetter(Folder());
    for (const Command& command : {command::SerialEMail, command::MultipleLetter}) {
        std::vector<bool> okEnabled;
        int scrolled = -1;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            auto* box = dialog.findChild<QComboBox*>();
            const auto* buttons = dialog.findChild<QDialogButtonBox*>();
            const QAbstractButton* ok = nullptr;
            for (QAbstractButton* button : buttons->buttons())
                ok = buttons->buttonRole(button) == QDialogButtonBox::AcceptRole ? button : ok;
            ASSERT_NE(ok, nullptr);
            box->setEditText(QString());
            okEnabled.push_back(ok->isEnabled());
            box->setEditText(QStringLiteral("   "));
            okEnabled.push_back(ok->isEnabled());
            box->setEditText(vorlage);
            okEnabled.push_back(ok->isEnabled());
            dialog.findChild<QCheckBox*>()->setChecked(true);
            dialog.resize(dialog.minimumSize());
            QApplication::processEvents();
            auto* editor = dialog.findChild<TextEditor*>();
            QScrollBar* bar = editor->verticalScrollBar();
            if (bar->isVisible() && bar->maximum() > 0) {
                // The wheel goes where the window system sends it: to the widget under the mouse.
                const QPoint at = editor->viewport()->rect().center();
                QWidget* under = dialog.childAt(editor->viewport()->mapTo(&dialog, at));
                ASSERT_NE(under, nullptr);
                const QPoint global = editor->viewport()->mapToGlobal(at);
                QWheelEvent wheel(QPointF(under->mapFromGlobal(global)), QPointF(global), QPoint(),
                                  QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                  false);
                QApplication::sendEvent(under, &wheel);
                QApplication::processEvents();
                scrolled = bar->value();
            }
            dialog.reject();
        });
        Trigger(command);
        EXPECT_EQ(okEnabled, (std::vector<bool>{false, false, true})) << command.id;
        EXPECT_GT(scrolled, 0) << command.id;
    }
}

// The start dialogs of the serial e-mail and the mail merge open in their first box, the
// template: what is typed at once names it, in place of the template offered.
// A name typed and then cancelled is not kept in the template list; a template of the list that
// is gone is told where its preview would be.
TEST_F(Merge, WhatIsTypedAsTheStartDialogOpensNamesTheTemplate)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    const auto templates = [](MehrfachbriefDialog& dialog) {
        QStringList items;
        const auto* box = dialog.findChild<QComboBox*>();
        for (int i = 0; box && i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    };
    for (const Command& command : {command::SerialEMail, command::MultipleLetter}) {
        QString offered;
        QString named;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            offered = dialog.Vorlage();
            // Typed into the dialog's control with the focus, as the dialog is the active window.
            QTest::keyClicks(dialog.focusWidget(), QStringLiteral("Rundbrief.brf"));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            named = dialog.Vorlage();
            dialog.reject();
        });
        Trigger(command);
        EXPECT_FALSE(offered.isEmpty()) << command.id;
        EXPECT_EQ(named, u"Rundbrief.brf") << command.id;
        QStringList listed;
        QString again;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            listed = templates(dialog);
            again = dialog.Vorlage();
            dialog.reject();
        });
        Trigger(command);
        EXPECT_FALSE(listed.contains(QStringLiteral("Rundbrief.brf"))) << command.id;
        EXPECT_EQ(again, offered) << command.id;
    }
    const QString gone = Folder() + QStringLiteral("/weg.brf");
    QString told;
    WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
        auto* box = dialog.findChild<QComboBox*>();
        box->insertItem(0, gone);
        box->setCurrentIndex(0);
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && label->text().startsWith(text::FileDoesNotExistColon.Str()))
                told = label->toolTip();
        dialog.reject();
    });
    Trigger(command::MultipleLetter);
    // The path is cut where the preview's room is too narrow for it; its tip names it whole.
    EXPECT_EQ(told, QDir::toNativeSeparators(gone));

    // A template cut short says so where its page would be as soon as it is chosen, not only at
    // OK: the room stayed empty without a word.
    const QString cut = Folder() + QStringLiteral("/halb.brf");
    {
        QFile whole(WriteSampleLetter(Folder()));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        QFile half(cut);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        half.write(bytes.left(bytes.size() / 2));
    }
    QString said;
    WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
        dialog.findChild<QCheckBox*>()->setChecked(true);
        auto* box = dialog.findChild<QComboBox*>();
        box->insertItem(0, cut);
        box->setCurrentIndex(0);
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && label->text().startsWith(text::DocumentNotLoaded.Str()))
                said = label->text();
        dialog.reject();
    });
    Trigger(command::MultipleLetter);
    EXPECT_TRUE(said.contains(QStringLiteral("halb.brf"))) << said.toStdString();
}

// The list offers the templates that lie in the program folder, beside the address file and in
// the folder that "Datei" opens, and a template named without its path is found there: the list
// was empty and the name was looked for wherever the program had been started, and the program
// folder went from the list once "Datei" remembered another.
TEST_F(Merge, TheStartDialogOffersTheTemplatesAtHandAndFindsOneByItsName)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& adressen = Doc();
    const QString beside = WriteSampleLetter(Folder());
    QTemporaryDir opened;
    ASSERT_TRUE(opened.isValid());
    const QString rundbrief = opened.path() + QStringLiteral("/Rundbrief.brf");
    ASSERT_TRUE(QFile::copy(beside, rundbrief));
    const QString andere = opened.path() + QStringLiteral("/Andere.brf");
    ASSERT_TRUE(QFile::copy(beside, andere));
    Settings().SetValue(u"Textedit", u"OpenDir", opened.path() + u'/');
    const QString program = ProgramFolder::Path() + QStringLiteral("/Programmvorlage.brf");
    ASSERT_TRUE(QFile::copy(beside, program));
    const QString besideName = QFileInfo(beside).fileName();
    for (const auto& [typed, found] :
         {std::pair{QStringLiteral("Rundbrief.brf"), rundbrief}, std::pair{besideName, beside},
          std::pair{QStringLiteral("Programmvorlage.brf"), program}}) {
        QStringList listed;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            auto* box = dialog.findChild<QComboBox*>();
            for (int i = 0; i < box->count(); ++i)
                listed << QFileInfo(box->itemText(i)).absoluteFilePath();
            box->setEditText(typed);
            dialog.SetChoice(Datenbereich::Alle);
            dialog.accept();
        });
        ASSERT_TRUE(Trigger(command::MultipleLetter));
        EXPECT_TRUE(listed.contains(QFileInfo(beside).absoluteFilePath()))
            << listed.join(u'|').toStdString();
        EXPECT_TRUE(listed.contains(QFileInfo(rundbrief).absoluteFilePath()))
            << listed.join(u'|').toStdString();
        EXPECT_TRUE(listed.contains(QFileInfo(program).absoluteFilePath()))
            << listed.join(u'|').toStdString();
        EXPECT_EQ(listed.count(QFileInfo(beside).absoluteFilePath()), 1);
        MehrfachbriefDoc* merge = MehrfachbriefDoc::OpenFor(adressen);
        ASSERT_TRUE(merge) << typed.toStdString();
        EXPECT_EQ(QFileInfo(merge->View().Merge().Vorlage()).absoluteFilePath(),
                  QFileInfo(found).absoluteFilePath());
        merge->CloseFile(false);
    }
    // Only the templates chosen become the list's history.
    const QString history = Settings().String(u"HistoryCombo", u"Mehrfachbrief");
    EXPECT_TRUE(history.contains(rundbrief)) << history.toStdString();
    EXPECT_FALSE(history.contains(andere)) << history.toStdString();
}

// The word processor's recent templates are offered, but only a template chosen or typed becomes
// an entry of the list's history: the recent ones were written into it as the dialog closed.
TEST_F(Merge, TheWordProcessorsRecentTemplatesAreOfferedButKeptOnlyWhenChosen)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& adressen = Doc();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString letter = WriteSampleLetter(Folder());
    const QString recent = elsewhere.path() + QStringLiteral("/Zuletzt.brf");
    const QString chosen = elsewhere.path() + QStringLiteral("/Anderer.brf");
    ASSERT_TRUE(QFile::copy(letter, recent) && QFile::copy(letter, chosen));
    Settings().SetValue(u"LastTextFiles\\", u"Datei_1", recent);
    Settings().Remove(u"HistoryCombo", u"Mehrfachbrief");
    const auto history = [] {
        return Settings().String(u"HistoryCombo", u"Mehrfachbrief").split(u'|', Qt::SkipEmptyParts);
    };
    // Cancelled, then with another template typed, then with the recent one picked.
    for (const QString& taken : {QString(), chosen, recent}) {
        bool offered = false;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            auto* box = dialog.findChild<QComboBox*>();
            offered = box->findText(recent) >= 0;
            if (taken.isEmpty())
                return dialog.reject();
            box->setEditText(taken);
            dialog.SetChoice(Datenbereich::Alle);
            dialog.accept();
        });
        ASSERT_TRUE(Trigger(command::MultipleLetter));
        EXPECT_TRUE(offered);
        if (!taken.isEmpty()) {
            MehrfachbriefDoc* merge = MehrfachbriefDoc::OpenFor(adressen);
            ASSERT_TRUE(merge) << taken.toStdString();
            merge->CloseFile(false);
        }
        EXPECT_EQ(history().contains(recent), taken == recent)
            << history().join(u'|').toStdString();
        EXPECT_EQ(history().contains(chosen), !taken.isEmpty())
            << history().join(u'|').toStdString();
    }
}

// What is typed into the letter shown exists nowhere else (each letter is made anew from the
// template): going to another letter or closing the window asks first, as a single letter does.
TEST_F(Merge, ALetterTypedIntoIsNeitherLeftNorClosedUnasked)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Merge().Count(), 3);
    // Nothing typed: no question.
    ASSERT_TRUE(Trigger(command::NextLetter));
    ASSERT_TRUE(Trigger(command::FirstLetter));
    EXPECT_TRUE(Messages().Shown().empty());
    window->Editor().setFocus();
    TypeHere(QStringLiteral("Getippt"));
    const auto typed = [window] {
        return window->Editor().Dokument().Text().toPlainText().contains(QStringLiteral("Getippt"));
    };
    ASSERT_TRUE(typed());
    Messages().ExpectContaining(text::SaveChanges.Str(), Answer::Cancel);
    ASSERT_TRUE(Trigger(command::NextLetter));
    EXPECT_EQ(window->Merge().Aktuell(), 0);
    EXPECT_TRUE(typed());
    // The question names the window on its first line, without an empty one below.
    ASSERT_FALSE(Messages().Shown().empty());
    EXPECT_TRUE(Messages().Shown().back().text.endsWith(u'\n' + text::SaveChanges.Str()));
    EXPECT_FALSE(Messages().Shown().back().text.contains(QStringLiteral("\n\n")));
    // A double click on another letter's row: the letter and its row stay.
    LListCtrl& list = window->AddressList();
    Messages().ExpectContaining(text::SaveChanges.Str(), Answer::Cancel);
    list.SelectRow(2);
    emit list.activated(list.model()->index(2, 0));
    EXPECT_EQ(window->Merge().Aktuell(), 0);
    ASSERT_EQ(list.SelectedRows().size(), 1u);
    EXPECT_EQ(list.SourceRow(list.SelectedRows().front()), 0);
    Messages().ExpectContaining(text::SaveChanges.Str(), Answer::Cancel);
    EXPECT_FALSE(MehrfachbriefDoc::OpenFor(Adressen())->CloseFile(true));
    ASSERT_NE(MehrfachbriefDoc::OpenFor(Adressen()), nullptr);
    EXPECT_TRUE(typed());
    // Saved, it goes without another word.
    const QString saved = Folder() + QStringLiteral("/brief1.doc");
    Messages().ExpectContaining(text::SaveChanges.Str(), Answer::Yes);
    WhenShown<QFileDialog>([saved](QFileDialog& dialog) {
        ChooseFile(dialog, saved);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(Trigger(command::NextLetter));
    EXPECT_EQ(window->Merge().Aktuell(), 1);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Getippt"));
    window->Editor().setFocus();
    TypeHere(QStringLiteral("Getippt"));
    Messages().ExpectContaining(text::SaveChanges.Str(), Answer::No);
    EXPECT_TRUE(MehrfachbriefDoc::OpenFor(Adressen())->CloseFile(true));
}

// The mail merge's title marks a letter typed into, as the letter window's does. Saved, the letter
// is never written over its template: that name is refused while the dialog stays open, before
// any question whether to replace the file. After a save that found the disk full, saving again
// offers the name and type just chosen.
TEST_F(Merge, ALetterTypedIntoIsMarkedAndSavedUnderANameOfItsOwn)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(LApplication::ShownTitle(*sub), window->Title());
    window->Editor().setFocus();
    TypeHere(QStringLiteral("Getippt"));
    EXPECT_EQ(LApplication::ShownTitle(*sub), window->Title() + u'*');

    const QString vorlage = QFileInfo(window->Merge().Vorlage()).absoluteFilePath();
    const QByteArray before = FileContents(vorlage);
    bool asked = false;
    Messages().Expect(text::LetterNameSameAsTemplate);
    ChooseRefusedInFileDialog(vorlage, &asked);
    EXPECT_TRUE(Trigger(command::SaveLetterAs));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(asked) << "asked whether to replace the template";
    EXPECT_EQ(FileContents(vorlage), before);

    const QString path = QDir(Folder()).filePath(QStringLiteral("Angebot.rtf"));
    {
        DiskRoom disk(512);
        Messages().ExpectContaining(QStringLiteral("Angebot.rtf"));
        ChooseInFileDialogAsType(path, QStringLiteral("*.rtf"));
        EXPECT_TRUE(Trigger(command::SaveLetterAs));
        ASSERT_TRUE(Messages().Done());
    }
    EXPECT_EQ(LApplication::ShownTitle(*sub), window->Title() + u'*');
    QString offered;
    QString folder;
    WhenShown<LFileDialog>([&](LFileDialog& dialog) {
        offered = dialog.FileNameEdit()->text();
        folder = dialog.directory().absolutePath();
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_TRUE(Trigger(command::SaveLetterAs));
    EXPECT_EQ(offered, QStringLiteral("Angebot.rtf"));
    EXPECT_EQ(folder, QFileInfo(path).absolutePath());
    EXPECT_EQ(CheckFileFormat(path).format, FileFormat::Rtf);
    EXPECT_EQ(LApplication::ShownTitle(*sub), window->Title());
    CloseMerge();
}

// Letters saved again into the file they were saved into: when another user or program wrote it
// meanwhile, the window asks first, and "Nein" keeps the other's file and the typed letter. That
// question is the only one: the file dialog does not ask first whether the file is replaced. Saved
// over a file that is no other's since, or over another file there, only the file dialog asks.
TEST_F(Merge, LettersSavedAgainAskWhenAnotherWroteTheFileMeanwhile)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::MultipleLetter);
    ASSERT_NE(window, nullptr);
    const QString path = QDir(Folder()).filePath(QStringLiteral("Briefe.doc"));
    const auto otherWrites = [](const QString& file) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("{\\rtf1 Fassung des anderen}");
    };
    const QString changed = text::DocumentChangedElsewhere.Str().arg(QStringLiteral("Briefe.doc"),
                                                                     text::KeepByOtherName.Str());
    int dialogAsked = 0;

    ChooseInFileDialog(path);
    ASSERT_TRUE(Trigger(command::SaveAllLetters));
    ASSERT_TRUE(QFileInfo::exists(path));
    otherWrites(path);
    const QByteArray others = FileContents(path);
    Messages().ExpectContaining(changed, Answer::No);
    ChooseCountingReplaceQuestions(path, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveAllLetters));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialogAsked, 0);
    EXPECT_EQ(FileContents(path), others);

    // The letter shown, typed into and saved there: asked as well, kept on "Abbrechen".
    window->Editor().setFocus();
    TypeHere(QStringLiteral("Getippt"));
    Messages().ExpectContaining(changed, Answer::Cancel);
    ChooseCountingReplaceQuestions(path, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveLetterAs));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialogAsked, 0);
    EXPECT_EQ(FileContents(path), others);
    EXPECT_TRUE(window->Letter().IsModified());
    Messages().ExpectContaining(changed, Answer::Yes);
    ChooseCountingReplaceQuestions(path, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveLetterAs));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialogAsked, 0);
    EXPECT_TRUE(FileContents(path).contains("Getippt"));
    EXPECT_FALSE(window->Letter().IsModified());
    // Saved over its own last save, only the file dialog asks.
    ChooseCountingReplaceQuestions(path, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveAllLetters));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialogAsked, 1);
    EXPECT_FALSE(FileContents(path).contains("Fassung des anderen"));
    // Over another file that is there, too.
    const QString elsewhere = QDir(Folder()).filePath(QStringLiteral("Andere.doc"));
    otherWrites(elsewhere);
    ChooseCountingReplaceQuestions(elsewhere, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveLetterAs));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialogAsked, 1);
    EXPECT_FALSE(FileContents(elsewhere).contains("Fassung des anderen"));
    // Its last file and its template deleted, saved under a new name: nothing is asked of the
    // file gone, nor is the new name taken for the template's.
    ASSERT_TRUE(QFile::remove(elsewhere));
    ASSERT_TRUE(QFile::remove(window->Merge().Vorlage()));
    const QString renamed = QDir(Folder()).filePath(QStringLiteral("Neu.rtf"));
    ChooseCountingReplaceQuestions(renamed, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveLetterAs));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialogAsked, 0);
    EXPECT_TRUE(QFileInfo::exists(renamed));
    CloseMerge();
}

// The file dialog for a new attachment says what it is for.
TEST_F(Merge, TheAttachmentsFileDialogSaysWhatItChooses)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    QString title;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::NewAttachment));
    // A window's title drops the menu's dots.
    EXPECT_EQ(title + QStringLiteral("..."), text::ChooseDocuments.Str());
    ASSERT_TRUE(Trigger(command::Close));
}

// Sending without a server says where the server is set, then opens that setting.
TEST_F(Merge, SendingWithoutAServerSaysWhereItIsSet)
{
    Settings settings;
    settings.SetValue(u"SerienEMail", u"EMail", QStringLiteral("buero@example.org"));
    settings.SetValue(u"SerienEMail", u"Server SMTP", QString());
    settings.Sync();
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    QString opened;
    WhenShown<EMailUebertragungDialog>([&](EMailUebertragungDialog& dialog) {
        opened = dialog.windowTitle();
        dialog.reject();
    });
    // Where the server is set follows in the same paragraph.
    Messages().ExpectContaining(text::NoSmtpServer.Str() + u' ' + text::SmtpServerWhere.Str());
    window->SendSerial(Folder() + QStringLiteral("/Rundschreiben.htm"));
    EXPECT_TRUE(Messages().Done());
    ASSERT_FALSE(opened.isEmpty());
    // The message calls the window that opens by the title it shows, and names the window's own
    // menu and entry that open it later, kept on one line.
    const QString where = text::SmtpServerWhere.Str().remove(u'\u2060');
    EXPECT_TRUE(where.contains(u'„' + opened + u'“')) << where.toStdString();
    QString entry = command::OutboxSettings.MenuText();
    entry.remove(u'&');
    EXPECT_TRUE(where.contains(QStringLiteral("Anlagen\u00A0>\u00A0") + entry));
    ASSERT_TRUE(Trigger(command::Close));
}

// The subject and the attachments of a serial e-mail are kept nowhere else: whichever way the
// window closes, they go only when the user says so, until they went out to every address.
TEST_F(Merge, ASerialEMailsSubjectAndAttachmentsAreNotClosedAwayUnasked)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    MehrfachbriefFenster* window = StartSerialEMail(server, 3);
    ASSERT_NE(window, nullptr);
    const auto open = [this] { return MehrfachbriefDoc::OpenFor(Adressen()) != nullptr; };
    // The question speaks of what is lost, not of a save that cannot be made, and names only
    // what there is: the subject typed, then the attachment alone.
    QString discard = text::CloseUnsentSubject.Str();
    // A subject typed: Strg+F4, the window's close button and "Fenster > Schließen" ask, and No
    // keeps it.
    window->SetSubject(QStringLiteral("Einladung"));
    Messages().ExpectContaining(discard, Answer::No);
    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(open());
    ASSERT_FALSE(Messages().Shown().empty());
    EXPECT_TRUE(Messages().Shown().back().text.endsWith(u'\n' + discard));
    EXPECT_FALSE(Messages().Shown().back().text.contains(QStringLiteral("\n\n")));
    Messages().ExpectContaining(discard, Answer::No);
    CMainFrame::Instance()->WindowArea().activeSubWindow()->close();
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(open());
    Messages().ExpectContaining(discard, Answer::No);
    ASSERT_TRUE(Trigger(command::CloseWindow));
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(open());
    EXPECT_EQ(window->findChild<QLineEdit*>()->text(), u"Einladung");
    // An attachment alone: quitting and closing the address window ask too.
    window->SetSubject({});
    AttachFile(*window);
    discard = text::CloseUnsentAttachments.Str();
    Messages().ExpectContaining(discard, Answer::No);
    EXPECT_FALSE(Documents::CloseAll());
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(open());
    Messages().ExpectContaining(discard, Answer::No);
    EXPECT_FALSE(Adressen().CloseFile(true));
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(open());
    // Both: the question names both.
    window->SetSubject(QStringLiteral("Einladung"));
    Messages().ExpectContaining(text::CloseUnsentSerialMail.Str(), Answer::No);
    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(open());
    window->SetSubject({});
    // Text typed into the letter is asked for first; letting it go lets everything go.
    window->Editor().setFocus();
    TypeHere(QStringLiteral("Getippt"));
    Messages().ExpectContaining(text::SaveChanges.Str(), Answer::Cancel);
    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(open());
    window->Editor().Dokument().SetModified(false);
    // Sent to every address, nothing is lost any more: the window closes unasked.
    window->SetSubject(QStringLiteral("Einladung"));
    Messages().ExpectContaining(QStringLiteral("Versand erfolgreich"));
    window->SendSerial();
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(window->HoldsUnsentMail());
    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_FALSE(open());
}

// A template that cannot be loaded is said over the start dialog, which stays for another one;
// the template that loads opens the window.
TEST_F(Merge, ADamagedTemplateIsSaidOverTheStartDialogWhichStays)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& adressen = Doc();
    const QString good = WriteSampleLetter(Folder());
    const QString empty = Folder() + QStringLiteral("/Leer.brf");
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    briefvorlage::Merken(adressen.Path(), empty);
    for (const Command* kind : {&command::SerialEMail, &command::MultipleLetter}) {
        SCOPED_TRACE(kind->id);
        bool stayed = false;
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            dialog.SetChoice(Datenbereich::Alle);
            Messages().ExpectContaining(text::LetterTemplateEmpty.Str());
            dialog.accept();
            stayed = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            dialog.findChild<QComboBox*>()->setEditText(good);
            dialog.accept();
        });
        ASSERT_TRUE(Trigger(*kind));
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(stayed);
        MehrfachbriefDoc* merge = MehrfachbriefDoc::OpenFor(adressen);
        ASSERT_NE(merge, nullptr);
        EXPECT_EQ(QFileInfo(merge->Path()), QFileInfo(good));
        merge->CloseFile(false);
        CMainFrame::Instance()->Activate(adressen);
        briefvorlage::Merken(adressen.Path(), empty);
    }
}

// A file chosen by "Datei" that is no template, and a template cut short, are refused alike, with
// the icon of an error, and are not taken into the box, where OK would offer them.
TEST_F(Merge, AFileThatCannotServeAsTheTemplateIsNotTakenIntoTheBox)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString good = WriteSampleLetter(Folder());
    // Away from the templates at hand, which the box lists as the dialog opens.
    QTemporaryDir away;
    ASSERT_TRUE(away.isValid());
    const QString noise = away.filePath(QStringLiteral("kaputt.brf"));
    const QString cut = away.filePath(QStringLiteral("halb.brf"));
    {
        QByteArray bytes;
        for (int i = 0; i < 512; ++i)
            bytes += char(i * 37 % 256);
        QFile file(noise);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QFile whole(good);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray letter = whole.readAll();
        QFile half(cut);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        half.write(letter.left(letter.size() / 2));
    }
    const struct
    {
        QString path;
        QString saying;
    } cases[] = {{noise, text::MergeNotTemplate.Str()}, {cut, text::DocumentNotLoaded.Str()}};
    WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
        auto* box = dialog.findChild<QComboBox*>();
        QPushButton* file = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text::MergeTemplateFile.Str())
                file = button;
        ASSERT_NE(file, nullptr);
        for (const auto& [path, saying] : cases) {
            SCOPED_TRACE(path.toStdString());
            const QString before = box->currentText();
            const std::size_t told = Messages().Shown().size();
            ChooseInFileDialog(path);
            Messages().ExpectContaining(saying);
            file->click();
            EXPECT_TRUE(Messages().Done());
            ASSERT_EQ(Messages().Shown().size(), told + 1);
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Error);
            EXPECT_EQ(box->currentText(), before);
            EXPECT_LT(box->findText(path), 0);
        }
        dialog.reject();
    });
    Trigger(command::SerialEMail);
    EXPECT_TRUE(Messages().Done());
}

// A remembered template cut short is said where its page would be, with the preview or
// without, and OK does not take it, nor a template typed that is not there or names a folder;
// a good template chosen in their place is taken.
TEST_F(Merge, OKDoesNotTakeATemplateThatIsMissingOrCannotBeRead)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& adressen = Doc();
    const QString good = WriteSampleLetter(Folder());
    const QString cut = Folder() + QStringLiteral("/Halb.brf");
    {
        QFile whole(good);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile half(cut);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        half.write(whole.readAll().left(whole.size() / 2));
    }
    for (const Command* kind : {&command::SerialEMail, &command::MultipleLetter}) {
        for (const bool preview : {true, false}) {
            SCOPED_TRACE(testing::Message() << kind->id << (preview ? " preview" : " no preview"));
            Settings().SetValue(u"Mehrfachbrief", u"Vorschau", preview ? 1 : 0);
            briefvorlage::Merken(adressen.Path(), cut);
            WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
                auto* box = dialog.findChild<QComboBox*>();
                ASSERT_EQ(QFileInfo(box->currentText()), QFileInfo(cut));
                const auto* buttons = dialog.findChild<QDialogButtonBox*>();
                const QAbstractButton* ok = nullptr;
                for (QAbstractButton* button : buttons->buttons())
                    ok = buttons->buttonRole(button) == QDialogButtonBox::AcceptRole ? button : ok;
                ASSERT_NE(ok, nullptr);
                EXPECT_FALSE(ok->isEnabled());
                const auto says = [&](const QString& what) {
                    bool said = false;
                    for (const QLabel* label : dialog.findChildren<QLabel*>())
                        said = said || (label->isVisible() && label->text().startsWith(what));
                    return said;
                };
                EXPECT_TRUE(says(text::DocumentNotLoaded.Str()));
                box->setEditText(good);
                EXPECT_TRUE(ok->isEnabled());
                box->setEditText(cut);
                EXPECT_FALSE(ok->isEnabled());
                for (const QString& none :
                     {Folder() + QStringLiteral("/gibtsnicht.brf"), Folder()}) {
                    box->setEditText(good);
                    box->setEditText(none);
                    EXPECT_FALSE(ok->isEnabled()) << none.toStdString();
                    EXPECT_TRUE(says(text::FileDoesNotExistColon.Str())) << none.toStdString();
                }
                dialog.reject();
            });
            Trigger(*kind);
            EXPECT_TRUE(Messages().Done());
        }
    }
    Settings().SetValue(u"Mehrfachbrief", u"Vorschau", 1);
}

// The start dialog lists the templates of a folder as German sorts them, and its pop-up is as
// wide as the longest name needs, within the screen.
TEST_F(Merge, TheStartDialogSortsTheTemplatesInGermanAndShowsTheirWholeNames)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString good = WriteSampleLetter(Folder());
    const QString names[] = {QStringLiteral("Vorlage 500.brf"),
                             QStringLiteral("Ärger mit der Kündigung.brf"),
                             QStringLiteral("vorlage 60.brf"),
                             QStringLiteral("Brief an die Kunden mit einem recht langen Namen, "
                                            "der nicht gekürzt werden soll.brf")};
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(good, Folder() + u'/' + name));
    WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
        auto* box = dialog.findChild<QComboBox*>();
        QStringList listed;
        for (int i = 0; i < box->count(); ++i)
            if (QFileInfo(box->itemText(i)).absolutePath() ==
                QFileInfo(Folder()).absoluteFilePath())
                listed << QFileInfo(box->itemText(i)).completeBaseName();
        listed.removeAll(QFileInfo(good).completeBaseName());
        EXPECT_EQ(listed.join(u'|').toStdString(),
                  "Ärger mit der Kündigung|Brief an die Kunden mit einem recht langen Namen, der "
                  "nicht gekürzt werden soll|vorlage 60|Vorlage 500");
        // Opened, the pop-up stands inside the screen and shows the longest name whole in its
        // row wherever the screen has room for it (on a wide one, run apart).
        const int longest = box->findText(QDir(Folder()).filePath(names[3]));
        ASSERT_GE(longest, 0);
        box->showPopup();
        QAbstractItemView& view = *box->view();
        const QModelIndex row = box->model()->index(longest, box->modelColumn());
        const QRect screen = box->screen()->availableGeometry();
        const QRect popup = view.window()->frameGeometry();
        EXPECT_TRUE(screen.contains(popup)) << popup.width();
        if (popup.width() < screen.width()) {
            EXPECT_GE(view.viewport()->width(), view.sizeHintForIndex(row).width());
        }
        box->hidePopup();
        dialog.reject();
    });
    Trigger(command::MultipleLetter);
    EXPECT_TRUE(Messages().Done());
}

// The templates listed from the folders at hand that are plainly damaged (cut short, their start
// or their header's bytes changed, empty) carry a warning sign and say why, in both start
// dialogs, before one is chosen; the sound ones are listed as they are.
TEST_F(Merge, TheStartDialogsMarkTheDamagedTemplatesTheyList)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString good = WriteSampleLetter(Folder());
    QByteArray whole;
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        whole = file.readAll();
    }
    const qsizetype rtf = whole.indexOf("{\\rtf");
    ASSERT_GT(rtf, 0);
    QByteArray magic = whole;
    magic[1] = char(magic[1] ^ 0x40);
    QByteArray start = whole;
    start[rtf + 2] = 'X';
    const std::pair<QString, QByteArray> damaged[] = {
        {QStringLiteral("Halb.brf"), whole.left(whole.size() / 2)},
        {QStringLiteral("Kopf.brf"), magic},
        {QStringLiteral("Anfang.brf"), start},
        {QStringLiteral("Leer.brf"), QByteArray()},
        // Cut right behind a group's closing brace.
        {QStringLiteral("Gruppe.brf"), whole.left(whole.indexOf('}', whole.size() / 2) + 1)},
    };
    QTemporaryDir away;
    ASSERT_TRUE(away.isValid());
    const QString elsewhere = away.filePath(QStringLiteral("Anderswo.brf"));
    ASSERT_TRUE(QFile::copy(good, elsewhere));
    for (const auto& [name, bytes] : damaged) {
        QFile file(Folder() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    for (const Command* kind : {&command::SerialEMail, &command::MultipleLetter}) {
        SCOPED_TRACE(kind->id);
        briefvorlage::Merken(Doc().Path(), good);
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            auto* box = dialog.findChild<QComboBox*>();
            QStringList marked;
            for (int i = 0; i < box->count(); ++i) {
                const QString tip = box->itemData(i, Qt::ToolTipRole).toString();
                // Only a damaged one has a sign: the box shows a sound one without a gap, and
                // the list keeps the sign's room before every name.
                EXPECT_EQ(box->itemIcon(i).isNull(), tip.isEmpty())
                    << box->itemText(i).toStdString();
                if (tip.isEmpty())
                    continue;
                // A sign that shows on a selected row as well: coloured, not a black outline.
                const QImage sign = box->itemIcon(i).pixmap(16).toImage();
                const QColor middle = sign.pixelColor(5, 12);
                EXPECT_GT(middle.saturation(), 100) << middle.name().toStdString();
                marked << QFileInfo(box->itemText(i)).fileName();
                EXPECT_TRUE(tip.contains(text::DocumentNotLoaded.Str())) << tip.toStdString();
                EXPECT_TRUE(tip.contains(QDir::toNativeSeparators(box->itemText(i))));
            }
            marked.sort();
            EXPECT_EQ(marked.join(u' ').toStdString(),
                      "Anfang.brf Gruppe.brf Halb.brf Kopf.brf Leer.brf");
            // A sound template taken in by "Datei" stands in line with the others.
            QPushButton* file = nullptr;
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                file = button->text() == text::MergeTemplateFile.Str() ? button : file;
            ASSERT_NE(file, nullptr);
            ChooseInFileDialog(elsewhere);
            file->click();
            const int taken = box->findText(elsewhere);
            ASSERT_GE(taken, 0);
            EXPECT_TRUE(box->itemIcon(taken).isNull());
            EXPECT_TRUE(box->itemData(taken, Qt::ToolTipRole).toString().isEmpty());
            for (int i = 0; i < box->count(); ++i) {
                if (QFileInfo(box->itemText(i)).fileName() == u"Halb.brf") {
                    EXPECT_TRUE(box->itemData(i, Qt::ToolTipRole)
                                    .toString()
                                    .contains(text::LetterTemplateIncomplete.Str()));
                }
            }
            dialog.reject();
        });
        Trigger(*kind);
        EXPECT_TRUE(Messages().Done());
    }
}

// A letter open on the file holds back the other letters but not the serial e-mail, which
// may open twice with two templates; closing the address window closes them all.
TEST_F(Merge, SerialEMailOpensBesideTheFilesLetterAndClosesWithTheAddressWindow)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& adressen = Doc();
    briefvorlage::Merken(adressen.Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    ASSERT_EQ(Documents::OfKind(DocumentKind::Letter).size(), 1u);
    CMainFrame::Instance()->Activate(adressen);
    EXPECT_FALSE(Trigger(command::MultipleLetter));
    MehrfachbriefFenster* mail = OpenMerge(command::SerialEMail);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->Merge().Count(), 3);

    CMainFrame::Instance()->Activate(adressen);
    const QString other = Folder() + QStringLiteral("/zwei");
    ASSERT_TRUE(QDir().mkpath(other));
    briefvorlage::Merken(adressen.Path(), WriteSampleLetter(other));
    WhenShown<MehrfachbriefDialog>([](MehrfachbriefDialog& dialog) {
        dialog.SetChoice(Datenbereich::Alle);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::SerialEMail));
    ASSERT_EQ(Documents::OfKind(DocumentKind::SerialMail).size(), 2u);

    CMainFrame::Instance()->Activate(adressen);
    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_TRUE(Documents::OfKind(DocumentKind::SerialMail).empty());
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Letter).empty());
}

// In a main window as narrow as at 200 %, the zoom box of the mail merge and of the serial
// e-mail waits behind its bar's arrow: Shift+F6 from the letter reaches it, and Escape or Tab
// lead back.
TEST_F(Merge, TheZoomBoxBehindTheArrowIsReachedFromTheLetter)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    CMainFrame& main = *CMainFrame::Instance();
    main.showNormal();
    main.resize(400, 500);
    for (const Command* kind : {&command::MultipleLetter, &command::SerialEMail}) {
        SCOPED_TRACE(kind->id);
        MehrfachbriefFenster* window = OpenMerge(*kind);
        ASSERT_NE(window, nullptr);
        QApplication::processEvents();
        main.layout()->activate();
        MehrfachbriefZoomBox* box = nullptr;
        for (MehrfachbriefZoomBox* each : main.findChildren<MehrfachbriefZoomBox*>()) {
            if (each->parentWidget()->isVisible())
                box = each;
        }
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->isHidden()) << "the box has room in its row";
        // From the letter and from every other field of the window, as the serial e-mail's
        // Betreff, and back to where the walk began.
        std::vector<QWidget*> origins{&window->Editor()};
        if (auto* subject = window->findChild<QLineEdit*>(); subject && subject->isVisible())
            origins.push_back(subject);
        EXPECT_EQ(origins.size(), kind == &command::SerialEMail ? 2u : 1u);
        for (QWidget* origin : origins) {
            // A field comes back with its caret where it stood and nothing selected, so
            // that the next key does not replace the subject.
            auto* field = qobject_cast<QLineEdit*>(origin);
            for (const int back : {int(Qt::Key_Tab), int(Qt::Key_F6)}) {
                SCOPED_TRACE(back);
                if (field) {
                    field->setText(u"Angebot März"_qs);
                    field->setCursorPosition(3);
                }
                origin->setFocus();
                Press(Qt::Key_F6, Qt::ShiftModifier);
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_TRUE(box->isVisible());
                Press(back);
                EXPECT_EQ(QApplication::focusWidget(), origin);
                if (field) {
                    EXPECT_FALSE(field->hasSelectedText());
                    EXPECT_EQ(field->cursorPosition(), 3);
                }
            }
        }
        EXPECT_TRUE(MehrfachbriefDoc::OpenFor(Adressen())->CloseFile(false));
        QApplication::processEvents();
    }
}

// The serial e-mail's letter keeps Tab and Shift+Tab as the letter window does; F6 leads out to
// the window's other controls, and F6 or Shift+F6 lead back from them and from the zoom box of
// the tool bar, which takes only a zoom.
TEST_F(Merge, TheKeysLeadOutOfTheSerialEMailsLetterAndBack)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    MehrfachbriefFenster* window = OpenMerge(command::SerialEMail);
    ASSERT_NE(window, nullptr);
    TextEditor& editor = window->Editor();
    const auto inLetter = [&editor] { return QApplication::focusWidget() == &editor; };
    editor.setFocus();
    const QString letter = editor.Dokument().Text().toPlainText();
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(inLetter());
    EXPECT_EQ(editor.Dokument().Text().toPlainText(), letter);
    Press(Qt::Key_F6);
    EXPECT_FALSE(inLetter());
    QWidget* outside = QApplication::focusWidget();
    EXPECT_TRUE(window->isAncestorOf(outside));
    // Shift+F6 leads from there to the zoom box, as from the letter, and F6 back.
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(qobject_cast<MehrfachbriefZoomBox*>(QApplication::focusWidget()));
    Press(Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), outside);
    auto* subject = window->findChild<QLineEdit*>();
    ASSERT_NE(subject, nullptr);
    subject->setFocus();
    Press(Qt::Key_F6);
    EXPECT_TRUE(inLetter());

    const auto boxes = CMainFrame::Instance()->findChildren<MehrfachbriefZoomBox*>();
    ASSERT_EQ(boxes.size(), 1);
    MehrfachbriefZoomBox* box = boxes.front();
    const QString shown = box->currentText();
    ShowTool(*box);
    box->setFocus();
    box->lineEdit()->clear();
    TypeHere(QStringLiteral("x8"));
    EXPECT_EQ(box->currentText(), u"8");
    Press(Qt::Key_F6);
    EXPECT_TRUE(inLetter());
    EXPECT_EQ(box->currentText(), shown);
    // Tab and Shift+Tab lead back to the letter too, where they went on into the address window.
    for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        ShowTool(*box);
        box->setFocus();
        Press(Qt::Key_Tab, modifiers);
        EXPECT_TRUE(inLetter()) << modifiers;
    }
    CloseMerge();
}

TEST_F(Merge, BothWindowsTakeTheKeysAsTheyOpenAndTheirMenusHaveLettersAndIcons)
{
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_FALSE(CommandIcon(command::Internet).pixmap(16).isNull());
    for (const Command* opening : {&command::MultipleLetter, &command::SerialEMail}) {
        SCOPED_TRACE(QString::fromUtf16(opening->text).toStdString());
        MehrfachbriefFenster* window = OpenMerge(*opening);
        ASSERT_NE(window, nullptr);
        // Alt and a menu's letter reach the bar without a click into the page first.
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && window->isAncestorOf(focus))
            << (focus ? focus->metaObject()->className() : "no focus");

        QMenuBar& bar = *CMainFrame::Instance()->menuBar();
        QStringList titles;
        QStringList faults;
        for (QAction* entry : bar.actions()) {
            if (!entry->menu() || !entry->isVisible())
                continue;
            titles << entry->text();
            emit entry->menu()->aboutToShow();
            key_letters::MenuFaults(*entry->menu(), QString(), faults);
            for (const QAction* action : entry->menu()->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                // Each way of sending has a picture.
                if (action->text().contains(QStringLiteral("Senden")) &&
                    action->icon().pixmap(16).isNull())
                    faults << QStringLiteral("no icon: ") + action->text();
            }
        }
        faults << SharedAccessKeys(titles);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        CloseMerge();
    }
}
