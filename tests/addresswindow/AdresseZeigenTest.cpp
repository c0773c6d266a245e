/*
 * Runs the application on a sample address file and checks that a request for an address number
 * moves the form or the table's current row, and is refused during criteria entry.
 */
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "support/app/AppFixture.h"

using AdresseZeigen = AppFixture;

// Other windows ask for an address by its number; the form moves there unless the user is
// entering criteria, where a move would lose what was typed.
TEST_F(AdresseZeigen, MovesToTheAddressUnlessCriteriaAreBeingEntered)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    const int first = Doc().CurrentNumber();
    ASSERT_TRUE(Trigger(command::NextRecord));
    const int second = Doc().CurrentNumber();
    // With equal numbers, the move back to the first address would pass without moving anything.
    ASSERT_NE(first, second);
    EXPECT_TRUE(Doc().ShowAddress(first));
    EXPECT_EQ(Doc().CurrentNumber(), first);

    ASSERT_TRUE(Trigger(command::SearchFilter));
    ASSERT_EQ(Doc().OperationMode(), FensterDoc::Mode::Criteria);
    // Expected before the call, because the refusal shows its message while ShowAddress runs.
    Messages().Expect(text::CannotPositionAddressFile);
    EXPECT_FALSE(Doc().ShowAddress(second));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::Criteria);
}

TEST_F(AdresseZeigen, TheTableStaysAndMakesTheAddressesRowCurrent)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    ASSERT_TRUE(Trigger(command::Table));
    FensterTabelle& grid = *Doc().Grid();
    // The address number of the row at index 4, so the result can be checked by index and by
    // number.
    const int wanted = int(grid.RowNumber(4));
    ASSERT_GT(wanted, 0);
    // Called without a document: the path alone selects the open window.
    EXPECT_TRUE(FensterDoc::ShowAddressIn(Doc().Path(), wanted));
    EXPECT_TRUE(Doc().InTableMode());
    EXPECT_EQ(grid.CurrentRowIndex(), 4);
    EXPECT_EQ(Doc().CurrentNumber(), wanted);
}
