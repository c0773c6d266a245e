// Starting a serial e-mail from the address window: the form needs a field with the e-mail role,
// and without one the mask designer is offered where it may open.
#include "addressfile/mask/MaskTable.h"
#include "dbase/Table.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Merge.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "support/app/AppFixture.h"

#include <gtest/gtest.h>

namespace {

using SerienEMailStart = AppFixture;

// Takes the e-mail role from every field of the file's mask.
void DropEMailRole(const QString& addressFile)
{
    auto table = dbase::Table::Open(MaskTable::PathFor(addressFile).toStdString());
    ASSERT_TRUE(table);
    const int role = *(*table)->FieldIndex("EIGENSCH");
    int dropped = 0;
    for (std::uint32_t n = 1; n <= (*table)->RecCount(); ++n) {
        ASSERT_FALSE((*table)->Go(n));
        if ((*table)->Record().Number(role).value_or(0) != 22)
            continue;
        ASSERT_FALSE((*table)->Record().SetNumber(role, 0));
        ASSERT_FALSE((*table)->Change());
        ++dropped;
    }
    ASSERT_GT(dropped, 0) << "the sample has an e-mail field";
}

void GrantAllBut(std::optional<Right> missing)
{
    Rights rights;
    rights.set();
    if (missing)
        rights.reset(std::size_t(*missing));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    CommandRouter::Instance().UpdateStates();
}

TEST_F(SerienEMailStart, WithoutAnEMailFieldTheMaskDesignerIsOfferedWhereItMayOpen)
{
    const QString path = WriteSample(3);
    DropEMailRole(path);
    ASSERT_TRUE(Start({path}));

    Messages().Expect(text::MergeNoEMailFieldOffer, Answer::No);
    EXPECT_TRUE(Trigger(command::SerialEMail));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(Documents::OfKind(DocumentKind::SerialMail).empty());
    EXPECT_TRUE(Documents::OfKind(DocumentKind::MaskDesigner).empty());

    // A user who may not design masks is only told what is missing.
    GrantAllBut(Right::Masks);
    Messages().Expect(text::MergeNoEMailField);
    EXPECT_TRUE(Trigger(command::SerialEMail));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(Documents::OfKind(DocumentKind::MaskDesigner).empty());

    GrantAllBut(std::nullopt);
    Messages().Expect(text::MergeNoEMailFieldOffer, Answer::Yes);
    EXPECT_TRUE(Trigger(command::SerialEMail));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(Documents::OfKind(DocumentKind::SerialMail).empty());
    EXPECT_EQ(Documents::OfKind(DocumentKind::MaskDesigner).size(), 1u);
    // The open designer makes the program ask before it ends.
    Messages().Expect(text::QuitProgram);
}

} // namespace
