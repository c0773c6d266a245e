/*
 * Checks the editing of a list of entries, from the plain string functions up to the dialogs. A
 * list is stored as one string, which ListenEintraege splits into rows and joins again.
 * EintragslisteDialog edits the rows and opens a ListeneintragDialog for each entry typed, so a
 * test arranges the typing before it calls OnNew or OnChange.
 */
#include "designer/EintragslisteDialog.h"
#include "designer/ListenEintraege.h"
#include "designer/ListeneintragDialog.h"
#include "designer/SortierListe.h"
#include "resources/texts/DesignerDialogs.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList Rows(const char* letters)
{
    QStringList rows;
    for (const char* c = letters; *c; ++c)
        rows << QString(QChar(*c));
    return rows;
}

// Counts the short refusals instead of beeping.
struct Refusals
{
    // The hook holds this object's address; the destructor takes it out again, or a later refusal
    // would write to a dead counter.
    Refusals()
    {
        SetRefusalHook([this](Refusal) { ++count; });
    }
    ~Refusals() { SetRefusalHook({}); }
    int count = 0;
};

void TypeEntry(const QString& entry)
{
    // The entry is captured by value, because the function has returned by the time the dialog
    // appears.
    WhenShown<ListeneintragDialog>([entry](ListeneintragDialog& dialog) {
        dialog.Box()->setText(entry);
        dialog.accept();
    });
}

} // namespace

TEST(ListenEintraege, SplitsSkippingEmptyEntriesAndMovesRowsByIndex)
{
    // Character 29 separates the entries; two in a row enclose an empty entry, which Split drops.
    const QChar gs(char16_t(29));
    EXPECT_EQ(ListenEintraege::Split(u"A"_qs + gs + gs + u"B"_qs), Rows("AB"));
    EXPECT_EQ(ListenEintraege::Join(Rows("AB")), u"A"_qs + gs + u"B"_qs);

    struct Case
    {
        std::vector<int> dragged;
        int target;
        const char* expected;
    };
    // The dragged rows are taken out first, and the target then counts among the rows that stay:
    // for {0, 2} onto 1, B and D stay and A and C go in at 1, giving BACD. A target of -1 or past
    // the end appends.
    const Case cases[] = {
        {{0}, 2, "BCAD"},    // A onto C
        {{3}, 1, "ADBC"},    // D onto B
        {{1}, 3, "ACDB"},    // B onto D, the last row
        {{1}, -1, "ACDB"},   // below the last row
        {{0, 2}, 1, "BACD"}, // two rows keep their order
        {{0, 1}, 2, "CDAB"}, // past the rows that stay: appended, not lost
        {{2, 3}, 3, "ABCD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListenEintraege::Move(Rows("ABCD"), c.dragged, c.target).join(QString()),
                  QString::fromLatin1(c.expected))
            << c.target;
    // Equal beginnings do not get in each other's way.
    EXPECT_EQ(ListenEintraege::Move({u"AB"_qs, u"B"_qs, u"C"_qs}, {1}, -1),
              QStringList({u"AB"_qs, u"C"_qs, u"B"_qs}));
}

TEST(EintragslisteDialog, EntriesStayUniqueWithoutRegardToCase)
{
    const QChar gs(char16_t(29));
    EintragslisteDialog dialog(nullptr, u"ABC"_qs + gs + u"def"_qs);
    Refusals refusals;
    TypeEntry(u"abc"_qs);
    dialog.OnNew();
    EXPECT_EQ(refusals.count, 1);
    // Trailing blanks are cut before the entry is stored.
    TypeEntry(u"Neu  "_qs);
    dialog.OnNew();
    EXPECT_EQ(dialog.List()->Texts(), QStringList({u"ABC"_qs, u"def"_qs, u"Neu"_qs}));

    // Changing abc into ABC in place is refused too; the list holds it, ignoring case.
    dialog.List()->clearSelection();
    dialog.List()->topLevelItem(1)->setSelected(true);
    TypeEntry(u"DEF"_qs);
    dialog.OnChange();
    EXPECT_EQ(refusals.count, 2);
    TypeEntry(u"Ghi"_qs);
    dialog.OnChange();
    EXPECT_EQ(dialog.List()->Texts(), QStringList({u"ABC"_qs, u"Ghi"_qs, u"Neu"_qs}));

    MessageScript messages;
    messages.Expect(text::ReallyDelete, Answer::Yes);
    dialog.List()->clearSelection();
    dialog.List()->topLevelItem(0)->setSelected(true);
    dialog.List()->topLevelItem(2)->setSelected(true);
    dialog.OnDelete();
    // Ghi is the only row left; dropping it below the last row must neither lose nor double it.
    dialog.List()->topLevelItem(0)->setSelected(true);
    dialog.List()->DropSelectedOn(-1);
    dialog.accept();
    EXPECT_EQ(dialog.Entries(), u"Ghi"_qs);
    EXPECT_TRUE(messages.Done());
}

TEST(ListeneintragDialog, RefusesBlanksAndCutsALongEntryOnRequest)
{
    ListeneintragDialog dialog(nullptr, {});
    dialog.show();
    dialog.Box()->setText(u"   "_qs);
    QApplication::processEvents();
    dialog.Box()->setFocus();
    QTest::keyClick(dialog.Box(), Qt::Key_Space);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    MessageScript messages;
    messages.Expect(text::EntryTooLong, Answer::No).Expect(text::EntryTooLong, Answer::Yes);
    // One character over the limit of 250. No keeps the dialog open, Yes cuts the last character
    // and accepts.
    dialog.Box()->setText(QString(251, u'x'));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    dialog.accept();
    EXPECT_EQ(dialog.Entry().size(), 250);
    EXPECT_TRUE(messages.Done());
}
