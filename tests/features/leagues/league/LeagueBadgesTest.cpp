// The small league views: the button below and above the league's level, the avatar ring with
// the player's own division and a Frame cosmetic, and both profile cards without a division.

#include "features/leagues/league/AvatarLeagueRing.h"
#include "features/leagues/league/LeagueButton.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueProfileCard.h"
#include "features/leagues/league/LeagueProfileCardV2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/Avatar.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace leaguebadgestest {
namespace {

using features::leagues::League::AvatarLeagueRing;
using features::leagues::League::Feature;
using features::leagues::League::LeagueButton;
using features::leagues::League::LeagueFeature;
using features::leagues::League::LeagueFeatureV2;
using platform::engine::Object;

foundation::SkinableText& Text(Object& parent, const char* name) {
    return Object::Create(name, &parent).AddComponent<foundation::SkinableText>();
}

foundation::SkinableImage& Image(Object& parent, const char* name) {
    return Object::Create(name, &parent).AddComponent<foundation::SkinableImage>();
}

// Gives each test a league feature with division 4 and rank 7, open from level 10, and a player of
// level 12. The views are not handed the feature: they are expected to find its values by
// themselves.
class LeagueBadgesTest : public ::testing::Test {
protected:
    LeagueBadgesTest() {
        // The callbacks read the fixture's fields when they are called, so a test can change level
        // or admin later without setting the services again.
        Feature::Services services;
        services.level = [this] { return level; };
        services.isAdmin = [this] { return admin; };
        // Popups and overlays go into the same list, since these tests only compare the address
        // that was opened.
        services.showPopupScene = [this](const std::string& a) { opened.push_back(a); };
        services.showOverlayScene = [this](const std::string& a) { opened.push_back(a); };
        // The services are static state of Feature, so they are set before the feature is created
        // and are there from its first frame on.
        Feature::SetServices(std::move(services));
        feature = &loop.Scenes().ActiveScene().CreateObject("League").AddComponent<Feature>();
        feature->featureActivateLevel = 10;
        feature->SetDivision(4);
        feature->SetRank(7);
        loop.RunFrame();
    }
    // The callbacks capture this fixture. Replacing them with empty services keeps them from
    // outliving it and being called by a later test.
    ~LeagueBadgesTest() override { Feature::SetServices({}); }

    LeagueButton& Button() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("LeagueButton");
        // The button is added to an inactive object, so that its references can be set before
        // activation. The test reads the icon and texts straight after SetActive(true), without a
        // frame in between.
        root.SetActive(false);
        auto& button = root.AddComponent<LeagueButton>();
        button.leagueIcon = &Image(root, "Icon");
        button.rankBadge = &Object::Create("RankBadge", &root);
        button.rankText = &Text(root, "Rank");
        button.subtitleText = &Text(root, "Subtitle");
        root.SetActive(true);
        return button;
    }

    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Feature* feature = nullptr;
    std::vector<std::string> opened;
    int level = 12;
    bool admin = false;
};

TEST_F(LeagueBadgesTest, TheButtonShowsTheDivisionOrThePadlockWithTheLevel) {
    struct Case {
        int level;
        bool admin;
        std::string icon;
        bool badge;
        std::string subtitle;
    };
    // Level 10 equals featureActivateLevel and already counts as open, while 9 is locked. The
    // administrator stays locked even at level 500. A locked button shows the icon of division 1,
    // whatever the player's division is.
    const Case cases[] = {
        {12, false, "league/pp_liga_4", true, "###league.league###"},
        {10, false, "league/pp_liga_4", true, "###league.league###"},
        {9, false, "league/pp_liga_1", false, "###profile.level###"},
        {500, true, "league/pp_liga_1", false, "###profile.level###"},
    };
    for (const auto& c : cases) {
        level = c.level;
        admin = c.admin;
        auto& button = Button();
        EXPECT_EQ(button.leagueIcon->Address(), c.icon) << c.level;
        EXPECT_EQ(button.rankBadge->ActiveSelf(), c.badge) << c.level;
        // Searched for rather than compared as a whole, because the locked subtitle also carries
        // the padlock.
        EXPECT_NE(button.subtitleText->GetText().find(c.subtitle), std::string::npos)
            << button.subtitleText->GetText();
        if (c.badge) {
            EXPECT_EQ(button.rankText->GetText(), "7");
        } else {
            EXPECT_NE(button.subtitleText->GetText().find("padlock"), std::string::npos);
        }
        // Each case builds its own button, as the state is read when a button is activated. The
        // old one is destroyed and a frame is run before the next is made.
        Object::Destroy(button.GetObject());
        loop.RunFrame();
    }
}

TEST_F(LeagueBadgesTest, TheRingFollowsTheAvatarsDivisionUnlessAFrameIsWorn) {
    Object& root = loop.Scenes().ActiveScene().CreateObject("Avatar");
    auto& avatar = root.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    auto& ring = root.AddComponent<AvatarLeagueRing>();
    auto& ringImage = Image(root, "Ring");
    ring.ringImage = &ringImage;
    Object& solo = loop.Scenes().ActiveScene().CreateObject("SoloAvatar");
    auto& soloAvatar = solo.AddComponent<ui::Avatar>();
    soloAvatar.userAvatar = false;
    auto& soloRing = solo.AddComponent<AvatarLeagueRing>();
    soloRing.ringImage = &Image(solo, "Ring");
    // Only the first ring's image gets a text below it. That is the difference between the two
    // setups, and they end with different pictures: "league/frame4" here and "league/frame_solo_4"
    // for the ring without a text.
    Object::Create("Name", &ringImage.GetObject()).AddComponent<ui::LocalizedText>();
    loop.RunFrames(2);

    ui::Avatar::AvatarData data;
    struct Case {
        int division;
        bool framed;
        int shown;
    };
    // Division 6 is shown as it is, and -1 is replaced by the player's own division, the 4 from
    // the fixture. A worn Frame turns 6 into 0, and a division of 0 stays 0 without falling back
    // to the player's own.
    const Case cases[] = {{6, false, 6}, {-1, false, 4}, {6, true, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        data.League.Division = c.division;
        // Built anew for each case and handed over even when empty, so the frame of the third case
        // does not carry over into the fourth.
        std::vector<core::network::AvatarCosmeticData> cosmetics;
        if (c.framed) {
            core::network::AvatarCosmeticData frame;
            frame.ItemSlug = "frame-gold";
            frame.Group = core::network::AvatarCosmeticData::GroupType::Frame;
            cosmetics.push_back(frame);
        }
        // The avatar gets its cosmetics before the ring hears of the change, because the ring's
        // value is read directly after OnAvatarChanged.
        avatar.SetAvatarCosmetics(cosmetics);
        ring.OnAvatarChanged(data);
        EXPECT_EQ(ring.LeagueDivisionRing(), c.shown) << c.division << c.framed;
        // A ring of 0 means no ring, so the image's object has to be inactive.
        EXPECT_EQ(ringImage.GetObject().ActiveSelf(), c.shown != 0) << c.division << c.framed;
    }
    // The last case left the ring at 0 and hidden. Setting the division directly must fill in both
    // the picture and the name below it.
    ring.SetLeagueDivisionRing(4);
    EXPECT_EQ(ringImage.Address(), "league/frame4");
    EXPECT_EQ(
        ringImage.GetObject().Children()[0]->GetComponent<ui::LocalizedText>()->TranslationSlug(),
        "league.division_4");
    soloRing.SetLeagueDivisionRing(4);
    EXPECT_EQ(soloRing.ringImage->Address(), "league/frame_solo_4");
}

// Starts with division 0, which both cards treat as no status, then gives the same two cards real
// divisions and expects them to follow.
TEST_F(LeagueBadgesTest, BothProfileCardsShowNoStatusWithoutADivision) {
    feature->SetDivision(0);
    Object& old = loop.Scenes().ActiveScene().CreateObject("LeagueCard");
    // Kept inactive until all references are set, because the card is expected to be filled as
    // soon as it is activated. The V2 card below is created active and filled by its Initialize
    // call instead.
    old.SetActive(false);
    auto& card = old.AddComponent<LeagueFeature>();
    card.bigIcon = &Image(old, "BigIcon");
    card.activeContent = &Object::Create("Active", &old);
    card.inactiveContent = &Object::Create("Inactive", &old);
    card.statusText = &Text(old, "Status");
    card.detailText = &Text(old, "Detail");
    card.smallIcon = &Image(old, "Trend");
    Object& message = Object::Create("Message", &old);
    message.AddComponent<foundation::SkinableText>();
    card.messageText = &message.AddComponent<ui::LocalizedText>();
    old.SetActive(true);
    EXPECT_FALSE(card.Available());
    EXPECT_EQ(card.statusText->GetText(), "###loyalty.nostatus###");
    EXPECT_EQ(card.messageText->TranslationSlug(), "league.locked");

    Object& next = loop.Scenes().ActiveScene().CreateObject("LeagueCardV2");
    auto& v2 = next.AddComponent<LeagueFeatureV2>();
    v2.featureIcon = &Image(next, "Icon");
    v2.featureStatus = &Text(next, "Status");
    v2.Initialize();
    EXPECT_FALSE(v2.Available());
    // Without a division the icon is number 11, not 0.
    EXPECT_EQ(v2.featureIcon->Address(), "league/pp_liga_11");
    EXPECT_EQ(v2.featureStatus->GetText(), "###loyalty.nostatus###");

    struct Case {
        int division, rank, previousDivision, previousRank;
        std::string trend;
    };
    // A smaller division number is better: 4 after 6 goes up although the rank fell from 1 to 9,
    // and 7 after 6 goes down although the rank rose. With the same division, or a previous
    // division of 0, the ranks decide: 2 after 5 is up, 5 after 5 stays, 6 after 5 is down.
    const Case cases[] = {
        {4, 9, 6, 1, "profile/profile_icon_league_up"},
        {7, 1, 6, 9, "profile/profile_icon_league_down"},
        {4, 2, 0, 5, "profile/profile_icon_league_up"},
        {4, 5, 0, 5, "profile/profile_icon_league_stay"},
        {4, 6, 4, 5, "profile/profile_icon_league_down"},
    };
    for (const auto& c : cases) {
        feature->SetDivision(c.division);
        feature->SetRank(c.rank);
        feature->SetPreviousDivision(c.previousDivision);
        feature->SetPreviousRank(c.previousRank);
        // The setters only change the feature. The cards are compared after one frame, in which
        // they have to pick up the new values.
        loop.RunFrame();
        EXPECT_TRUE(card.Available());
        EXPECT_EQ(card.smallIcon->Address(), c.trend) << c.division << "/" << c.rank;
        // The cast gets from the reference's own type to the SkinableImage that was assigned
        // above, which has the address.
        EXPECT_EQ(dynamic_cast<foundation::SkinableImage*>(card.bigIcon.Get())->Address(),
                  "league/pp_liga_" + std::to_string(c.division));
        EXPECT_EQ(v2.featureIcon->Address(), "league/pp_liga_" + std::to_string(c.division));
    }
    // The fixture's level 12 is above 10, so each card opens the league itself, once, and not the
    // locked popup.
    card.OpenLeague();
    v2.OpenFeature();
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(Feature::LeagueAddress),
                                                std::string(Feature::LeagueAddress)}));
}

}  // namespace
}  // namespace leaguebadgestest
