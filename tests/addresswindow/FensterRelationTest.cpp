/*
 * Runs the address window's search over a sample of 400 records and compares the record numbers in
 * Found() with a list built another way: by walking the sort's index and testing each name in C++.
 * Content and order are both checked. The same filter runs in Browse mode and again in LongRun
 * mode, where a timer looks at the progress window from inside Run. Both tests call Start before
 * they ask for the document, set the mode back to Browse after the long run and end with Stop.
 */
#include "addresswindow/FensterRelation.h"

#include "addresswindow/FensterDoc.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LProgressDialog.h"
#include "resources/texts/Common.h"
#include "support/ProgressWindows.h"
#include "support/app/AppFixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QTimer>

namespace {

// The records of the sort in use whose NACHNAME holds the text, read one by one.
std::vector<std::uint32_t> Expected(AdressTabelle& table, std::string_view part)
{
    // The walk only collects the numbers. The records are read after it has ended, so Go does not
    // move the table while its index is being walked.
    std::vector<std::uint32_t> order;
    EXPECT_FALSE(
        table.Index()->Walk(*table.SortTag(), false, [&](std::string_view, std::uint32_t recNo) {
            order.push_back(recNo);
            return true;
        }));
    const int field = *table.FieldIndex(QStringLiteral("NACHNAME"));
    std::vector<std::uint32_t> expected;
    for (std::uint32_t recNo : order) {
        EXPECT_FALSE(table.Table().Go(recNo));
        std::string name = table.Record().Text(field);
        // toupper takes only unsigned char values and EOF; where char is signed, an umlaut byte
        // would reach it as a negative number without the cast.
        for (char& c : name)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (name.find(part) != std::string::npos)
            expected.push_back(recNo);
    }
    return expected;
}

} // namespace

using FensterRelationTest = AppFixture;

TEST_F(FensterRelationTest, FindsTheMatchingRecordsInTheSortOrderWithAndWithoutProgress)
{
    ASSERT_TRUE(Start({WriteSample(400)}));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(doc.Table()->SortTag());
    ASSERT_FALSE(doc.Table()->CurrentSort().isEmpty()); // a sort of the mask, not record order
    const std::vector<std::uint32_t> expected = Expected(*doc.Table(), "ER");
    // Neither none nor all 400: otherwise a search that finds nothing, or one that ignores its
    // filter, would pass as well.
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), 400u);

    const FensterRelation::Search search{.filter = QStringLiteral("'ER' $ UPPER(NACHNAME)")};
    ASSERT_FALSE(doc.Relation().Run(search)) << "quiet, outside a long run";
    EXPECT_EQ(doc.Relation().Found(), expected);

    // As a long run: the progress window is up while it works, and the busy flag is given back.
    bool windowSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { windowSeen |= ShownProgressWindow() != nullptr; });
    // An interval of 0 fires whenever the event loop is idle. Run blocks this function, so the
    // timer ticks during the search only if the search itself lets events through.
    watch.start(0);
    doc.SetOperationMode(FensterDoc::Mode::LongRun);
    EXPECT_FALSE(doc.Relation().Run(search));
    doc.SetOperationMode(FensterDoc::Mode::Browse);
    watch.stop();
    EXPECT_TRUE(windowSeen);
    EXPECT_EQ(doc.Relation().Found(), expected);
    EXPECT_FALSE(BusyState::Instance().IsBusy());
    EXPECT_EQ(doc.OperationMode(), FensterDoc::Mode::Browse);

    FensterRelation::Search backwards = search;
    backwards.reverse = true;
    ASSERT_FALSE(doc.Relation().Run(backwards));
    EXPECT_EQ(doc.Relation().Found(),
              std::vector<std::uint32_t>(expected.rbegin(), expected.rend()));

    // A filter the engine refuses, and one that finds nothing.
    EXPECT_EQ(doc.Relation().Run({.filter = QStringLiteral("NACHNAME = ")}).kind,
              dbase::ErrorKind::Invalid);
    EXPECT_TRUE(doc.Relation().Found().empty());
    ASSERT_FALSE(doc.Relation().Run({.filter = QStringLiteral("NACHNAME = 'Niemand-Da'")}));
    EXPECT_TRUE(doc.Relation().Found().empty());
    Stop();
}

TEST_F(FensterRelationTest, CancelInTheProgressWindowStopsTheSearchAtOnce)
{
    ASSERT_TRUE(Start({WriteSample(400)}));
    FensterDoc& doc = Doc();
    // A search without a filter finds all 400 records, which leaves a full list for the cancelled
    // run to clear.
    ASSERT_FALSE(doc.Relation().Run({}));
    ASSERT_EQ(doc.Relation().Found().size(), 400u);

    Messages().Expect(text::CancelAction, Answer::Yes);
    QElapsedTimer sinceCancel;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (LProgressDialog* window = ShownProgressWindow()) {
            // Stopped before the click, since the click can bring up the question whose answer is
            // scripted above, and a further tick during it would press the button again.
            press.stop();
            sinceCancel.start();
            window->findChild<QDialogButtonBox*>()->buttons().first()->click();
        }
    });
    press.start(0);
    doc.SetOperationMode(FensterDoc::Mode::LongRun);
    const dbase::Error error = doc.Relation().Run({.filter = QStringLiteral(".NOT. DELETED()")});
    doc.SetOperationMode(FensterDoc::Mode::Browse);
    ASSERT_TRUE(sinceCancel.isValid()) << "the progress window never showed";
    EXPECT_LT(sinceCancel.elapsed(), 250);
    EXPECT_EQ(error.kind, dbase::ErrorKind::Cancelled);
    EXPECT_TRUE(doc.Relation().Found().empty());
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(BusyState::Instance().IsBusy());
    Stop();
}
