// The wheel scene's draw against answered exchanges on a manual clock: the warning before a draw
// with fewer than six numbers, a resumed draw, a spin per answer, the final answer that is not
// spun, the consolation's collect, a scene that closes midway and an answer without a number.

#include "features/leagues/myrudevav/WheelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/SceneSkeleton.h"
#include "core/network/ApiFixture.h"
#include "features/leagues/myrudevav/BallSlot.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevav/NotEnoughNumbersScene.h"
#include "features/leagues/myrudevav/Wheel.h"
#include "foundation/SceneParameter.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"

namespace myrudevavwheelscenetest {
namespace {

using features::leagues::MyRudevav::BallSlot;
using features::leagues::MyRudevav::Feature;
using features::leagues::MyRudevav::GetResponse;
using features::leagues::MyRudevav::RudevavStatus;
using features::leagues::MyRudevav::Wheel;
using features::leagues::MyRudevav::WheelScene;
using platform::engine::Object;

// Makes Initialize callable from the fixture, which wires the scene's parts by hand and then has
// to start it itself.
class TestWheelScene : public WheelScene {
public:
    using WheelScene::Initialize;
};

// A draw answer: status, drawn numbers, this spin's number ("null" for none) and the index of
// the secured prize (-1 for none); a prize in chips when won is not empty.
std::string Draw(int status, const std::string& drawn, const std::string& number, int secured,
                 const std::string& won = "") {
    std::string prizes;
    // The prize after the secured one is the possible one. With secured 0, prize 0 is current and
    // prize 1 possible; with -1 none is current and prize 0 is possible; with 5 none is possible.
    for (int i = 0; i < 6; ++i) {
        prizes += std::string(i ? "," : "") + R"({"Current": )" +
                  (i == secured ? "true" : "false") + R"(, "Possible": )" +
                  (i == secured + 1 ? "true" : "false") +
                  R"(, "AmountChips": 1000, "AmountText": "1 000"})";
    }
    // The drawn list and the number go in as raw JSON, so "null" becomes a JSON null and not a
    // string. An empty won makes both prize fields null, which leaves the consolation of 12500 as
    // the only amount.
    return R"({"status": 200, "Data": {"Status": )" + std::to_string(status) +
           R"(, "DrawSpins": 3, "DrawNumbers": )" + drawn + R"(, "DrawPrizes": [)" + prizes +
           R"(], "DrawCurrentNumber": )" + number + R"(, "DrawCurrentPrizeChips": )" +
           (won.empty() ? "null" : won) + R"(, "DrawCurrentPrizeChipsText": )" +
           (won.empty() ? "null" : "\"" + won + "\"") +
           R"(, "Solatium": {"AmountChips": 12500, "AmountText": "12 500"}}})";
}

// Puts a real feature and a hand-built wheel scene on a manual clock. Requests stay open until a
// test answers them, so each test decides when a draw may go on.
class WheelSceneTest : public apitest::ApiTest {
protected:
    WheelSceneTest() {
        foundation::LogSettings settings;
        // Both tags are switched on because one test looks for a line of the feature's log with
        // Logged().
        settings.tags = {"mapi", "myrudevav"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"myrudevav"}});
        Feature::Services services;
        // Popups and overlays go into one list, so an empty list shows that neither kind was
        // opened.
        services.showPopupScene = [this](const std::string& a) { popups.push_back(a); };
        services.showOverlayScene = [this](const std::string& a) { popups.push_back(a); };
        Feature::SetServices(std::move(services));
        // The server time (the next number's moment) follows the manual clock.
        foundation::UnixTime::SetClock([this] {
            // The base is a fixed moment and clock.Now() is added in seconds, so loop.RunFor(3)
            // also moves the server time by three seconds. The countdown tests depend on this.
            return std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)) +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(clock.Now()));
        });
        // The feature is created after the services and the clock are set, so its first frame
        // already runs with them.
        feature = &loop.Scenes().ActiveScene().CreateObject("MyRudevav").AddComponent<Feature>();
        loop.RunFrame();
    }
    ~WheelSceneTest() override {
        // The services and the clock are static and their lambdas capture this fixture, so they
        // must be replaced before it is destroyed or a later call would reach a dead object.
        Feature::SetServices({});
        foundation::UnixTime::SetClock({});
    }

    // Puts the state into the feature directly, without a request, so the counts of "rudevav/get"
    // start at zero. No moment for the next number is given, which the countdown tests use as a
    // countdown that has already run out.
    void Numbers(std::vector<std::int32_t> numbers) {
        GetResponse::GetData data;
        data.NumbersTotal = 6;
        data.NumbersCollected = std::move(numbers);
        data.Loyalty = std::map<std::string, std::int32_t>{{"bonus", 0}};
        feature->Set(data);
    }

    // A player with all six numbers whose draw has started: its first spin is in flight.
    TestWheelScene& StartFullDraw() {
        Numbers({3, 17, 42, 1, 2, 4});
        auto& scene = Open();
        // Status 0 with nothing drawn is a fresh draw; this answers the init request sent by Open,
        // which has to come before the first spin.
        Reply(Draw(0, "[]", "null", -1));
        scene.StartRudevav();
        // The spin request leaves at once and a half-second delay runs beside it. Waiting 0.6 gets
        // past that delay, so the next Reply takes effect within its few frames.
        loop.RunFor(0.6);
        return scene;
    }

    // The scene with the parts the draw touches, initialised; its init request is in flight.
    TestWheelScene& Open() {
        Object& root = loop.Scenes().ActiveScene().CreateObject("Wheel");
        auto& scene = root.AddComponent<TestWheelScene>();
        Object& panel = Object::Create("MainPanel", &root);
        scene.mainPanel = &panel;
        scene.summaryView = &Object::Create("Summary", &root);
        // The summary starts inactive, so a test that finds it active knows the draw has shown it.
        scene.summaryView->SetActive(false);
        scene.winAmountLabel =
            &Object::Create("WinAmount", &root).AddComponent<platform::ui::Text>();
        Object& wheelObject = Object::Create("Wheel", &panel);
        auto& wheel = wheelObject.AddComponent<Wheel>();
        wheel.innerRing = &Object::Create("Inner", &wheelObject);
        wheel.outerRing = &Object::Create("Outer", &wheelObject);
        wheel.spinButton =
            &Object::Create("SpinButton", &wheelObject).AddComponent<ui::DefaultButton>();
        scene.wheel = &wheel;
        // The same loop fills the player's row and the drawn row with six balls each, matching the
        // six numbers and the six spins.
        for (auto* row : {&scene.playerBalls, &scene.drawnBalls}) {
            for (int i = 0; i < 6; ++i) {
                Object& slot = Object::Create("Ball", &panel);
                auto& ball = slot.AddComponent<BallSlot>();
                ball.numberLabel = &slot.AddComponent<platform::ui::Text>();
                row->emplace_back(ball);
            }
        }
        // The frame lets the new components start before Initialize uses them.
        loop.RunFrame();
        // Initialize sends the init request, so the first Reply of a test belongs to it.
        scene.Initialize({});
        return scene;
    }

    // Answers the oldest exchange and lets the draw resume.
    void Reply(const std::string& body) {
        AnswerJson(body);
        // The waiting draw notices an answer while frames run, so a few are needed before its
        // effects can be checked.
        loop.RunFrames(3);
    }

    // Counts requests whose address matches exactly, whether or not they have been answered.
    std::size_t Sent(const std::string& path) const {
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [&](const auto& r) {
            return r.url == "https://api.test.invalid/my-rudevav/" + path;
        }));
    }

    Feature* feature = nullptr;
    std::vector<std::string> popups;
};

TEST_F(WheelSceneTest, FewerThanSixNumbersAskFirstAndOnlyYesStartsTheDraw) {
    Numbers({3, 17, 42});
    auto& scene = Open();
    EXPECT_FALSE(scene.mainPanel->ActiveSelf()) << "hidden until the state arrives";
    ASSERT_EQ(Sent("rudevav/draw/init"), 1u);
    // The panel appears only with this answer, which also tells the scene that no draw has begun.
    Reply(Draw(0, "[]", "null", -1));
    EXPECT_TRUE(scene.mainPanel->ActiveSelf());
    scene.StartRudevav();
    EXPECT_EQ(popups, std::vector<std::string>{"myrudevav/scenes/Warning"});
    // The warning's choice comes back to the wheel as a "spin" message. False must leave the draw
    // unstarted, and the second of run time is longer than the start delay, so a late request
    // would show.
    scene.HandleMessage(foundation::SceneParameter("spin", false));
    loop.RunFor(1);
    EXPECT_EQ(Sent("rudevav/draw/spin"), 0u);
    // True starts the draw and hides the button in the same call, before any frame has run.
    scene.HandleMessage(foundation::SceneParameter("spin", true));
    EXPECT_TRUE(scene.wheel->spinButton->Hidden());
    // A tenth of a second is well inside the half-second delay, so a request that waited for its
    // end would not be counted yet.
    loop.RunFor(0.1);
    EXPECT_EQ(Sent("rudevav/draw/spin"), 1u) << "the request leaves with the half-second delay";
}

TEST_F(WheelSceneTest, AResumedDrawShowsItsNumbersAndSpinsWithoutAsking) {
    Numbers({3, 17, 42});
    auto& scene = Open();
    // Status 1 means a draw under way. The player holds 3, 17 and 42 and the drawn numbers are 5
    // and 17, so the player's second ball glows, the first stays regular, and the one hit fits
    // secured prize 0.
    Reply(Draw(1, "[5, 17]", "17", 0));
    EXPECT_EQ(feature->Status(), RudevavStatus::Closed);
    EXPECT_EQ(scene.drawnBalls[1]->Number(), 17);
    EXPECT_EQ(scene.drawnBalls[1]->BallType(), BallSlot::BallTypeEnum::Spun);
    EXPECT_EQ(scene.playerBalls[1]->BallType(), BallSlot::BallTypeEnum::Glow) << "17 was drawn";
    EXPECT_EQ(scene.playerBalls[0]->BallType(), BallSlot::BallTypeEnum::Regular);
    // Three numbers would bring the warning in a fresh draw, but a draw that has begun goes on
    // without asking.
    scene.StartRudevav();
    EXPECT_TRUE(popups.empty());
    loop.RunFor(0.1);
    EXPECT_EQ(Sent("rudevav/draw/spin"), 1u);
}

TEST_F(WheelSceneTest, EachAnswerIsSpunButTheFinalOneWhoseSummaryFollowsASecondLater) {
    auto& scene = StartFullDraw();
    Reply(Draw(1, "[3]", "3", 0));
    EXPECT_TRUE(scene.wheel->IsSpinning());
    // The draw line and the drawn ball are checked only after spinTime, once the wheel has come to
    // rest.
    loop.RunFor(scene.wheel->spinTime + 0.1);
    EXPECT_EQ(scene.DrawLine(), "3 hit | prize 1 of 6");
    EXPECT_EQ(scene.drawnBalls[0]->Number(), 3);
    // The next request follows the finished spin, and 0.6 also covers its half-second delay, so
    // the final answer below is acted on within Reply.
    loop.RunFor(0.6);
    ASSERT_EQ(Sent("rudevav/draw/spin"), 2u);
    // Status 2 with a null number ends the draw. Prize 0 is marked as current, yet no chips are
    // given as won, so the summary has to fall back to the consolation.
    Reply(Draw(2, "[3]", "null", 0));
    EXPECT_FALSE(scene.wheel->IsSpinning()) << "the final answer is not spun";
    EXPECT_EQ(feature->Status(), RudevavStatus::Collectable);
    // The two waits enclose the one-second pause: at 0.9 the summary is still hidden, and 0.2
    // later it is shown.
    loop.RunFor(0.9);
    EXPECT_FALSE(scene.summaryView->ActiveSelf());
    loop.RunFor(0.2);
    EXPECT_TRUE(scene.summaryView->ActiveSelf());
    EXPECT_FALSE(scene.mainPanel->ActiveSelf());
    EXPECT_EQ(scene.winAmountLabel->GetText(), "12 500");
    EXPECT_EQ(scene.DrawLine(), "consolation 12 500");
    EXPECT_EQ(Sent("rudevav/draw/spin"), 2u);
    // Without won chips the collect takes the consolation's path and must leave the chips path
    // alone.
    scene.Collect();
    EXPECT_EQ(Sent("payout/collectSolatium"), 1u);
    EXPECT_EQ(Sent("payout/collectChips"), 0u);
}

TEST_F(WheelSceneTest, ADrawWhoseSceneHasGoneSendsNoFurtherSpin) {
    auto& scene = StartFullDraw();
    Reply(Draw(1, "[9]", "9", -1));
    ASSERT_TRUE(scene.wheel->IsSpinning());
    // The scene is destroyed in the middle of a spin, while the draw is still waiting for the
    // wheel. The ten seconds that follow leave room for a second request, so an unchanged count
    // shows that the draw ended with its scene.
    Object::Destroy(scene.GetObject());
    loop.RunFor(10);
    EXPECT_EQ(Sent("rudevav/draw/spin"), 1u);
}

TEST_F(WheelSceneTest, AnAnswerWithoutANumberStopsTheDrawWithAnErrorAndTheButtonBack) {
    auto& scene = StartFullDraw();
    // Status 1 says the draw goes on, but there is no number to turn the wheel to. The draw must
    // stop here instead of spinning or asking again.
    Reply(Draw(1, "[]", "null", -1));
    EXPECT_FALSE(scene.IsDrawing());
    // StartRudevav had hidden the button; it comes back so that the player can start again from
    // the open scene.
    EXPECT_FALSE(scene.wheel->spinButton->Hidden());
    EXPECT_TRUE(Logged("My rudevav spin answered no number in 0..49: draw stopped"));
    loop.RunFor(5);
    EXPECT_EQ(Sent("rudevav/draw/spin"), 1u);
}

// Opens Initialize to the two countdown tests, which set the label and start the scene by hand.
class TestNotEnoughNumbersScene : public features::leagues::MyRudevav::NotEnoughNumbersScene {
public:
    using NotEnoughNumbersScene::Initialize;
};

// Numbers go in as raw JSON, so "[]" is an empty list. The second argument is the time to the next
// number in seconds, with 0 for no later moment.
std::string State(const std::string& numbers, int nextNumberIn) {
    return R"({"status": 200, "Data": {"Status": 0, "NumbersTotal": 6, "NumbersCollected": )" +
           numbers + R"(, "Loyalty": {"bonus": 0}, "NextDailyNumber": )" +
           std::to_string(nextNumberIn) + "}}";
}

TEST_F(WheelSceneTest, ARunOutCountdownAsksForTheStateOnceAndWaitsForTheNumber) {
    // The state has neither numbers nor a next moment, so the countdown has nothing left when the
    // scene starts.
    Numbers({});
    Object& root = loop.Scenes().ActiveScene().CreateObject("NotEnoughNumbers");
    auto& scene = root.AddComponent<TestNotEnoughNumbersScene>();
    scene.timeLeftLabel = &content::AddLabel(root, "TimeLeft", 0, 200, 20);
    loop.RunFrame();
    scene.Initialize({});
    loop.RunFrame();
    EXPECT_EQ(Sent("rudevav/get"), 1u) << "the countdown is out at once";
    EXPECT_EQ(scene.StateRequests(), 1);

    // The answer again gives no number and no later moment. Asking each time the countdown reads
    // zero would send a request per frame, so one request must be all until something changes.
    Reply(State("[]", 0));
    loop.RunFor(5);
    EXPECT_EQ(Sent("rudevav/get"), 1u) << "no number and no later moment: it waits";
    EXPECT_TRUE(popups.empty()) << "it neither closes nor reopens itself";

    // The push is handed to the feature as a message, without a socket. The first collected number
    // is what the scene waits for, and it answers by opening the wheel.
    feature->ParseMessage(foundation::json::Value::Parse(
        R"({"payload": {"event": "number-collected", "numbersCollected": [7]}})"));
    loop.RunFrames(2);
    EXPECT_EQ(popups, std::vector<std::string>{"myrudevav/scenes/Wheel"});
}

TEST_F(WheelSceneTest, AStateWithALaterNextNumberCountsDownToIt) {
    Numbers({});
    Object& root = loop.Scenes().ActiveScene().CreateObject("NotEnoughNumbers");
    auto& scene = root.AddComponent<TestNotEnoughNumbersScene>();
    scene.timeLeftLabel = &content::AddLabel(root, "TimeLeft", 0, 200, 20);
    loop.RunFrame();
    scene.Initialize({});
    loop.RunFrame();
    ASSERT_EQ(Sent("rudevav/get"), 1u);
    // The next number is now three seconds away, so the countdown starts again from there.
    Reply(State("[]", 3));
    loop.RunFor(1.5);
    EXPECT_EQ(Sent("rudevav/get"), 1u);
    EXPECT_TRUE(popups.empty());
    // Together with the 1.5 seconds before, this makes 4.5, past the three seconds of the answer.
    // The second request is then due, while the check at 1.5 showed that it does not come early.
    loop.RunFor(3);
    EXPECT_EQ(Sent("rudevav/get"), 2u) << "asked again once the later moment has passed";
}

}  // namespace
}  // namespace myrudevavwheelscenetest
