// The rudevav bar's club row: made for a game whose one rudevav is the club rudevav, it shows
// the club's amount at every clubs update and keeps the last one while the rudevav is blocked.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/rudevavbar/RudevavBarFixture.h"
#include "features/social/clubs/ClubsContent.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsRudevavBarRow.h"
#include "platform/content/BuiltInContent.h"
#include "platform/ui/RichText.h"

namespace clubsrow {
namespace {

namespace Clubs = features::social::Clubs;
using rudevavbartest::Entry;
using rudevavbartest::Rudevav;

// Runs the rudevav bar next to a clubs feature and checks the amount held by the club's row. SetUp
// installs the clubs services and content before the bar starts and then creates the feature.
// ClubAmount pushes a new club rudevav into that feature and runs the loop so that the row can
// follow. Time is the serverTime member, which a test moves by hand, so a block can end without
// waiting.
constexpr std::int64_t Now = 1'800'000'000;

class ClubsRudevavBarRowTest : public rudevavbartest::RudevavBarTestBase {
protected:
    void SetUp() override {
        RudevavBarTestBase::SetUp();
        Clubs::Feature::Services services;
        // Reads the member at each call, so assigning serverTime is enough to move the clock.
        services.serverTime = [this] { return serverTime; };
        Clubs::Feature::SetServices(std::move(services));
        Clubs::RegisterClubsContent({kSkin});
        UseContent({});
        Start();
        feature = &loop.Scenes().ActiveScene().CreateObject("Clubs").AddComponent<Clubs::Feature>();
        loop.RunFrame();
    }
    // Clubs content and services are shared beyond this fixture, so they are taken back here
    // before the base class cleans up; otherwise they would still be there for the next test.
    void TearDown() override {
        using platform::content::BuiltInContent;
        using platform::content::ResourceType;
        BuiltInContent::Remove("clubs/scenes/clubspopup", ResourceType::Scene);
        for (const char* address : {"clubs/prefabs/clubcard", "clubs/prefabs/membercard"}) {
            BuiltInContent::Remove(address, ResourceType::ObjectTemplate);
        }
        // The stored clock function captures this fixture and must be replaced before the fixture
        // is destroyed.
        Clubs::Feature::SetServices({});
        RudevavBarTestBase::TearDown();
    }
    // Hands over a new rudevav object at each call. Without blockedUntil the rudevav has no block.
    void ClubAmount(std::int64_t amount, std::optional<std::int64_t> blockedUntil = {}) {
        auto rudevav = std::make_shared<Clubs::Rudevav>();
        rudevav->amount = amount;
        rudevav->_blockedUntil = blockedUntil;
        feature->SetClubRudevav(std::move(rudevav));
        loop.RunFrames(2);
    }

    std::int64_t serverTime = Now;
    Clubs::Feature* feature = nullptr;
};

TEST_F(ClubsRudevavBarRowTest, TheClubRowFollowsTheClubsAmountUnlessBlocked) {
    // Set before the row exists, so the row's first amount has to come from what the feature
    // already holds.
    ClubAmount(1'234'567);
    Catalogue({Entry("club-classic", {Rudevav("club-pot", "club-rudevav", "club", 1000)})});
    SetGame("club-classic");
    const auto rows = TemplateRows();
    ASSERT_EQ(rows.size(), 1U);
    auto* row = dynamic_cast<Clubs::ClubsRudevavBarRow*>(rows[0]);
    ASSERT_NE(row, nullptr) << "the clubs' row kind";
    EXPECT_EQ(Text(row->GetObject(), "Title"), "CLUB RUDEVAV");
    EXPECT_EQ(row->LastAmount(), 1'234'567) << "the club's amount, not the catalogue's";
    EXPECT_EQ(row->Summary(),
              "club-pot " + platform::ui::RichText::Strip(
                                core::l10n::CoreExtensionMethods::ToChipString(1'234'567)));

    ClubAmount(1'300'000);
    EXPECT_EQ(row->LastAmount(), 1'300'000);

    // The clock still stands at Now, 60 seconds before the end of the block, so the row keeps
    // 1'300'000.
    ClubAmount(1'400'000, Now + 60);
    EXPECT_EQ(row->LastAmount(), 1'300'000) << "blocked: the last amount stays";
    serverTime = Now + 61;
    // Sent again because moving the clock does not bring a clubs update by itself.
    ClubAmount(1'400'000, Now + 60);
    EXPECT_EQ(row->LastAmount(), 1'400'000) << "the block ended by the server clock";
}

}  // namespace
}  // namespace clubsrow
