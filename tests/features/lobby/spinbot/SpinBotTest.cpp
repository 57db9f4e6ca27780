// The spin bot: the answers of its requests (a get without "Slot" or "data", a config without
// "data", empty lists as "data", stop then stats with the flag's order), the start request's
// body, the status pushes (none known yet, without remaining spins, ignored and out of range),
// the teaser's progress, the wallet list and the settings scene's steppers.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/games/GamesFixture.h"
#include "core/feature/Teaser.h"
#include "features/lobby/spinbot/FeatureTeaser.h"
#include "features/lobby/spinbot/GroupPrefab.h"
#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/lobby/spinbot/SpinBotLine.h"
#include "features/lobby/spinbot/SpinBotMainScene.h"
#include "features/lobby/spinbot/SpinBotParser.h"
#include "features/lobby/spinbot/SpinBotSettingsScene.h"
#include "features/lobby/spinbot/SpinBotSummaryScene.h"
#include "foundation/LocalStorage.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/ProgressBar.h"
#include "ui/ToggleSlider.h"

namespace spinbottest {
namespace {

namespace SpinBot = features::lobby::SpinBot;
using platform::engine::Object;
namespace json = foundation::json;
using SpinBot::Feature;
using SpinBot::SpinBotDataController;

// Feeds the spin bot with prepared request answers and socket pushes and checks the status, the
// stats and the scenes that follow. The fixture makes a live feature whose services read a wallet
// number and record the scenes asked for. Initialize must come first: it answers the config and
// the get request, after which Run serves further requests and Receive passes pushes to the
// parser. Views are put together by hand from objects and texts, and initialised only when their
// fields are set. The summary flag is static, so tests set it themselves where its value matters.
constexpr const char* Config =
    R"({"status": 200, "data": {"bets": [1000, 5000, 10000], "defaultBet": 5000,
        "spins": [10, 25, 50], "defaultSpin": 25}})";
// An answer with "data" but without "Slot": the controller takes it as a known, inactive status,
// unlike Refused, which leaves the status as it was.
constexpr const char* NoRun = R"({"status": 200, "data": {}})";
// The refusal stands in the body, and the request then yields false.
constexpr const char* Refused =
    R"({"status": 400, "errors": [{"code": 17, "message": "refused"}]})";

// Puts the data into the envelope the parser reads: the payload's event must be "stats" and its
// "data" an object. The argument is inserted as it is, so it has to be valid JSON text.
std::string Push(const std::string& data) {
    return R"({"s": "", "target": "user", "type": "idle-slot", "payload": {"event": "stats", "data": )" +
           data + "}}";
}

// The using line makes the inherited Initialize public, so a test can call it on a scene it has
// put together without a scenes manager. The two classes below do the same.
class TestSettingsScene : public SpinBot::SpinBotSettingsScene {
public:
    using SpinBotSettingsScene::Initialize;
};
class TestMainScene : public SpinBot::SpinBotMainScene {
public:
    using SpinBotMainScene::Initialize;
};
class TestSummaryScene : public SpinBot::SpinBotSummaryScene {
public:
    using SpinBotSummaryScene::Initialize;
};

class SpinBotTest : public gamestest::GamesTest {
protected:
    // The services are set before the component is added, so the feature never exists without
    // them.
    SpinBotTest() {
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "spinbot"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"spinbot"}});
        Feature::Services services;
        // The wallet is read through the fixture at each call, so a test may change it after
        // construction.
        services.walletChips = [this] { return wallet; };
        services.level = [] { return 10; };
        services.showPopupScene = [this](const std::string& address) { shown.push_back(address); };
        // Goes into the same list as the popup addresses, which lets one comparison show which way
        // a call took.
        services.playLastGame = [this] { shown.emplace_back("last game"); };
        Feature::SetServices(std::move(services));
        feature = &Scene().CreateObject("SpinBot").AddComponent<Feature>();
        feature->featureName = "spinbot";
        loop.RunFrame();
    }
    // The services are static and capture this fixture, so they must not stay behind when it goes.
    ~SpinBotTest() override { Feature::SetServices({}); }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // Initialises the feature with these answers of "idleslot/config" and "idleslot/get".
    void Initialize(const std::string& config = Config, const std::string& get = NoRun) {
        // Nobody waits for the task; the loop carries it. Both requests are out before either is
        // answered, and the answers are then given in the order of sending, config first.
        feature->InitializeOnStartUpAsync().Forget();
        loop.RunFrames(10);
        ASSERT_EQ(sent.size(), 2U);
        EXPECT_EQ(sent[0].url, "https://api.test.invalid/idleslot/config");
        EXPECT_EQ(sent[1].url, "https://api.test.invalid/idleslot/get");
        AnswerJson(config);
        AnswerJson(get);
        loop.RunFrames(10);
    }
    // Needs a live feature that has its controller; not to be used after the feature's object is
    // destroyed.
    SpinBotDataController& Controller() { return *feature->DataController(); }
    json::Value Body(std::size_t i) const { return json::Value::Parse(sent.at(i).body); }
    // Calls the parser directly, without a socket or a frame in between. The effects are there on
    // return, and an exception from the parser reaches the test.
    void Receive(const std::string& data) {
        SpinBot::SpinBotParser(feature).ParseMessage(json::Value::Parse(Push(data)));
    }
    // Runs a request of the controller to its answer; whether it yielded true.
    bool Run(platform::engine::Task<bool> task, const std::string& answer) {
        // The frames before the answer let the request go out, those after it let the task finish.
        // A task that is still open counts as false, and its result is not touched.
        loop.RunFrames(10);
        AnswerJson(answer);
        loop.RunFrames(10);
        return task.IsCompleted() && task.Result();
    }

    // A round number for the wallet steps: one step of five percent is 50.
    std::int64_t wallet = 1000;
    Feature* feature = nullptr;
    std::vector<std::string> shown;
};

TEST_F(SpinBotTest, AGetAnswerWithoutSlotOrDataGivesAnInactiveStatus) {
    Initialize();
    struct Case {
        const char* answer;
        // The winnings expected in the stats; nullopt when no stats at all are expected.
        std::optional<std::int64_t> statsWon;
    };
    // The order has a purpose: the second answer brings stats and the third has none, so the third
    // also shows that a get answer replaces earlier stats and does not keep the 700.
    const Case cases[] = {
        {R"({"status": 200})", std::nullopt},
        {R"({"status": 200, "data": {"Stats": {"Won": 700, "Spins": 3}}})", 700},
        {R"({"status": 200, "data": {"Slot": null}})", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Run(Controller().RequestGet(), c.answer)) << c.answer;
        const auto& status = Controller().Status();
        ASSERT_TRUE(status.has_value()) << c.answer;
        EXPECT_EQ(status->Status, "inactive") << c.answer;
        EXPECT_EQ(status->Bet, 0);
        EXPECT_EQ(status->Spins, 0);
        EXPECT_EQ(status->ChipsWon, 0);
        const auto& stats = Controller().GetStats();
        EXPECT_EQ(stats ? std::optional<std::int64_t>(stats->Won) : std::nullopt, c.statsWon)
            << c.answer;
    }

    EXPECT_TRUE(Run(Controller().RequestGet(),
                    R"({"status": 200, "data": {"Slot": {"Id": "r1", "Status": "active",
                        "Bet": 5000, "ChipsWon": 42, "Spins": 7, "SpinsRemaining": 3,
                        "Updated": "2026-12-27T10:00:00Z",
                        "Conditions": {"Bet": 5000, "Spins": 10, "Wallet": null}}}})"));
    EXPECT_TRUE(Controller().Status()->IsActive());
    EXPECT_EQ(Controller().Status()->SpinsRemaining, 3);
    EXPECT_EQ(Controller().Status()->Conditions.Spins, 10);
    EXPECT_FALSE(Controller().Status()->Conditions.Wallet.has_value());

    // No answer: false and nothing changes.
    auto failing = Controller().RequestGet();
    loop.RunFrames(10);
    AnswerJson(Refused);
    loop.RunFrames(10);
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_FALSE(failing.Result());
    // Still the status of the answer before: a refused get must not turn a running bot inactive.
    EXPECT_TRUE(Controller().Status()->IsActive());
}

TEST_F(SpinBotTest, TheConfigSetsTheDefaultsAndAConfigWithoutDataStaysUnknown) {
    // Without "data" there are no defaults to take over, so the bet stays 0 and the spins stay
    // unset.
    Initialize(R"({"status": 200})");
    EXPECT_FALSE(Controller().GetConfig().has_value());
    EXPECT_TRUE(Logged("Spin bot config answer without \"data\""));
    EXPECT_EQ(Controller().GetConditions().Bet, 0);
    EXPECT_FALSE(Controller().GetConditions().Spins.has_value());

    // A later request can still fill in the config and the conditions; the first bad answer is not
    // final.
    Controller().RequestConfig();
    loop.RunFrames(10);
    AnswerJson(Config);
    loop.RunFrames(10);
    ASSERT_TRUE(Controller().GetConfig().has_value());
    EXPECT_EQ(Controller().GetConditions().Bet, 5000);
    EXPECT_EQ(Controller().GetConditions().Spins, 25);
    EXPECT_TRUE(Logged("Spin bot config: bets [1000,5000,10000] default 5000"));
}

TEST_F(SpinBotTest, TheStartBodyCarriesOnlyTheConditionsThatAreSet) {
    Initialize();
    // The config has already set a bet of 5000 and 25 spins, so everything is emptied before the
    // single condition is set.
    Controller().GetConditions() = {};
    Controller().GetConditions().Bet = 1000;
    feature->StartSpinBot();
    loop.RunFrames(10);
    EXPECT_EQ(sent.back().url, "https://api.test.invalid/idleslot/start");
    auto body = Body(sent.size() - 1);
    EXPECT_EQ(body["bet"].AsInt64(), 1000);
    // An unset condition is left out of the body and not sent as null or 0, while the booster
    // choice is sent even when it is false.
    EXPECT_FALSE(body.Has("spins"));
    EXPECT_FALSE(body.Has("chips"));
    EXPECT_FALSE(body.Has("wallet"));
    EXPECT_FALSE(body["useBoosters"].AsBool());
    EXPECT_EQ(body["sessionId"].AsString(), "session-abcdef123456");
    AnswerJson(NoRun);

    // In the order of the fields: bet, spins, chips, wallet and boosters. The body checks below
    // follow them one by one.
    Controller().GetConditions() = {5000, 25, 2000000000, 500, true};
    feature->StartSpinBot();
    loop.RunFrames(10);
    body = Body(sent.size() - 1);
    EXPECT_EQ(body["spins"].AsInt64(), 25);
    EXPECT_EQ(body["chips"].AsInt64(), 2000000000);
    EXPECT_EQ(body["wallet"].AsInt64(), 500);
    EXPECT_TRUE(body["useBoosters"].AsBool());
}

TEST_F(SpinBotTest, AStartAnswerOfAnEmptyListIsAnEmptyStatusAndSetsTheFlagAfterTheUpdate) {
    Initialize();
    std::vector<std::string> journal;
    // The journal notes the flag as a listener sees it during the event, which a check after the
    // request could not show.
    feature->SpinBotUpdate.Subscribe([&](const SpinBot::SpinBotStatus& status) {
        journal.push_back("update '" + status.Status + "' flag " +
                          (SpinBotDataController::ShowSummary() ? "on" : "off"));
    });
    feature->StartSpinBot();
    loop.RunFrames(10);
    AnswerJson(R"({"status":200,"data":[]})");
    loop.RunFrames(10);
    // An empty list reads as a status with empty fields, so the text is '' and not "inactive". The
    // flag is still off here, so a listener of this event cannot rely on it.
    EXPECT_EQ(journal, std::vector<std::string>{"update '' flag off"});
    EXPECT_TRUE(SpinBotDataController::ShowSummary());
    EXPECT_FALSE(Controller().Status()->IsActive());
}

TEST_F(SpinBotTest, AStopClearsTheFlagAtOnceAndTheSummaryOpensAfterTheStats) {
    Initialize();
    // Switched on first, since otherwise the check that the stop clears it would prove nothing.
    SpinBotDataController::SetShowSummary(true);
    Controller().StopSpinBot();
    loop.RunFrames(10);
    AnswerJson(R"({"status":200,"data":{"Id":"r1","Status":"stopped","Spins":12}})");
    loop.RunFrames(10);
    // At this point the stop is answered and the stats request is still waiting. The flag is
    // already off, but the summary may not open before its numbers are there.
    EXPECT_FALSE(SpinBotDataController::ShowSummary());
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Controller().Status()->Status, "stopped");
    ASSERT_EQ(sent.back().url, "https://api.test.invalid/idleslot/stats");
    AnswerJson(R"({"status":200,"data":{"Won":900,"Spins":12,"Wins":{"Normal":4,"Big":1}}})");
    loop.RunFrames(10);
    EXPECT_EQ(shown, std::vector<std::string>{"spinbot/scenes/SpinBotSummaryScene"});
    EXPECT_EQ(Controller().GetStats()->Wins->Big, 1);

    // History with a failing stats request opens nothing; other parameters play the last game.
    shown.clear();
    // "history" loads the stats before it opens the summary, so a refused request ends it quietly.
    feature->OpenMainScene("history");
    loop.RunFrames(10);
    AnswerJson(Refused);
    loop.RunFrames(10);
    EXPECT_TRUE(shown.empty());
    // These need no request: the addresses are recorded without a frame in between. A parameter
    // the feature does not know falls through to the last game.
    feature->OpenMainScene("settings");
    feature->OpenMainScene("help");
    feature->OpenMainScene("anything");
    EXPECT_EQ(shown, (std::vector<std::string>{"spinbot/scenes/SpinBotSettingsScene",
                                               "spinbot/scenes/SpinBotHelpScene", "last game"}));
}

TEST_F(SpinBotTest, APushWithoutAKnownStatusCreatesOne) {
    // With the get refused the controller knows no status, unlike after NoRun, so the push has
    // nothing to update and must create one.
    Initialize(Config, Refused);
    ASSERT_FALSE(Controller().Status().has_value());
    std::vector<std::int64_t> raised;
    auto listening = Controller().StatusPushed.SubscribeScoped(
        [&](const SpinBot::SpinBotStatusSocket& push) { raised.push_back(push.Won); });
    Receive(R"({"Won": 300, "Spins": 5, "Status": "active", "SpinsRemaining": 20})");
    ASSERT_TRUE(Controller().Status().has_value());
    EXPECT_TRUE(Controller().Status()->IsActive());
    EXPECT_EQ(Controller().Status()->ChipsWon, 300);
    EXPECT_EQ(Controller().Status()->Spins, 5);
    EXPECT_EQ(Controller().Status()->SpinsRemaining, 20);
    // A push carries no bet, so a status made from one has 0. The main scene relies on this to
    // fall back to the chosen bet.
    EXPECT_EQ(Controller().Status()->Bet, 0);

    // Without "SpinsRemaining" the remaining spins stay.
    Receive(R"({"Won": 400, "Spins": 6, "Status": "active"})");
    EXPECT_EQ(Controller().Status()->SpinsRemaining, 20);
    EXPECT_EQ(Controller().Status()->Spins, 6);
    EXPECT_EQ(raised, (std::vector<std::int64_t>{300, 400}));

    // Ignored: no payload, another event, no data; beyond 32 bits: thrown, nothing changed.
    auto parser = SpinBot::SpinBotParser(feature);
    // Each message lacks something else: the payload, the right event, the data, and last an
    // object as data, where a number is given.
    for (const char* message :
         {R"({"type": "idle-slot"})", R"({"payload": {"event": "other", "data": {"Won": 1}}})",
          R"({"payload": {"event": "stats"}})", R"({"payload": {"event": "stats", "data": 3}})"}) {
        parser.ParseMessage(json::Value::Parse(message));
    }
    // 4294967296 is 2 to the power of 32 and does not fit the spin count. The winnings of 1 in the
    // same push must not be applied either, so the status keeps 400 and no event is raised.
    EXPECT_THROW(Receive(R"({"Won": 1, "Spins": 4294967296, "Status": "active"})"),
                 std::overflow_error);
    EXPECT_EQ(Controller().Status()->ChipsWon, 400);
    EXPECT_EQ(raised.size(), 2U);
}

TEST_F(SpinBotTest, StatusPushesAreHeardOnlyWhileTheFeatureLives) {
    Initialize();
    std::vector<std::int64_t> raised;
    // Subscribes through the feature class and not through the controller, so it needs a live
    // feature at this moment.
    auto listening = SpinBot::Feature::SubscribeStatusPushed(
        [&](const SpinBot::SpinBotStatusSocket& push) { raised.push_back(push.Won); });
    EXPECT_TRUE(listening.Active());
    // Made while the feature lives and used again after its end: a parser that is still around
    // must then drop the push.
    auto parser = SpinBot::SpinBotParser(feature);
    Receive(R"({"Won": 300, "Spins": 5, "Status": "active"})");

    Object::Destroy(feature->GetObject());
    loop.RunFrames(10);
    parser.ParseMessage(
        json::Value::Parse(Push(R"({"Won": 400, "Spins": 6, "Status": "active"})")));

    EXPECT_EQ(raised, std::vector<std::int64_t>{300});
    EXPECT_FALSE(listening.Active());
    // Without a feature there is nothing to listen to, and the caller gets an inactive
    // subscription.
    EXPECT_FALSE(SpinBot::Feature::SubscribeStatusPushed([](const auto&) {}).Active());
}

TEST_F(SpinBotTest, TheTeaserShowsSpinsDoneOfTheTotalOnlyWhileTheFlagIsSet) {
    Initialize();
    Object& root = Scene().CreateObject("Feature Teaser");
    auto& view = root.AddComponent<SpinBot::FeatureTeaser>();
    Object& barObject = Object::Create("ProgressBar", &root);
    Object& filler = Object::Create("Filler", &barObject);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    view.progressBar = &bar;
    // The teaser is shared because the view is given a reference to it; it has to stay alive while
    // the view is used.
    auto teaser = std::make_shared<core::Teasers::Teaser>(
        *feature, core::feature::TeaserType::Feature, std::string(Feature::TeaserAddress), 0,
        [] { return true; });
    view.Initialize(*teaser);
    EXPECT_FALSE(barObject.ActiveSelf()) << "a status with no spins hides the bar";

    struct Case {
        int spins, remaining;
        bool flag, visible;
        const char* text;
        float value;
    };
    // The total is spins done plus spins remaining: 30 and 70 give "30/100" and a bar at 0.3. With
    // 0 and 0 there is no total to divide by, so the bar is hidden even though the flag is set; 0
    // and 10 is a run just started and shows an empty bar.
    const Case cases[] = {{30, 70, true, true, "30/100", 0.3F},
                          {30, 70, false, false, "", 0},
                          {0, 0, true, false, "", 0},
                          {0, 10, true, true, "0/10", 0}};
    for (const auto& c : cases) {
        SpinBotDataController::SetShowSummary(c.flag);
        view.ShowProgress(c.spins, c.remaining);
        // The bar gets a second to arrive before its progress is read.
        loop.RunFor(1);
        EXPECT_EQ(barObject.ActiveSelf(), c.visible) << c.spins << "/" << c.remaining;
        if (c.visible) {
            EXPECT_EQ(bar.ProgressText(), c.text);
            EXPECT_NEAR(bar.Progress(), c.value, 1e-4);
        }
    }

    // A push without remaining spins reads as 0 remaining.
    SpinBotDataController::SetShowSummary(true);
    // This one reaches the teaser through the pushed status and not through ShowProgress: 8 done
    // and 0 remaining make "8/8".
    Receive(R"({"Won": 10, "Spins": 8, "Status": "active"})");
    EXPECT_EQ(bar.ProgressText(), "8/8");
}

// The player line reads the live teasers: an inactive teaser, an unloaded scene or a
// destroyed teaser shows nothing; of several showing progress the first in scene order counts,
// not the first made.
TEST_F(SpinBotTest, ThePlayerLineFollowsTheFirstTeaserThatShowsProgress) {
    Initialize();
    SpinBotDataController::SetShowSummary(true);
    std::vector<std::string> lines;
    // Keeps only the part before " | won", so the checks depend on the progress and not on the
    // winnings. Text without that part is kept whole.
    SpinBot::SpinBotLine line(
        [&](const std::string& text) { lines.push_back(text.substr(0, text.find(" | won"))); });
    auto teaser = std::make_shared<core::Teasers::Teaser>(
        *feature, core::feature::TeaserType::Feature, std::string(Feature::TeaserAddress), 0,
        [] { return true; });
    // Makes a teaser with its own bar under the given object. All of them share one teaser record,
    // so only their place in the scene and their progress differ.
    auto makeTeaser = [&](Object& root) -> SpinBot::FeatureTeaser& {
        auto& view = root.AddComponent<SpinBot::FeatureTeaser>();
        Object& barObject = Object::Create("ProgressBar", &root);
        auto& bar = barObject.AddComponent<ui::ProgressBar>();
        bar.filler = &Object::Create("Filler", &barObject);
        view.progressBar = &bar;
        view.Initialize(*teaser);
        return view;
    };
    Object& first = Scene().CreateObject("First");
    Object& second = Scene().CreateObject("Second");
    Object& third = Scene().CreateObject("Third");
    // Made in the order third, first, second, while the scene order is first, second, third. The
    // two orders have to differ, or the test could not tell which one the line follows.
    auto& madeFirst = makeTeaser(third);
    auto& inScene = makeTeaser(first);
    auto& madeLast = makeTeaser(second);
    // The progress settles first and the line is updated after that, so each step reads finished
    // values.
    auto step = [&] {
        loop.RunFor(1);
        line.Update();
    };

    madeFirst.ShowProgress(1, 9);
    step();
    EXPECT_EQ(lines, (std::vector<std::string>{"Spin bot: 1/10 spins"}));
    // Now all three show progress: 2/10 on the second object, 3/10 on the first and still 1/10 on
    // the third. The line has to take the first object's.
    madeLast.ShowProgress(2, 8);
    inScene.ShowProgress(3, 7);
    step();
    EXPECT_EQ(lines.back(), "Spin bot: 3/10 spins") << "the first in scene order";
    first.SetActive(false);
    step();
    EXPECT_EQ(lines.back(), "Spin bot: 2/10 spins") << "an inactive teaser is not read";
    Object::Destroy(second);
    Object::Destroy(third);
    step();
    step();
    // Counted only now, when the sole remaining teaser is inactive, so that the last check allows
    // exactly one more line: the one written when that teaser comes back.
    const auto written = lines.size();
    first.SetActive(true);
    step();
    EXPECT_EQ(lines.back(), "Spin bot: 3/10 spins");
    Object::Destroy(first);
    step();
    step();
    EXPECT_EQ(lines.size(), written + 1) << "no teaser left: no line";
}

// The list has 19 entries, five to ninety-five percent of the wallet in steps of five. For a
// wallet of 10 the exact shares are 0.5, 1, 1.5, 2, 2.5 and so on; the halves go to the even side,
// which gives 0, 1, 2, 2, 2. Rounding halves up would give 1 and 3 for the first and fifth.
TEST(SpinBotWalletList, RoundsHalvesToTheEvenNeighbour) {
    using Scene = SpinBot::SpinBotSettingsScene;
    std::vector<std::int64_t> thousand;
    for (std::int64_t i = 1; i <= 19; ++i) {
        thousand.push_back(50 * i);
    }
    EXPECT_EQ(Scene::WalletList(1000), thousand);
    EXPECT_EQ(Scene::WalletList(10), (std::vector<std::int64_t>{0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6,
                                                                6, 7, 8, 8, 8, 9, 10}));
    // An empty wallet still gives a full list, so the stepper's positions stay valid.
    EXPECT_EQ(Scene::WalletList(0), std::vector<std::int64_t>(19, 0));
    // 95 % of the largest wallet, 8762203435012037016.65, without overflow.
    EXPECT_EQ(Scene::WalletList(INT64_MAX).back(), 8762203435012037017);
}

// The settings scene with its three steppers, as the content builds it.
class SpinBotSettingsTest : public SpinBotTest {
protected:
    // Only the wallet group gets a toggle. A group whose toggle is null steps freely, while one
    // with a toggle moves only when it is on.
    SpinBot::GroupPrefab& MakeGroup(Object& root, const char* name, bool withToggle) {
        Object& object = Object::Create(name, &root);
        auto& group = object.AddComponent<SpinBot::GroupPrefab>();
        group.amountText = &Object::Create("Amount", &object).AddComponent<platform::ui::Text>();
        group.plusBtn = &Object::Create("Plus", &object).AddComponent<ui::DefaultButton>();
        group.minusBtn = &Object::Create("Minus", &object).AddComponent<ui::DefaultButton>();
        if (withToggle) {
            auto& toggle = Object::Create("Toggle", &object).AddComponent<ui::ToggleSlider>();
            toggle.isOn = false;
            group.stopConditionToggle = &toggle;
        }
        return group;
    }
    // The groups have to be in place before Initialize, which fills them from the config. Each
    // call makes another scene on the same controller, so the conditions carry over from one to
    // the next.
    TestSettingsScene& Open() {
        Object& root = Scene().CreateObject("SpinBotSettingsScene");
        auto& scene = root.AddComponent<TestSettingsScene>();
        scene.betGroup = &MakeGroup(root, "BetGroup", false);
        scene.spinGroup = &MakeGroup(root, "SpinGroup", false);
        scene.walletGroup = &MakeGroup(root, "WalletGroup", true);
        scene.boosterToggle = &Object::Create("Boosters", &root).AddComponent<ui::ToggleSlider>();
        scene.boosterToggle->isOn = false;
        // The scene's own button fields are the wallet group's buttons, so checking the scene's
        // plus button tells whether the wallet stepper can be used.
        scene.minusBtn = scene.walletGroup->minusBtn;
        scene.plusBtn = scene.walletGroup->plusBtn;
        scene.Initialize({});
        return scene;
    }
    // The amount may carry rich text tags; they are removed so that only the visible text is
    // compared.
    static std::string Shown(const SpinBot::GroupPrefab& group) {
        return platform::ui::RichText::Strip(group.amountText->GetText());
    }
};

TEST_F(SpinBotSettingsTest, TheStepsStayInsideTheirListsAndTheWalletNeedsItsToggle) {
    Initialize();
    auto& scene = Open();
    EXPECT_EQ(Shown(*scene.betGroup), "5000");
    EXPECT_EQ(Shown(*scene.spinGroup), "25");
    // Index 9 is the tenth entry, half of the wallet: 500 of 1000.
    EXPECT_EQ(scene.walletGroup->Index(), 9);

    // Plus at the last bet: the bet stays and the conditions are recomputed.
    scene.betGroup->Raise();
    EXPECT_EQ(Controller().GetConditions().Bet, 10000);
    int updates = 0;
    auto counting = Feature::OnConditionUpdate().SubscribeScoped([&] { ++updates; });
    // Puts the condition out of step with the stepper on purpose. Raising at the end of the list
    // cannot move the index, so only a recomputation can bring back the 10000.
    Controller().GetConditions().Bet = 1;
    scene.betGroup->Raise();
    EXPECT_EQ(scene.betGroup->Index(), 2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Controller().GetConditions().Bet, 10000);

    // The wallet stepper does not move while its toggle is off, and no "wallet" is sent.
    scene.walletGroup->Raise();
    scene.walletGroup->Lower();
    scene.walletGroup->Lower();
    EXPECT_EQ(scene.walletGroup->Index(), 9);
    EXPECT_FALSE(Controller().GetConditions().Wallet.has_value());
    EXPECT_FALSE(scene.plusBtn->Interactable());
    scene.StartSpinBot();
    loop.RunFrames(10);
    ASSERT_EQ(sent.back().url, "https://api.test.invalid/idleslot/start");
    EXPECT_FALSE(Body(sent.size() - 1).Has("wallet"));
    EXPECT_EQ(Body(sent.size() - 1)["bet"].AsInt64(), 10000);
    EXPECT_EQ(Body(sent.size() - 1)["spins"].AsInt64(), 25);
    AnswerJson(NoRun);

    // Switched on: it moves, and the start carries the wallet's share.
    auto& again = Open();
    // The toggle is set in code, and the scene's handler is then called by hand, as nothing in
    // this test connects the two.
    again.walletGroup->stopConditionToggle->SetIsOn(true);
    again.OnConditionToggle();
    EXPECT_TRUE(again.plusBtn->Interactable());
    again.walletGroup->Raise();
    // From index 9 to 10, the eleventh entry: 11 times 50 is 550.
    EXPECT_EQ(Controller().GetConditions().Wallet, 550);
    again.StartSpinBot();
    loop.RunFrames(10);
    EXPECT_EQ(Body(sent.size() - 1)["wallet"].AsInt64(), 550);
}

TEST_F(SpinBotSettingsTest, ADefaultMissingFromItsListStartsAtTheFirstAndNoConfigLeavesTheBet) {
    // The default bet of 7 is not in its list, and the list of spins is empty: the two ways a
    // default cannot be found.
    Initialize(R"({"status": 200, "data": {"bets": [1000, 2000], "defaultBet": 7,
                   "spins": [], "defaultSpin": 25}})");
    Controller().GetConditions().Spins = 25;
    auto& scene = Open();
    EXPECT_EQ(scene.betGroup->Index(), 0);
    EXPECT_EQ(Shown(*scene.betGroup), "1000");
    // Falling back to the first entry also rewrites the condition, so the bet shown is the bet
    // that would be sent.
    EXPECT_EQ(Controller().GetConditions().Bet, 1000);
    EXPECT_EQ(Shown(*scene.spinGroup), "");
    scene.spinGroup->Raise();
    EXPECT_EQ(Controller().GetConditions().Spins, 25) << "an empty list leaves the spins";
}

TEST_F(SpinBotTest, WithoutAConfigTheSteppersShowNothingAndTheConditionsStay) {
    Initialize(R"({"status": 200})");
    // An odd value that no list offers, so any write by the scene would be noticed.
    Controller().GetConditions().Bet = 3;
    Object& root = Scene().CreateObject("SpinBotSettingsScene");
    auto& scene = root.AddComponent<TestSettingsScene>();
    // Only the bet group is made, without buttons, and the other fields stay null; Initialize has
    // to cope with both.
    auto& bet = Object::Create("BetGroup", &root).AddComponent<SpinBot::GroupPrefab>();
    bet.amountText = &Object::Create("Amount", &bet.GetObject()).AddComponent<platform::ui::Text>();
    scene.betGroup = &bet;
    scene.Initialize({});
    bet.Raise();
    bet.Lower();
    EXPECT_EQ(bet.amountText->GetText(), "");
    EXPECT_FALSE(bet.Value().has_value());
    EXPECT_EQ(Controller().GetConditions().Bet, 3);
}

TEST_F(SpinBotTest, TheSummaryCountsTheWinsAndAPushWithoutWinsKeepsThem) {
    // The stats arrive with the get answer of the start, so the summary has numbers without a
    // stats request of its own.
    Initialize(Config, R"({"status": 200, "data": {"Stats": {"Won": 12500, "Spins": 40,
                          "Wins": {"Normal": 10, "Big": 2, "Mega": 1, "Legendary": 0}}}})");
    Object& root = Scene().CreateObject("SpinBotSummaryScene");
    auto& summary = root.AddComponent<TestSummaryScene>();
    auto text = [&](const char* name) {
        return &Object::Create(name, &root).AddComponent<platform::ui::Text>();
    };
    summary.legendaryWinsText = text("Legendary");
    summary.megaWinsText = text("Mega");
    summary.bigWinsText = text("Big");
    summary.winsText = text("Wins");
    summary.amountText = text("Amount");
    // Called once the texts are assigned, because the counts are written into them here.
    summary.Initialize({});
    EXPECT_EQ(summary.Summary(), "Legendary x0, Mega x1, Big x2, Wins x10, won 12 500");
    // The winnings follow the push, but without "Wins" the counts stay; emptying them would show a
    // player zeros in the middle of a run.
    Receive(R"({"Won": 13000, "Spins": 45, "Status": "active"})");
    EXPECT_EQ(summary.Summary(), "Legendary x0, Mega x1, Big x2, Wins x10, won 13 000");
    // The counts in a push are totals that replace the old ones: 12 normal wins now, not 10 plus
    // 12.
    Receive(R"({"Won": 20000, "Spins": 50, "Status": "finished",
                "Wins": {"Normal": 12, "Big": 3, "Mega": 1, "Legendary": 1}})");
    EXPECT_EQ(summary.Summary(), "Legendary x1, Mega x1, Big x3, Wins x12, won 20 000");
}

// The main scene with its texts, buttons and reels, as the content builds it.
class SpinBotMainSceneTest : public SpinBotTest {
protected:
    // Both buttons are plain objects, as the scene only switches them on and off. The skeleton
    // needs the animations the scene plays by name, each a second long, so a test can run past the
    // end of one.
    TestMainScene& Open() {
        Object& root = Scene().CreateObject("SpinBotMainScene");
        auto& scene = root.AddComponent<TestMainScene>();
        auto text = [&](const char* name) {
            return &Object::Create(name, &root).AddComponent<platform::ui::Text>();
        };
        scene.betAmountText = text("BetAmount");
        scene.winCountText = text("WinCount");
        scene.stopBtnText = text("StopText");
        scene.startButton = &Object::Create("OpenSettingsButton", &root);
        scene.stopButton = &Object::Create("StopButton", &root);
        scene.reelsAnimations = &Object::Create("Reels", &root)
                                     .AddComponent<platform::device::SkeletonAnimation>(
                                         platform::device::SkeletonData::Parse(
                                             R"({"skeleton": "reels", "animations": {
                                                 "slot-idle3": {"duration": 1},
                                                 "slot-win": {"duration": 1},
                                                 "slot-end": {"duration": 1}}})"));
        scene.Initialize({});
        return scene;
    }
    // The whole visible state in one line, so a single comparison also catches a part that should
    // not have changed. " stop" and " start" appear only while the button is active.
    static std::string Shown(const TestMainScene& scene) {
        return std::string(scene.IsActive() ? "active" : "inactive") + " bet " +
               scene.betAmountText->GetText() + " won " + scene.winCountText->GetText() +
               " left '" + scene.stopBtnText->GetText() + "' anim '" + scene.CurrentAnimation() +
               "'" + (scene.stopButton->ActiveSelf() ? " stop" : "") +
               (scene.startButton->ActiveSelf() ? " start" : "");
    }
};

TEST_F(SpinBotMainSceneTest, PushesShowTheStatusBetWhenKnownElseTheChosenOne) {
    Initialize(Config, R"({"status": 200, "data": {"Slot": {"Status": "active", "Bet": 10000,
                          "ChipsWon": 0, "Spins": 0, "SpinsRemaining": 10}}})");
    auto& scene = Open();
    // The status has 10 spins remaining, yet the count and the animation are still empty: opening
    // shows the bet and the winnings, and a push fills in the rest.
    EXPECT_EQ(Shown(scene), "active bet 10000 won 0 left '' anim '' stop");

    Receive(R"({"Won": 300, "Spins": 5, "Status": "active", "SpinsRemaining": 5})");
    EXPECT_EQ(Shown(scene), "active bet 10000 won 300 left '5' anim 'slot-win' stop");
    // The win animation lasts one second, so after one and a half it is over and the reels must be
    // idling again.
    loop.RunFor(1.5);
    EXPECT_EQ(scene.CurrentAnimation(), "slot-idle3") << "back to idling after the win";
    // The same amount plays no win.
    Receive(R"({"Won": 300, "Spins": 6, "Status": "active"})");
    // The push has no remaining spins, so the scene shows none, although the controller keeps its
    // last known number.
    EXPECT_EQ(Shown(scene), "active bet 10000 won 300 left '' anim 'slot-idle3' stop");

    // A status without a bet: the bet chosen on this device.
    Controller().GetConditions().Bet = 1000;
    Run(Controller().RequestGet(), R"({"status": 200, "data": {"Slot": {"Status": "active"}}})");
    Receive(R"({"Won": 500, "Spins": 7, "Status": "active", "SpinsRemaining": 3})");
    EXPECT_EQ(Shown(scene), "active bet 1000 won 500 left '3' anim 'slot-win' stop");
}

TEST_F(SpinBotMainSceneTest, APushThatEndsTheRunLoadsTheStatsAndOpensTheSummary) {
    Initialize();
    // Set before the scene opens: an inactive status together with a set flag is how the scene
    // knows of a run whose summary was not yet seen.
    SpinBotDataController::SetShowSummary(true);
    auto& scene = Open();
    EXPECT_EQ(Shown(scene), "inactive bet 0 won 0 left '' anim '' start");
    // A run that ended while the player was away: its summary at once, without loading.
    EXPECT_EQ(shown, std::vector<std::string>{"spinbot/scenes/SpinBotSummaryScene"});
    // Opening the summary uses up the flag, so opening the main scene again would not show it a
    // second time.
    EXPECT_FALSE(SpinBotDataController::ShowSummary());
    shown.clear();
    Receive(R"({"Won": 200, "Spins": 2, "Status": "active", "SpinsRemaining": 1})");
    EXPECT_TRUE(scene.IsActive());
    // Needed again because the opening above cleared it; without it the ending push would not be
    // the end of a run to be summed up.
    SpinBotDataController::SetShowSummary(true);
    Receive(R"({"Won": 900, "Spins": 3, "Status": "finished", "SpinsRemaining": 0})");
    EXPECT_EQ(Shown(scene), "inactive bet 0 won 0 left '' anim '' start");
    // Checked before any frame runs: the flag is cleared within the push itself and does not wait
    // for the stats.
    EXPECT_FALSE(SpinBotDataController::ShowSummary());
    loop.RunFrames(10);
    ASSERT_EQ(sent.back().url, "https://api.test.invalid/idleslot/stats");
    // The request is out but unanswered, so the summary has to wait. Unlike on opening, the stats
    // are loaded first here.
    EXPECT_TRUE(shown.empty());
    AnswerJson(R"({"status": 200, "data": {"Won": 900, "Spins": 3}})");
    loop.RunFrames(10);
    EXPECT_EQ(shown, std::vector<std::string>{"spinbot/scenes/SpinBotSummaryScene"});
}

}  // namespace
}  // namespace spinbottest
