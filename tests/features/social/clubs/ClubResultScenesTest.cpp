// The clubs' small popups on the clubs state: the level flip, the rank-up's old badge, the keys
// to buy and the joker bail-out, the invite link on the clipboard, the show-name toggle and the
// chips of a rudevav win.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClubsFixture.h"
#include "features/social/clubs/BuyMissingKeysScene.h"
#include "features/social/clubs/ClubRanks.h"
#include "features/social/clubs/ClubSettingsScene.h"
#include "features/social/clubs/InviteFriendScene.h"
#include "features/social/clubs/KeyField.h"
#include "features/social/clubs/LevelUpScene.h"
#include "features/social/clubs/RankUpScene.h"
#include "features/social/clubs/RudevavWinScene.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/clipboard/Clipboard.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/ToggleSlider.h"

namespace clubstest {
namespace {

using platform::engine::Object;

// The popups' controllers opened by hand, as the scene manager would.
template <class Controller>
class Opened : public Controller {
public:
    using Controller::Initialize;
};

// Helpers for opening a popup without the scene manager. A test calls Make, wires the scene's
// public fields, activates the root and then calls Initialize itself, in that order. Tests wire
// only the fields they look at, so the scenes have to cope with the others being unset.
class ClubResultScenesTest : public ClubsTest {
protected:
    // Opened is needed because Initialize is called here from outside the controller; its using
    // declaration makes it public. The popup's object comes back through root, so a second call
    // with the same pointer makes a new popup and leaves the first one in the scene.
    template <class Controller>
    Opened<Controller>& Make(Object*& root) {
        root = &Scene().CreateObject("Popup");
        // Deactivated before the component is added, so that the test can set the scene's fields
        // before activation starts it.
        root->SetActive(false);
        return root->AddComponent<Opened<Controller>>();
    }
    platform::ui::Text& AddText(Object& root, const char* name) {
        return Object::Create(name, &root).AddComponent<platform::ui::Text>();
    }
    // The badge and its image share one object, and rankIcon is wired here, so a test can read the
    // chosen icon from rankIcon->Address() and the badge's visibility from its object.
    Clubs::RankBadge& AddBadge(Object& root, const char* name) {
        Object& object = Object::Create(name, &root);
        auto& badge = object.AddComponent<Clubs::RankBadge>();
        badge.rankIcon = &object.AddComponent<foundation::SkinableImage>();
        return badge;
    }
    // Sets only the number; the other fields of the rank keep their defaults. The result is a
    // shared pointer because that is the form in which the clubRank parameter is passed to the
    // scenes.
    static std::shared_ptr<Clubs::ClubRank> Rank(int number) {
        auto rank = std::make_shared<Clubs::ClubRank>();
        rank->rank = number;
        return rank;
    }
};

// Initialize stores the new level at once, while the label first shows the level before it, 5 - 1
// = 4, and changes later. The run times add up: at 1.1 s the label is still 4, at 1.4 s it is 5,
// and at 1.7 s the flip is over.
TEST_F(ClubResultScenesTest, TheLevelUpStoresTheLevelAndFlipsToItAfterASecond) {
    Object* root = nullptr;
    auto& scene = Make<Clubs::LevelUpScene>(root);
    scene.clubLevel = &AddText(*root, "ClubLevel");
    scene.rankBadge = &AddBadge(*root, "Badge");
    root->SetActive(true);
    // The constructor takes the first key and Set adds the second. Both have to be there before
    // Initialize, as the next test shows that a level alone is not stored.
    foundation::SceneParameter parameter("clubRank", Rank(2));
    parameter.Set("clubLevel", 5);
    scene.Initialize(parameter);
    EXPECT_EQ(Clubs::Feature::LastLevel(), 5);
    EXPECT_EQ(scene.clubLevel->GetText(), "4");
    loop.RunFor(1.1);
    EXPECT_EQ(scene.clubLevel->GetText(), "4");
    loop.RunFor(0.3);
    EXPECT_EQ(scene.clubLevel->GetText(), "5");
    loop.RunFor(0.3);
    // The flip works on the label's vertical scale, which has to be back at 1 or the new number
    // would stay squashed.
    EXPECT_DOUBLE_EQ(scene.clubLevel->GetObject().GetTransform().LocalScale().y, 1);
}

// The level popup gets a level but no rank, the rank popup gets nothing. Each must log its own
// message and leave the stored values empty, so the 5 passed here must not reach LastLevel.
TEST_F(ClubResultScenesTest, ScenesWithoutTheirParametersStoreNothing) {
    Object* root = nullptr;
    auto& level = Make<Clubs::LevelUpScene>(root);
    root->SetActive(true);
    level.Initialize(foundation::SceneParameter("clubLevel", 5));
    // From here root points to the second popup, which starts inactive like the first and needs
    // its own activation.
    auto& rank = Make<Clubs::RankUpScene>(root);
    root->SetActive(true);
    rank.Initialize({});
    EXPECT_FALSE(Clubs::Feature::LastLevel());
    EXPECT_FALSE(Clubs::Feature::LastRank());
    EXPECT_TRUE(Logged("No \"clubRank\" & \"clubLevel\" assigned"));
    EXPECT_TRUE(Logged("No \"clubRank\" assigned"));
}

// The old badge shows the rank one below the new one, looked up in the state's rank path. For rank
// 1 that is rank 0, which the path sent here does not list but the feature puts in front of it.
// For rank 9 it would be rank 8, which does not exist, so the badge is hidden.
TEST_F(ClubResultScenesTest, ARankUpShowsThePreviousRankAndHidesAMissingOne) {
    // The path has to be in the state before Initialize, which looks up the previous rank in it.
    Take(StateJson(
        0, "club-1", "[]",
        R"("RankPath": [{"rank": 1, "levelMin": 1, "levelMax": 5}, {"rank": 2, "levelMin": 6}])"));
    Object* root = nullptr;
    auto& scene = Make<Clubs::RankUpScene>(root);
    scene.oldRankBadge = &AddBadge(*root, "Old");
    scene.newRankBadge = &AddBadge(*root, "New");
    scene.rankName = &AddText(*root, "Name");
    root->SetActive(true);
    scene.Initialize(foundation::SceneParameter("clubRank", Rank(1)));
    EXPECT_EQ(Clubs::Feature::LastRank(), 1);
    EXPECT_EQ(scene.oldRankBadge->rankIcon->Address(), "clubs/rank/icons/icon_0");
    EXPECT_EQ(scene.newRankBadge->rankIcon->Address(), "clubs/rank/icons/icon_1");

    // Only the old badge is wired this time, since its visibility is all that is checked.
    auto& far = Make<Clubs::RankUpScene>(root);
    far.oldRankBadge = &AddBadge(*root, "Old");
    root->SetActive(true);
    far.Initialize(foundation::SceneParameter("clubRank", Rank(9)));
    EXPECT_FALSE(far.oldRankBadge->GetObject().ActiveSelf());
}

// The loop checks the wording and the key fields for one and for several missing keys. The part
// after it presses the buy button twice, once with enough jokers and once without.
TEST_F(ClubResultScenesTest, BuyingKeysUnlocksTheVaultOrOpensTheBailout) {
    std::vector<int> asked;
    // The callback reads this by reference, so changing it later changes the next answer without
    // setting the services again. True means that the bail-out has taken over and no purchase may
    // be sent.
    bool shortOfJokers = false;
    // A copy of the current services with one callback replaced, so that the fixture's other
    // callbacks stay in force.
    auto services = Clubs::Feature::GetServices();
    services.tryJokerBailout = [&](int jokers) {
        asked.push_back(jokers);
        return shortOfJokers;
    };
    Clubs::Feature::SetServices(std::move(services));
    struct Case {
        int total;
        int collected;
        const char* slug;
    };
    // Three of four keys leave one missing and need the singular slug; one of four leaves three
    // and needs the plural.
    for (const Case& c : {Case{4, 3, "clubs.popup_challenge_question_open_missing_key"},
                          Case{4, 1, "clubs.popup_challenge_question_open_missing_keys"}}) {
        std::string keys;
        for (int i = 0; i < c.collected; ++i) {
            // Builds the collected keys as JSON objects with positions counted from 1 and a comma
            // before each but the first. Three collected keys give positions 1, 2 and 3.
            keys += std::string(i ? "," : "") + R"({"position": )" + std::to_string(i + 1) + "}";
        }
        Take(StateJson(
            0, "club-1", "[]",
            R"("Challenge": {"status": 1, "tasks": [], "vault": {"status": 0, "symbolTotal": )" +
                std::to_string(c.total) + R"(, "unlockJokerPrice": 75, "symbolCollected": [)" +
                keys + "]}}"));
        Object* root = nullptr;
        auto& scene = Make<Clubs::BuyMissingKeysScene>(root);
        Object& keysText = Object::Create("Keys", root);
        keysText.AddComponent<platform::ui::Text>();
        scene.keysMissing = &keysText.AddComponent<ui::LocalizedText>();
        Object& holder = Object::Create("Holder", root);
        scene.keyFieldHolder = &holder;
        // The prefab is a function that furnishes a field object; the scene calls it for each
        // field it needs under the holder.
        scene.keyFieldPrefab = [](Object& field) { field.AddComponent<Clubs::KeyField>(); };
        root->SetActive(true);
        scene.Initialize({});
        // The holder gets one field per missing key, not per key of the vault: 4 - 3 = 1 field,
        // then 4 - 1 = 3 fields.
        const int missing = c.total - c.collected;
        EXPECT_EQ(scene.keysMissing->TranslationSlug(), c.slug) << missing;
        ASSERT_EQ(holder.Children().size(), static_cast<std::size_t>(missing));
        EXPECT_EQ(holder.Children()[0]->GetComponent<Clubs::KeyField>()->State(),
                  Clubs::KeyField::FieldState::Achieved);
    }
    Object* root = nullptr;
    // This popup is not initialized, so BuyKeys has to take the price from the feature's state,
    // where the last pass of the loop left 75.
    auto& buy = Make<Clubs::BuyMissingKeysScene>(root);
    root->SetActive(true);
    buy.BuyKeys();
    ASSERT_EQ(SentTo("clubs/user/vault/unlock").size(), 1u);
    EXPECT_EQ(SentTo("clubs/user/vault/unlock")[0]["unlockJokerPrice"].AsInt64(), 75);
    shortOfJokers = true;
    buy.BuyKeys();
    // SentTo counts the requests of the whole test, so a count that stays at 1 means the second
    // press sent none.
    EXPECT_EQ(SentTo("clubs/user/vault/unlock").size(), 1u) << "the bail-out instead";
    // The joker check runs before each purchase with the unlock price, also when the purchase then
    // goes through.
    EXPECT_EQ(asked, (std::vector<int>{75, 75}));
}

// The link is the base from the services, then /clubs/invite/ and the id of the player's club,
// here club-9. A successful copy swaps the button group for the success group.
TEST_F(ClubResultScenesTest, TheInvitePutsTheTextWithTheLinkOnTheClipboardAndCloses) {
    auto services = Clubs::Feature::GetServices();
    services.inviteLinkBase = [] { return std::string("https://www.site.invalid"); };
    Clubs::Feature::SetServices(std::move(services));
    Take(StateJson(0, "club-9"));
    // The clipboard is reached through static calls and not through this fixture, so it is emptied
    // first; text left there earlier could otherwise satisfy the search below.
    platform::device::Clipboard::Clear();
    Object* root = nullptr;
    auto& scene = Make<Clubs::InviteFriendScene>(root);
    scene.btnCg = &Object::Create("Buttons", root).AddComponent<platform::ui::CanvasGroup>();
    scene.successCg = &Object::Create("Success", root).AddComponent<platform::ui::CanvasGroup>();
    root->SetActive(true);
    scene.Initialize({});
    EXPECT_DOUBLE_EQ(scene.successCg->Alpha(), 0);
    scene.CopyLinkToClipboard();
    EXPECT_EQ(feature->InviteLink(), "https://www.site.invalid/clubs/invite/club-9");
    EXPECT_NE(platform::device::Clipboard::Text().find("clubs.invite_friend_copied_text"),
              std::string::npos);
    // Half a second is enough for both groups to finish fading, from buttons to success message.
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(scene.btnCg->Alpha(), 0);
    EXPECT_DOUBLE_EQ(scene.successCg->Alpha(), 1);
}

// The toggle says "show my name" while the stored setting says "hide it", so the two are inverted.
// An unset choice also shows as off: only a stored false turns the toggle on.
TEST_F(ClubResultScenesTest, TheShowNameToggleStoresTheOppositeChoice) {
    for (const auto& [stored, on] : std::vector<std::pair<std::optional<bool>, bool>>{
             {std::nullopt, false}, {true, false}, {false, true}}) {
        Clubs::Feature::SetAnonymizePayments(stored);
        Object* root = nullptr;
        auto& scene = Make<Clubs::ClubSettingsScene>(root);
        auto& toggle = Object::Create("Toggle", root).AddComponent<ui::ToggleSlider>();
        scene.showUsername = &toggle;
        root->SetActive(true);
        scene.Initialize({});
        EXPECT_EQ(toggle.IsOn(), on) << stored.value_or(false);
        // Setting the toggle from the stored value must not come back as a change by the player.
        // An unset choice in particular has to stay unset.
        EXPECT_EQ(Clubs::Feature::AnonymizePayments(), stored) << "showing stores nothing";
    }
    // Back to unset, so that the toggle below starts off and switching it on is a real change.
    Clubs::Feature::SetAnonymizePayments(std::nullopt);
    // The stored choices' own requests, so that the toggle's is not dropped as a duplicate.
    while (!pending.empty()) {
        AnswerNext(DataAnswer("{}"));
    }
    Object* root = nullptr;
    auto& scene = Make<Clubs::ClubSettingsScene>(root);
    auto& toggle = Object::Create("Toggle", root).AddComponent<ui::ToggleSlider>();
    scene.showUsername = &toggle;
    root->SetActive(true);
    scene.Initialize({});
    // The choices stored in the loop have sent requests to the same path, so only the difference
    // from this count tells what the toggle sent.
    const auto before = SentTo("clubs/user/settings/set").size();
    toggle.SetIsOn(true);
    EXPECT_EQ(Clubs::Feature::AnonymizePayments(), false);
    ASSERT_EQ(SentTo("clubs/user/settings/set").size(), before + 1);
}

// The type is compared without regard to case and the first chips reward decides: chips 7 followed
// by CHIPS 9 gives 7, not 16. Without a chips reward, or without any reward, the result is 0.
TEST_F(ClubResultScenesTest, ARudevavWinCountsItsOneChipsReward) {
    struct Case {
        // Pairs of type and amount. Both are text, as in the reward record, so WinChips has to
        // turn the amount into a number.
        std::vector<std::pair<const char*, const char*>> rewards;
        std::int64_t chips;
    };
    const std::vector<Case> cases = {
        {{{"Chips", "180000"}}, 180000},
        {{{"jokers", "3"}, {"chips", "5000"}}, 5000},
        {{{"chips", "7"}, {"CHIPS", "9"}}, 7},
        {{{"jokers", "3"}}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        Clubs::Rewards rewards;
        for (const auto& [type, amount] : c.rewards) {
            core::data::SerializedReward reward;
            reward.Type = type;
            reward.Amount = amount;
            rewards.push_back(reward);
        }
        EXPECT_EQ(Clubs::RudevavWinScene::WinChips(rewards), c.chips);
    }
}

}  // namespace
}  // namespace clubstest
