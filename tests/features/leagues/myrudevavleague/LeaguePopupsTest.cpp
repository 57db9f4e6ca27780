// The leaderboard's reward overview and round-win popup as their answers and parameters fill
// them: place ranges in order, the spinner gone, the league points with
// their icon and the place icon of the rank.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/myrudevavleague/InfoScene.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "features/leagues/myrudevavleague/RoundWinScene.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace myrudevavleaguepopupstest {
namespace {

using features::leagues::MyRudevavLeague::Event;
using features::leagues::MyRudevavLeague::InfoScene;
using features::leagues::MyRudevavLeague::RewardBlock;
using features::leagues::MyRudevavLeague::RewardOverviewResponse;
using features::leagues::MyRudevavLeague::RoundWinScene;
using platform::engine::Object;

// Opens Initialize to the test, which passes the reward parameter itself instead of having the
// scene opened with it.
class TestRoundWinScene : public RoundWinScene {
public:
    using RoundWinScene::Initialize;
};

class LeaguePopupsTest : public ::testing::Test {
protected:
    platform::engine::ManualClock clock;
    // The loop is given the clock, so it has to be declared after it.
    platform::engine::Loop loop{clock};
};

TEST_F(LeaguePopupsTest, TheOverviewShowsThePlaceRangesInOrderAndDropsTheSpinner) {
    Object& root = loop.Scenes().ActiveScene().CreateObject("Info");
    auto& scene = root.AddComponent<InfoScene>();
    // Five blocks are built for an answer with three ranges, so the test also sees the spare ones.
    // They start inactive, which means that an active block was switched on by the answer.
    for (int i = 0; i < 5; ++i) {
        Object& o = Object::Create("Block" + std::to_string(i), &root);
        auto& block = o.AddComponent<RewardBlock>();
        block.amountLabel = &content::AddLabel(o, "Points", 0, 100, 20);
        o.SetActive(false);
        scene.rewardBlocks.emplace_back(block);
    }
    Object& spinner = Object::Create("Spinner", &root);
    scene.loadingSpinner = &spinner;
    loop.RunFrame();
    // The ranges arrive in reverse, 11 and up first and place 1 last, so the right order on screen
    // can only come from sorting. A null To stands for a range without an end. The callback is
    // called directly, with no request behind it.
    scene.OnSuccessCallback(foundation::json::Parse<RewardOverviewResponse>(
        R"({"Data": [{"From": 11, "To": null, "Rewards": [{"Type": "LeaguePoints", "Amount": "7"}]},
                     {"From": 4, "To": 10, "Rewards": []},
                     {"From": 1, "To": 1, "Rewards": [{"Type": "LeaguePoints", "Amount": "80"},
                                                      {"Type": "chips", "Amount": "9"}]}]})"));
    // The frame lets the removal of the spinner take effect, after which the scene's reference to
    // it reads as false.
    loop.RunFrame();
    EXPECT_FALSE(scene.loadingSpinner) << "the spinner is gone";
    for (int i = 0; i < 5; ++i) {
        // Three ranges fill blocks 0 to 2, and blocks 3 and 4 have to stay hidden.
        EXPECT_EQ(scene.rewardBlocks[i]->GetObject().ActiveSelf(), i < 3) << i;
    }
    const std::string icon = foundation::TextIcons::LeaguePoints();
    // Checks that the label ends with the icon and gives back the text before it, so the amounts
    // can be compared without the icon's markup.
    const auto points = [&](int block) {
        const std::string text = scene.rewardBlocks[block]->amountLabel->GetText();
        EXPECT_TRUE(text.ends_with(icon)) << text;
        return text.substr(0, text.size() - icon.size());
    };
    // Place 1 also has a chips reward of 9, which must not show in the label or be added to the 80
    // league points.
    EXPECT_EQ(points(0), "<nobr>80</nobr>") << "place 1 first";
    EXPECT_EQ(points(2), "<nobr>7</nobr>") << "places 11+ last";
    // The range from 4 to 10 has an empty reward list; its block is shown all the same, with the
    // icon and no number.
    EXPECT_EQ(scene.rewardBlocks[1]->amountLabel->GetText(), foundation::TextIcons::LeaguePoints())
        << "no league points: the icon alone";
}

// Runs the popup once with league points among its items and once with chips alone.
TEST_F(LeaguePopupsTest, TheRoundWinShowsItsLeaguePointsAndThePlaceIconOfItsRank) {
    struct Case {
        std::string items;
        std::string amount;
    };
    const Case cases[] = {
        {R"([{"Type": "LeaguePoints", "Amount": "1500"}, {"Type": "chips", "Amount": "100000"}])",
         core::l10n::CoreExtensionMethods::ToChipString(1500)},
        {R"([{"Type": "chips", "Amount": "100000"}])", ""},
    };
    // Each case gets a scene of its own, so no text or icon can be carried over from the one
    // before.
    for (const auto& c : cases) {
        Object& root = loop.Scenes().ActiveScene().CreateObject("RoundWin");
        auto& scene = root.AddComponent<TestRoundWinScene>();
        scene.amountLabel = &content::AddLabel(root, "Points", 0, 100, 20);
        scene.placeIcon = &Object::Create("Place", &root).AddComponent<foundation::SkinableImage>();
        loop.RunFrame();
        // Only the items vary; the rank is 2 in both cases, so the same place icon is expected
        // each time.
        const auto reward =
            foundation::json::Parse<Event::RoundReward>(R"({"Rank": 2, "Items": )" + c.items + "}");
        // The reward reaches the scene under the key "roundReward", the way a caller would pass it
        // on opening.
        scene.Initialize(foundation::SceneParameter("roundReward", reward));
        // The rank is the last part of the icon's address, so rank 2 gives the picture ending in
        // 2.
        EXPECT_EQ(scene.placeIcon->address, "myrudevavleague/roundwinlayer/2");
        const std::string text = scene.amountLabel->GetText();
        EXPECT_NE(text.find(foundation::TextIcons::LeaguePoints()), std::string::npos) << text;
        // The whole text is compared, so the chips amount of 100000 would be noticed if it slipped
        // in. Without league points the amount is empty and the icon stands alone.
        EXPECT_EQ(text, c.amount + foundation::TextIcons::LeaguePoints());
        // The scene is removed and a frame run, so it is gone before the next case creates
        // another.
        Object::Destroy(root);
        loop.RunFrame();
    }
}

}  // namespace
}  // namespace myrudevavleaguepopupstest
