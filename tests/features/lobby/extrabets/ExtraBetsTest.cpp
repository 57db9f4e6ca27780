// The extra bets on the manual clock: the answers (data, an empty "data" array, none), the
// panel's size table, stepping at the ends, the switch, a refused setting redrawing the panel,
// the pushes (before any data, a win, a miss), the no-chips marker around the animations, the
// teasers of a game inside and outside the category, and the history rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/data/games/GamesFixture.h"
#include "core/feature/Teaser.h"
#include "core/feature/TeaserManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/lobby/extrabets/ExtraBetsContent.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/extrabets/ExtraBetsGameTeaser.h"
#include "features/lobby/extrabets/ExtraBetsRequests.h"
#include "features/lobby/extrabets/ExtraSwapButton.h"
#include "features/lobby/extrabets/HistoryScene.h"
#include "features/lobby/extrabets/RewardRow.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/RewardItem.h"

namespace extrabetstest {
namespace {

using features::lobby::ExtraBets::Event;
using features::lobby::ExtraBets::ExtraSwapButton;
using features::lobby::ExtraBets::HistoryScene;
using features::lobby::ExtraBets::RewardRow;
using features::lobby::ExtraBets::Teasers::GameTeaser;
using platform::engine::Object;
namespace json = foundation::json;

// Runs the extra bets' event, panel and history on a loop that the test moves by hand. A request
// stays pending until the test answers it, so the state before and after an answer can be checked
// apart. The builders below make the JSON of answers and pushes, and the fixture connects the
// event to services that read the fixture's own fields. A test usually feeds the event with Load,
// draws it with MakePanel, then clicks, steps or pushes and compares the request with SentBody.
const std::string Sizes = "[10000, 50000, 100000]";

// Serves as the answer to both the get and the settings call. The sizes and rewards are pasted in
// as raw JSON, so they must be complete arrays; "[]" for the sizes gives a running event that
// offers none.
std::string Data(std::int64_t userBetSize, bool active, const std::string& sizes = Sizes,
                 const std::string& rewards = "[]") {
    return R"({"status": 200, "data": {"status": "running", "betSizes": )" + sizes +
           R"(, "userBetSize": )" + std::to_string(userBetSize) + R"(, "userBetActive": )" +
           (active ? "true" : "false") + R"(, "latestRewards": )" + rewards +
           R"(, "infoLayerRewards": [{"type": "chips", "amount": 1000, "value": null}],)" +
           R"( "theme": "default"}})";
}

// The amount is written as a JSON text and the bet size as a number, so the reading of both forms
// is exercised.
std::string Latest(const std::string& slug, const std::string& amount, int betSize) {
    return R"({"reward": {"type": "chips", "amount": ")" + amount + R"("}, "betSize": )" +
           std::to_string(betSize) + R"(, "slotSlug": ")" + slug + R"("})";
}

// The won reward of 500000 is in each push, even in "lost" and "jackpot", so the event name alone
// has to decide whether a win is raised.
std::string Push(const std::string& event, const std::string& latest = "[]") {
    return R"({"s": "", "target": "user", "type": "extra-bets", "payload": {"event": ")" + event +
           R"(", "wonReward": {"type": "chips", "amount": "500000"}, "latestRewards": )" + latest +
           "}}";
}

// Makes Initialize public so that a test can fill the history without going through the opening of
// a scene.
class TestHistory : public HistoryScene {
public:
    using HistoryScene::Initialize;
};

class ExtraBetsTest : public gamestest::GamesTest {
protected:
    ExtraBetsTest() {
        // The third game is in the catalogue but not in the default category, which gives the
        // tests a known game without extra bets.
        Catalogue({gamestest::Entry("joker-sevens"), gamestest::Entry("jumbo-fortune"),
                   gamestest::Entry("lucky-sevens")});
        core::l10n::CoreExtensionServices extensions;
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        Event::Services services;
        // The services read the fields when they are called, so a test changes the chips, category
        // or running game by plain assignment, without setting the services again.
        services.walletChips = [this] { return chips; };
        services.extraBetGames = [this] { return category; };
        services.runningGameSlug = [this] { return running; };
        Event::SetServices(std::move(services));
        // Has to come before MakePanel, which instantiates the panel from the registered content.
        features::lobby::ExtraBets::RegisterExtraBetsContent({"default"});

        auto& scene = loop.Scenes().ActiveScene();
        teasers = &scene.CreateObject("Teasers").AddComponent<core::feature::TeaserManager>();
        event = &scene.CreateObject("ExtraBets").AddComponent<Event>();
        // Equals the EventType of the config below, while the config's slug is a different text.
        event->featureName = "extra-bets";
        // Wins and losses go into one journal, so a comparison checks their order as well as their
        // number.
        event->WinUpdate.Subscribe([this](const core::data::SerializedReward& won) {
            journal.push_back("win " + won.Amount);
        });
        event->LossUpdate.Subscribe([this] { journal.push_back("loss"); });
        loop.RunFrame();
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config;
        config.Slug = "extra-bets-weekly";
        config.EventType = "extra-bets";
        heartbeat.Events.push_back(config);
        event->Refresh(&heartbeat);
    }
    ~ExtraBetsTest() override {
        // The services hold lambdas that capture this fixture, so they are replaced before it is
        // gone; otherwise a later call would reach a destroyed object.
        Event::SetServices({});
        core::l10n::CoreExtensionMethods::SetServices({});
    }

    // A get for joker-sevens; it and every call still in flight answer the data.
    void Load(const std::string& answer) {
        event->RequestGet("joker-sevens");
        // Loops because more than one call can be waiting; all get the same answer, so the last
        // one to arrive cannot bring other data.
        while (!pending.empty()) {
            AnswerJson(answer);
        }
        // Forgets the load's own requests, so that what a test finds in sent afterwards was caused
        // by its next step.
        sent.clear();
    }

    // The compiled-in panel, activated.
    GameTeaser& MakePanel() {
        Object* view =
            platform::engine::Instantiate(content::RegistryAddress(Event::GameTeaserAddress),
                                          &loop.Scenes().ActiveScene().CreateObject("Slot"));
        EXPECT_NE(view, nullptr);
        auto& panel = *view->GetComponent<GameTeaser>();
        panel.Activate();
        loop.RunFrame();
        return panel;
    }

    // The body of the only request sent since the last call, without device and session.
    std::string SentBody() {
        // An ASSERT cannot be used in a function that returns a value, so the check is an EXPECT,
        // and the test for empty keeps back() from being called on an empty list.
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) {
            return "";
        }
        auto body = json::Value::Parse(sent.back().body);
        // These two fields belong to the device and session; without them the body can be compared
        // as a fixed text.
        body.Remove("deviceId");
        body.Remove("sessionId");
        // Clearing here lets the next call check its own request alone.
        sent.clear();
        return body.Dump();
    }

    // Compared as text with SentBody, so the order of the keys and the lack of blanks matter: size
    // 50000 switched on gives {"betSize":50000,"isActive":true,"gameSlug":"joker-sevens"}.
    static std::string SetBody(std::int64_t size, bool active) {
        return R"({"betSize":)" + std::to_string(size) + R"(,"isActive":)" +
               (active ? "true" : "false") + R"(,"gameSlug":"joker-sevens"})";
    }

    // Hands the click straight to the button, so no event system or screen position is involved.
    static void Click(ui::DefaultButton& button) {
        platform::ui::PointerEventData data;
        button.OnPointerClick(data);
    }

    static std::string Shown(const GameTeaser& panel) { return panel.betSizeTxt->GetText(); }

    core::feature::TeaserManager* teasers = nullptr;
    Event* event = nullptr;
    // Covers the largest offered size, 100000, so a test that wants the no-chips marker has to
    // lower it.
    std::int64_t chips = 1000000;
    // No value means that there is no extra-bet category at all, which is a different case from a
    // list that lacks the game.
    std::optional<std::vector<std::string>> category =
        std::vector<std::string>{"joker-sevens", "jumbo-fortune"};
    std::string running = "joker-sevens";
    std::vector<std::string> journal;
};

TEST_F(ExtraBetsTest, AnswersKeepTheDataAnEmptyDataArrayIsAnEmptyRecordAndNoDataRemovesTheTeasers) {
    Load(Data(50000, true));
    ASSERT_TRUE(event->GetData());
    EXPECT_EQ(event->GetBetSizes(), (std::vector<std::int64_t>{10000, 50000, 100000}));
    EXPECT_EQ(event->GetUserBetSize(), 50000);
    EXPECT_TRUE(event->GetUserBetActive());
    EXPECT_TRUE(teasers->IsRegistered(*event));

    Load(R"({"status": 200, "data": []})");
    ASSERT_TRUE(event->GetData()) << "an empty array reads as an empty record";
    EXPECT_TRUE(event->GetBetSizes().empty());
    EXPECT_EQ(event->GetUserBetSize(), 0);

    // Unlike the empty array before it, an answer without "data" takes the teasers away.
    Load(R"({"status": 200})");
    EXPECT_FALSE(teasers->IsRegistered(*event));

    // Only an empty array is rewritten: a filled one and a text that is not JSON come back
    // unchanged.
    EXPECT_EQ(features::lobby::ExtraBets::EventRequest::EmptyDataAsObject(R"({"data": [1]})"),
              R"({"data": [1]})");
    EXPECT_EQ(features::lobby::ExtraBets::EventRequest::EmptyDataAsObject("not json"), "not json");
}

// The index falls back to 0 when the user's size is not among the offered ones: 20000 is not in
// the list, so the panel shows its first entry, 10000.
TEST_F(ExtraBetsTest, ThePanelShowsTheUsersSizeOrTheFirstOne) {
    struct Case {
        const char* name;
        std::int64_t userBetSize;
        int index;
        const char* shown;
    };
    const Case cases[] = {
        {"an offered size", 50000, 1, "50000"},
        {"the last size", 100000, 2, "100000"},
        {"no size chosen", 0, 0, "10000"},
        {"a size not offered", 20000, 0, "10000"},
    };
    // One panel serves all the cases, so each Load also checks that a standing panel redraws
    // itself from new data.
    auto& panel = MakePanel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Data(c.userBetSize, false));
        EXPECT_EQ(panel.UserBetSizeIndex(), c.index);
        EXPECT_EQ(Shown(panel), c.shown);
    }
    // The expected 10000 is what the last case left on the panel, not a size of this answer, which
    // has none.
    Load(Data(30000, false, "[]"));
    EXPECT_EQ(panel.UserBetSizeIndex(), 0);
    EXPECT_EQ(Shown(panel), "10000") << "without sizes the text stays";
}

TEST_F(ExtraBetsTest, SteppingSendsEachNewSizeAndNothingAtEitherEnd) {
    Load(Data(50000, true));
    auto& panel = MakePanel();
    // Goes from index 1 to index 2, the last of three. The request repeats the switch's state, on,
    // next to the new size.
    panel.IncreaseBetSize();
    EXPECT_EQ(Shown(panel), "100000");
    EXPECT_EQ(SentBody(), SetBody(100000, true));
    panel.IncreaseBetSize();
    EXPECT_TRUE(sent.empty()) << "at the last size";
    EXPECT_EQ(Shown(panel), "100000");

    // Puts the standing panel on index 0, so that the step down meets the other end.
    Load(Data(10000, false));
    panel.DecreaseBetSize();
    EXPECT_TRUE(sent.empty()) << "at the first size";
    panel.IncreaseBetSize();
    EXPECT_EQ(SentBody(), SetBody(50000, false));
}

TEST_F(ExtraBetsTest, TheSwitchSendsAtOnceAndTheBackgroundsFollowTheAnswer) {
    Load(Data(50000, false));
    auto& panel = MakePanel();
    EXPECT_FALSE(panel.backgroundOn->ActiveSelf());
    EXPECT_TRUE(panel.backgroundOff->ActiveSelf());
    EXPECT_FALSE(panel.swapButton->onBackground->ActiveSelf());

    Click(*panel.swapButton);
    // The switch turns on with the click itself, whereas the panel's backgrounds wait until the
    // answer confirms it.
    EXPECT_TRUE(panel.swapButton->onBackground->ActiveSelf());
    EXPECT_FALSE(panel.backgroundOn->ActiveSelf()) << "not before the answer";
    EXPECT_EQ(SentBody(), SetBody(50000, true));
    AnswerJson(Data(50000, true));
    EXPECT_TRUE(panel.backgroundOn->ActiveSelf());
    EXPECT_FALSE(panel.backgroundOff->ActiveSelf());

    clock.Advance(2);
    loop.RunFrame();
    // The second click starts from the confirmed state, on, and so must send off with the size
    // unchanged.
    Click(*panel.swapButton);
    EXPECT_EQ(SentBody(), SetBody(50000, false));
}

TEST_F(ExtraBetsTest, ARefusedSettingRedrawsThePanelFromTheLastData) {
    Load(Data(50000, false));
    auto& panel = MakePanel();
    // Two changes are made before either is answered, so the panel shows 100000 and on while the
    // event's data still says 50000 and off.
    Click(*panel.swapButton);
    panel.IncreaseBetSize();
    EXPECT_EQ(Shown(panel), "100000");
    ASSERT_EQ(sent.size(), 2u);
    AnswerJson(R"({"status": 400, "errors": [{"code": 400, "message": "refused"}]})");
    AnswerJson(R"({"status": 400, "errors": [{"code": 400, "message": "refused"}]})");
    // Both refusals lead back to the last data, not to the first of the two changes.
    EXPECT_EQ(Shown(panel), "50000");
    EXPECT_FALSE(panel.swapButton->IsActive());
    EXPECT_FALSE(panel.swapButton->onBackground->ActiveSelf());
    EXPECT_FALSE(panel.UserBetActive());
    EXPECT_TRUE(popups.empty()) << "errors are not shown";

    sent.clear();
    // One step from 50000 gives 100000 and the switch is sent as off; a leftover of the refused
    // changes would show in either value.
    panel.IncreaseBetSize();
    EXPECT_EQ(SentBody(), SetBody(100000, false)) << "steps on from what the backend has";
}

TEST_F(ExtraBetsTest, PushesRaiseWinsAndLossesAndAWinBeforeAnyDataTouchesNoHistory) {
    // The push carries a history entry although nothing has been loaded. The win is raised all the
    // same, and no record is created to hold the entry.
    event->ParseMessage(
        json::Value::Parse(Push("rewards", "[" + Latest("joker-sevens", "1", 1) + "]")));
    EXPECT_EQ(journal, (std::vector<std::string>{"win 500000"}));
    EXPECT_FALSE(event->GetData());

    Load(Data(50000, true));
    // With data loaded, the list in the push reaches the event's latest rewards.
    event->ParseMessage(
        json::Value::Parse(Push("rewards", "[" + Latest("jumbo-fortune", "500000", 50000) + "]")));
    ASSERT_EQ(event->GetLatestRewards().size(), 1u);
    EXPECT_EQ(event->GetLatestRewards()[0].SlotSlug, "jumbo-fortune");

    event->ParseMessage(json::Value::Parse(Push("lost")));
    // An unknown event name and a payload that is not an object are passed over: the journal gains
    // nothing from either.
    event->ParseMessage(json::Value::Parse(Push("jackpot")));
    event->ParseMessage(json::Value::Parse(R"({"payload": 7})"));
    EXPECT_EQ(journal, (std::vector<std::string>{"win 500000", "win 500000", "loss"}));
    EXPECT_EQ(event->GetLatestRewards().size(), 1u) << "a miss keeps the history";
}

TEST_F(ExtraBetsTest, AWinSpinsThenRisesAndTheChipsAreCheckedASecondLater) {
    // Below the bet size of 50000, so the panel starts with the marker shown.
    chips = 40000;
    Load(Data(50000, true));
    auto& panel = MakePanel();
    EXPECT_TRUE(panel.noChips->ActiveSelf()) << "40,000 chips do not cover 50,000";
    // The wallet now covers the size, but nothing redraws the marker yet; it has to wait for the
    // check that follows the animation.
    chips = 60000;

    event->ParseMessage(json::Value::Parse(Push("rewards")));
    EXPECT_TRUE(panel.IsAnimationPlaying());
    EXPECT_FALSE(panel.prize->GetObject().ActiveSelf());
    EXPECT_FALSE(panel.reward->GetObject().ActiveSelf());
    // The spin is bracketed: still playing after 0.9 seconds, over after 1.1.
    loop.RunFor(0.9);
    EXPECT_TRUE(panel.IsAnimationPlaying());
    loop.RunFor(0.2);
    EXPECT_FALSE(panel.IsAnimationPlaying());
    EXPECT_TRUE(panel.reward->GetObject().ActiveSelf());
    // Now 1.5 seconds after the push, by when the reward has risen to its resting height of 0.
    loop.RunFor(0.4);
    EXPECT_NEAR(panel.reward->GetTransform().LocalPosition().y, 0, 1e-6);
    EXPECT_EQ(panel.reward->Reward()->Amount(), 500000);
    EXPECT_TRUE(panel.noChips->ActiveSelf()) << "not checked before a second has passed";
    // Now 2.2 seconds after the push, past the later check, which finds 60000 chips for a bet of
    // 50000 and hides the marker.
    loop.RunFor(0.7);
    EXPECT_FALSE(panel.noChips->ActiveSelf());

    // The step down leads to 10000, which 5000 chips do not cover either, so the marker returns
    // without an animation.
    chips = 5000;
    panel.DecreaseBetSize();
    EXPECT_TRUE(panel.noChips->ActiveSelf()) << "checked again when the size changes";
}

TEST_F(ExtraBetsTest, AMissAnimatesWithoutAnyRequest) {
    Load(Data(50000, true));
    auto& panel = MakePanel();
    event->ParseMessage(json::Value::Parse(Push("lost")));
    // Long enough for both the spin and the rise, so the marker is at rest when its height is
    // read.
    loop.RunFor(1.5);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(panel.missedReward->ActiveSelf());
    EXPECT_NEAR(panel.missedReward->GetTransform().LocalPosition().y, 0, 1e-6);
    EXPECT_FALSE(panel.reward->GetObject().ActiveSelf());

    // No frame runs between this push and the checks: the old outcome is hidden and moved back to
    // its starting height at once, ready for the next rise.
    event->ParseMessage(json::Value::Parse(Push("rewards")));
    EXPECT_FALSE(panel.missedReward->ActiveSelf()) << "the next spin hides the last outcome";
    EXPECT_NEAR(panel.missedReward->GetTransform().LocalPosition().y, GameTeaser::HiddenY, 1e-6);
}

TEST_F(ExtraBetsTest, OnlyAGameOfTheCategoryLoadsAndShowsTheTeasersUntilTheLobby) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> category;
        const char* running;
    };
    // Each case breaks one condition: the game is not in the list, there is no list, or no game is
    // running.
    const Case outside[] = {
        {"a game outside the category", std::vector<std::string>{"joker-sevens"}, "lucky-sevens"},
        {"no extra-bet category", std::nullopt, "joker-sevens"},
        {"no running game", std::vector<std::string>{"joker-sevens"}, ""},
    };
    for (const auto& c : outside) {
        SCOPED_TRACE(c.name);
        category = c.category;
        running = c.running;
        event->OnPlaySceneActivated();
        // Nothing has been cleared in this test, so this also means that the fixture's Refresh
        // sent no request by itself.
        EXPECT_TRUE(sent.empty());
        EXPECT_FALSE(teasers->IsRegistered(*event));
    }

    category = std::vector<std::string>{"joker-sevens", "jumbo-fortune"};
    running = "jumbo-fortune";
    event->OnPlaySceneActivated();
    // Exactly one request for the running game; the teasers are registered after its answer.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/extra-bets/event/get");
    EXPECT_NE(sent[0].body.find(R"("gameSlug":"jumbo-fortune")"), std::string::npos);
    sent.clear();
    AnswerJson(Data(0, false));
    ASSERT_TRUE(teasers->IsRegistered(*event));
    auto tabs = teasers->GetTeaser(core::feature::TeaserType::Tab);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0]->AssetAddress(), Event::TabTeaserAddress);

    // Returning to the lobby takes the teasers away even though the event keeps running.
    event->OnLobbySceneActivated();
    EXPECT_FALSE(teasers->IsRegistered(*event));
}

TEST_F(ExtraBetsTest, TheHistoryShowsOneRowPerLatestRewardInOrder) {
    auto& scene = loop.Scenes().ActiveScene();
    Object& root = scene.CreateObject("History");
    // The object stays inactive while its fields are filled, so the history becomes active only
    // when the scroll view and the row builder are in place.
    root.SetActive(false);
    auto& history = root.AddComponent<TestHistory>();
    Object& view = Object::Create("Scroll", &root);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    Object& content = Object::Create("Content", &view);
    scroll.SetContent(&platform::ui::EnsureRect(content));
    history.scrollRect = &scroll;
    // The row is given as a function that builds it on the object it receives, with the two texts
    // that the checks below read.
    history.rewardRowPrefab = [](Object& row) {
        auto& component = row.AddComponent<RewardRow>();
        component.gameName = &Object::Create("Name", &row).AddComponent<platform::ui::Text>();
        component.betAmount = &Object::Create("Bet", &row).AddComponent<platform::ui::Text>();
    };
    root.SetActive(true);

    history.Initialize({});
    EXPECT_TRUE(history.Rows().empty()) << "no data";
    Load(Data(50000, true, Sizes,
              "[" + Latest("jumbo-fortune", "500000", 50000) + ", " + Latest("gone", "100", 10000) +
                  "]"));
    // Filled a second time on the same object, now that the event has data to read.
    history.Initialize({});
    const auto rows = history.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->gameName->GetText(), "jumbo-fortune");
    EXPECT_EQ(rows[0]->betAmount->GetText(), "50000");
    // The row is kept for an unknown slug: its name stays empty while the bet size is still shown,
    // so the rows match the rewards one to one.
    EXPECT_EQ(rows[1]->gameName->GetText(), "") << "a game the catalogue does not know";
    EXPECT_EQ(rows[1]->betAmount->GetText(), "10000");
}

}  // namespace
}  // namespace extrabetstest
