// The address window's calls of the directory lookup, through a lookup that records them.
#include "lookup/AdressAuskunft.h"

#include "addresswindow/FensterDoc.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Lookup.h"
#include "support/app/AppFixture.h"

namespace {

// The tests put a fake lookup in place of the real service, trigger the window's commands and then
// check what reached the fake. Both sides share one record: the test sets route and placeable to
// steer the fake's answers, and the fake adds each call to shown and searched. The lookup is
// installed before the window starts and taken out again in TearDown.
struct Aufzeichnung
{
    std::vector<std::pair<Teilnehmer, AuskunftDienst::Route>> shown;
    QStringList searched;
    bool route = false;
    bool placeable = true;
};

class FakeAuskunft : public AuskunftDienst
{
public:
    explicit FakeAuskunft(Aufzeichnung& record)
        : m_record(record)
    {}
    bool MapReady() const override { return true; }
    std::optional<QPointF> FindCoordinates(const QString&, const QString&,
                                           const QString&) const override
    {
        // One fixed point whatever the address; nullopt stands for an address that cannot be
        // placed.
        return m_record.placeable ? std::optional(QPointF(7.1, 50.7)) : std::nullopt;
    }
    bool HasRoute() const override { return m_record.route; }
    bool ShowOnMap(const Teilnehmer& entry, Route route) override
    {
        m_record.shown.emplace_back(entry, route);
        return true;
    }
    void SearchPhoneDirectory(const QString& name) override { m_record.searched << name; }

private:
    // A reference, so the test can change the answers after the service has taken ownership of the
    // fake.
    Aufzeichnung& m_record;
};

class AddressLookup : public AppFixture
{
protected:
    void TearDown() override
    {
        // The installed lookup is shared by the whole program: left in place, it would reach later
        // tests, and one of them expects none.
        AuskunftDienst::Install(nullptr);
        AppFixture::TearDown();
    }
};

} // namespace

TEST_F(AddressLookup, WithoutALookupTheCommandsAreGreyed)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    EXPECT_FALSE(Trigger(command::ShowOnMap));
    EXPECT_FALSE(Trigger(command::PhoneBook));
}

TEST_F(AddressLookup, TheShownAddressGoesToTheMapAndItsNameToTheDirectory)
{
    Aufzeichnung record;
    AuskunftDienst::Install(std::make_unique<FakeAuskunft>(record));
    ASSERT_TRUE(Start({WriteSample(3)}));
    // The firm's name when there is one, else the person's.
    const QString firm = Shown(QStringLiteral("FIRMA"));
    const QString name = firm.isEmpty() ? Shown(QStringLiteral("NACHNAME")) : firm;
    ASSERT_TRUE(Trigger(command::ShowOnMap));
    ASSERT_EQ(record.shown.size(), 1u);
    // Refers into the vector, so it holds only until the next ShowOnMap appends and may move the
    // elements.
    const Teilnehmer& entry = record.shown[0].first;
    EXPECT_EQ(entry.postalCode, Shown(QStringLiteral("PLZ")));
    EXPECT_EQ(entry.place, Shown(QStringLiteral("ORT")));
    EXPECT_EQ(entry.street, Shown(QStringLiteral("STRASSE")));
    EXPECT_TRUE(entry.name.endsWith(name)) << entry.name.toStdString();
    EXPECT_EQ(entry.position, QPointF(7.1, 50.7));
    EXPECT_EQ(record.shown[0].second, AuskunftDienst::Route::MakeDestination);

    // With a route computed the user decides; Cancel shows nothing.
    record.route = true;
    Messages().Expect(text::ClearEarlierRoute, Answer::No);
    ASSERT_TRUE(Trigger(command::ShowOnMap));
    EXPECT_EQ(record.shown.back().second, AuskunftDienst::Route::Keep);
    Messages().Expect(text::ClearEarlierRoute, Answer::Cancel);
    ASSERT_TRUE(Trigger(command::ShowOnMap));
    // One entry from the first call and one from No; Cancel added none.
    EXPECT_EQ(record.shown.size(), 2u);

    record.placeable = false;
    // The route is still set, yet only this message is expected: without coordinates the route
    // question does not come up.
    Messages().Expect(text::NoCoordinates);
    ASSERT_TRUE(Trigger(command::ShowOnMap));
    EXPECT_EQ(record.shown.size(), 2u);
    EXPECT_TRUE(Messages().Done());

    // Still not placeable, which the search by name does not need.
    ASSERT_TRUE(Trigger(command::PhoneBook));
    ASSERT_EQ(record.searched.size(), 1);
    EXPECT_TRUE(record.searched[0].startsWith(name));
}
