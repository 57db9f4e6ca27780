// The profile's clubs card and link on the clubs state: the invitation for a player without a
// club, the club's logo, name and rank for a member, and the rank holder's width by screen shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClubsFixture.h"
#include "features/social/clubs/ClubsFeatureV2.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace clubstest {
namespace {

using platform::engine::Object;
using Ratio = foundation::ExtensionMethods::AspectRatio;

// Builds a clubs card by hand, hands a clubs state to the fixture's Take and checks which of the
// card's objects are active and what its texts say. The constructor wires the children into the
// card's public fields; a test then calls Take before Initialize, so the card is set up on a state
// that is already there. The last test needs no card, as it calls static functions of the card's
// class.
class ClubsProfileCardTest : public ClubsTest {
protected:
    ClubsProfileCardTest() {
        Object& root = Scene().CreateObject("Card");
        // Inactive while the parts are added and wired, so the card is complete by the time the
        // root is activated at the end.
        root.SetActive(false);
        card = &root.AddComponent<Clubs::ClubsFeatureV2>();
        icon = &Object::Create("Icon", &root).AddComponent<foundation::SkinableImage>();
        card->featureIcon = icon;
        status = &Object::Create("Status", &root).AddComponent<foundation::SkinableText>();
        card->featureStatus = status;
        holder = &Object::Create("RankHolder", &root);
        card->rankHolder = holder;
        defaultIcon = &Object::Create("DefaultIcon", &root);
        card->defaultIcon = defaultIcon;
        Object& rank = Object::Create("RankText", &root);
        rank.AddComponent<platform::ui::Text>();
        card->rankTxt = &rank.AddComponent<ui::LocalizedText>();
        Object& level = Object::Create("RankLevel", &root);
        level.AddComponent<platform::ui::Text>();
        card->rankLevel = &level.AddComponent<ui::LocalizedText>();
        root.SetActive(true);
    }

    Clubs::ClubsFeatureV2* card = nullptr;
    foundation::SkinableImage* icon = nullptr;
    foundation::SkinableText* status = nullptr;
    Object* holder = nullptr;
    Object* defaultIcon = nullptr;
};

TEST_F(ClubsProfileCardTest, APlayerWithoutAClubIsInvitedAndSeesNoRank) {
    // Status 2 is a player without a club; status 0 in the next test is a member.
    Take(StateJson(2));
    card->Initialize();
    EXPECT_FALSE(card->Available());
    EXPECT_TRUE(defaultIcon->ActiveSelf());
    EXPECT_FALSE(icon->GetObject().ActiveSelf());
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_FALSE(card->rankLevel->GetObject().ActiveSelf()) << "no club, no club level";
    EXPECT_EQ(status->GetText(), "clubs.join_public_club");
}

TEST_F(ClubsProfileCardTest, AMemberOfAnUnlockedClubSeesItsLogoNameAndRank) {
    // Rank 1 covers levels 1 to 5. Rank 2 starts at 6 and has no levelMax, which leaves it open at
    // the top.
    Take(StateJson(
        0, "club-1", "[]",
        R"("RankPath": [{"rank": 1, "levelMin": 1, "levelMax": 5}, {"rank": 2, "levelMin": 6}])"));
    card->Initialize();
    // Stops the test here if the feature is locked, since the checks below are meant for an
    // unlocked club.
    ASSERT_TRUE(feature->IsUnlocked());
    EXPECT_TRUE(card->Available());
    EXPECT_FALSE(defaultIcon->ActiveSelf());
    EXPECT_EQ(status->GetText(), "Club club-1");
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(card->rankTxt->TranslationSlug(), "clubs.rank_title");
    EXPECT_TRUE(card->rankLevel->GetObject().ActiveSelf());
}

TEST(ClubsProfileCardRulesTest, TheRankHolderWidensWithTheScreenAndLogosHaveTheirFolder) {
    // Ordered by shape the widths grow: 4:3 gives 10, 16:10 gives 30, 16:9 gives 70 and 21:9 gives
    // 115.
    const std::vector<std::pair<Ratio, double>> widths = {
        {Ratio::AR_4_3, 10}, {Ratio::AR_16_9, 70}, {Ratio::AR_16_10, 30}, {Ratio::AR_21_9, 115}};
    for (const auto& [ratio, width] : widths) {
        EXPECT_EQ(Clubs::ClubsFeatureV2::RankHolderWidth(ratio), width) << static_cast<int>(ratio);
    }
    EXPECT_EQ(Clubs::ClubsFeatureV2::GetClubsLogo("logo_2"), "clubs/clublogos/logo_2");
    EXPECT_EQ(Clubs::ClubsFeatureV2::GetClubsLogo(""), "");
}

}  // namespace
}  // namespace clubstest
