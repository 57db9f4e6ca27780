// The win-target ladder's pushes as its game teaser turns them into fill and popups: the
// climb-down payloads, stage-ups equal to and above the current target, a ladder without an
// active step, and a stage-up payload that cannot be read.

#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "features/leagues/chipolymp/GameTeaser.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/ApiManager.h"
#include "core/network/transport/BaseRequest.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "platform/net/http/HttpRequest.h"
#include "platform/net/http/HttpResponse.h"
#include "platform/ui/Image.h"

namespace chipolympeventtest {
namespace {

using features::leagues::ChipOlymp::Event;
using features::leagues::ChipOlymp::StageUpResponse;
using features::leagues::ChipOlymp::Teasers::GameTeaser;
using platform::engine::Object;
using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::net::HttpResult;
namespace json = foundation::json;

// Ten steps, top first, with the step at `active` active (none for -1).
std::string Ladder(int active) {
    std::string steps;
    for (int i = 0; i < 10; ++i) {
        // The steps run from the top down, so those after the active one are lower and already
        // won. Ladder(3) makes index 3 active, which is step 7 with a win of 700000; indexes 0 to
        // 2 are "next" and 4 to 9 "won". With -1 every step is "next".
        const char* status = i == active ? "active" : (active >= 0 && i > active ? "won" : "next");
        steps += std::string(i ? "," : "") + R"({"step": )" + std::to_string(10 - i) +
                 R"(, "win": )" + std::to_string((10 - i) * 100000) + R"(, "reward": )" +
                 std::to_string((10 - i) * 10000) + R"(, "status": ")" + status + R"("})";
    }
    return R"({"status": 200, "biggestWinnerData": {"steps": [)" + steps +
           R"(], "climbProgress": 0}})";
}

// Runs the event and its teaser without a network or real scenes. Requests are caught with their
// callbacks and answered by hand, popups are recorded as text, and time moves with the manual
// clock.
class ChipOlympEventTest : public ::testing::Test {
protected:
    ChipOlympEventTest() {
        // The sink is one for the whole process, so the previous one is kept and put back in the
        // destructor. Lines without the tag are dropped, and errors go to a list of their own so
        // that their number can be checked.
        previousSink = platform::engine::PlatformLog::SetSink([this](
                                                                  platform::engine::LogLevel level,
                                                                  std::string_view line) {
            if (line.find("[chipolymp]") != std::string_view::npos) {
                (level == platform::engine::LogLevel::Error ? errors : lines).emplace_back(line);
            }
        });
        foundation::LogSettings settings;
        settings.tags = {"chipolymp"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"chipolymp"}});
        core::network::ApiManager::Services services;
        services.apiServiceUrl = [] { return std::string("https://api.test.invalid"); };
        // The delay goes through the engine, so waiting time passes while the loop runs and the
        // tests do not really wait.
        services.delay = [](double seconds, std::function<void()> action) {
            platform::engine::Delay(seconds).OnCompleted(std::move(action));
        };
        // Nothing is sent. The callback is queued in the order of the requests, and the request
        // stays in its own list so that a test can check its address after the answer.
        services.transport = [this](HttpRequest request, std::function<void(HttpResponse)> done) {
            sent.push_back(request);
            pending.push_back(std::move(done));
        };
        api = std::make_unique<core::network::ApiManager>(std::move(services));
        Event::Services scenes;
        // Both scene calls write into one list, so the order of closing the current popup and
        // opening the next can be checked too.
        scenes.showPopupScene = [this](const std::string& address,
                                       const std::optional<foundation::SceneParameter>&) {
            opened.push_back("popup " + address);
        };
        scenes.closeCurrentPopupScene = [this] { opened.emplace_back("close popup"); };
        Event::SetServices(std::move(scenes));
        auto& scene = loop.Scenes().ActiveScene();
        event = &scene.CreateObject("ChipOlymp").AddComponent<Event>();
        Object& root = scene.CreateObject("GameTeaser");
        teaser = &root.AddComponent<GameTeaser>();
        auto& fill = Object::Create("Fill", &root).AddComponent<platform::ui::Image>();
        // 0.7 and the text below are marks: if a test still finds them, the teaser has not touched
        // that field.
        fill.SetFillAmount(0.7);
        teaser->progress = &fill;
        teaser->amount = &Object::Create("Amount", &root).AddComponent<foundation::SkinableText>();
        teaser->amount->SetText("from the content");
        loop.RunFrame();
    }
    ~ChipOlympEventTest() override {
        // These services are shared by the class and their functions point into this fixture, so
        // they are cleared before its members go. The same holds for the log sink on the next
        // line.
        Event::SetServices({});
        platform::engine::PlatformLog::SetSink(previousSink);
        foundation::Log::SetLogTags({});
        foundation::Log::SetLogSettings({});
    }

    // Completes the oldest waiting request with status 200. The callback leaves the queue before
    // it runs, so a request it starts is queued normally, and it is posted to the dispatcher so
    // that it runs inside the loop. A failed assertion here leaves this helper but not the calling
    // test.
    void Answer(const std::string& body) {
        ASSERT_FALSE(pending.empty());
        auto done = std::move(pending.front());
        pending.pop_front();
        HttpResponse response;
        response.result = HttpResult::Finished;
        response.status = 200;
        response.body = body;
        loop.GetDispatcher().Post([done, response]() mutable { done(std::move(response)); });
        loop.RunFrames(3);
    }

    // The two frames give the activated teaser time to send its ladder request, because Answer()
    // needs one waiting. HasLadder() then tells that the body has been taken over.
    void ActivateWithLadder(int active) {
        teaser->Activate();
        loop.RunFrames(2);
        Answer(Ladder(active));
        ASSERT_TRUE(loop.RunUntil([this] { return teaser->HasLadder(); }, 5));
    }

    void ClimbDown(const std::string& message) {
        event->OnClimbDownMessage(json::Value::Parse(message));
    }

    // The loop is built on this clock, so the clock has to be declared first: it is created before
    // the loop and destroyed after it.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::engine::PlatformLog::Sink previousSink;
    std::unique_ptr<core::network::ApiManager> api;
    std::vector<HttpRequest> sent;
    std::deque<std::function<void(HttpResponse)>> pending;
    Event* event = nullptr;
    GameTeaser* teaser = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

TEST_F(ChipOlympEventTest, ClimbDownPayloadsFillTheTeaserOrOpenTheLevelDownPopup) {
    ActivateWithLadder(3);
    const std::string down = "popup " + std::string(Event::LevelDownLayerAddress);
    struct Case {
        std::string message;
        double fill;
        std::vector<std::string> opened;
        std::size_t errors;
    };
    // climbDown is a percentage, so 40 fills 0.4. A stage-down without it still opens the popup
    // but leaves the fill, and a payload without a type changes nothing. A payload given as a
    // string of JSON is read like an object, so 25 becomes 0.25. A message without a payload logs
    // one error.
    const Case cases[] = {
        {R"({"payload": {"type": "progress", "climbDown": 40}})", 0.4, {}, 0},
        {R"({"payload": {"type": "stage-down", "climbDown": 0}})", 0.0, {"close popup", down}, 0},
        {R"({"payload": {"type": "stage-down"}})", 0.7, {"close popup", down}, 0},
        {R"({"payload": {"climbDown": 30}})", 0.7, {}, 0},
        {R"({"payload": "{\"type\": \"progress\", \"climbDown\": 25}"})", 0.25, {}, 0},
        {R"({"s": "suite"})", 0.7, {}, 1},
    };
    for (const auto& c : cases) {
        // The cases share one teaser, so the mark and both lists are reset first; otherwise an
        // earlier case's fill or popup would count for the next.
        teaser->progress->SetFillAmount(0.7);
        opened.clear();
        errors.clear();
        ClimbDown(c.message);
        EXPECT_NEAR(teaser->Fill(), c.fill, 1e-6) << c.message;
        EXPECT_EQ(opened, c.opened) << c.message;
        // This has to stop the test on a mismatch, because the next check reads the first error.
        ASSERT_EQ(errors.size(), c.errors) << c.message;
        if (c.errors) {
            EXPECT_NE(errors[0].find("stage down socket response empty"), std::string::npos);
        }
    }
}

TEST_F(ChipOlympEventTest, OnlyAStageUpAboveTheCurrentTargetOpensTheLevelUpPopup) {
    ActivateWithLadder(3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].url.find("/events/biggestWinner2Data"), std::string::npos);
    EXPECT_EQ(teaser->CurrentWinAmount(), 700000);
    EXPECT_EQ(teaser->amount->GetText(), "<nobr>700 000</nobr>");
    const std::string up = "popup " + std::string(Event::LevelUpLayerAddress);
    struct Case {
        std::int64_t target;
        std::int64_t current;
        std::vector<std::string> opened;
    };
    // The order matters, as the current target carries over. 700000 equals the ladder's active
    // step and opens nothing; 800000 is higher, so it opens the popup and becomes the target;
    // 750000 is then lower and leaves 800000 in place.
    const Case cases[] = {
        {700000, 700000, {}},
        {800000, 800000, {"close popup", up}},
        {750000, 800000, {}},
    };
    for (const auto& c : cases) {
        teaser->progress->SetFillAmount(0.5);
        opened.clear();
        event->OnStageUpMessage(
            json::Value::Parse(R"({"payload": {"winAmount": )" + std::to_string(c.target) +
                               R"(, "nextWinAmount": 900000, "rewardAmount": 80000}})"));
        EXPECT_EQ(teaser->CurrentWinAmount(), c.current) << c.target;
        EXPECT_EQ(opened, c.opened) << c.target;
        // The fill is emptied and the amount shows the pushed target in all three cases, even when
        // the current target stays and no popup opens.
        EXPECT_DOUBLE_EQ(teaser->Fill(), 0.0) << c.target;
        // The text groups thousands with a space, so the search is for the leading part, such as
        // "750" in "750 000".
        EXPECT_NE(teaser->amount->GetText().find(std::to_string(c.target / 1000)),
                  std::string::npos)
            << teaser->amount->GetText();
        ASSERT_TRUE(event->StageUpData());
        EXPECT_EQ(event->StageUpData()->Target, c.target);
    }
}

// With no active step the current target is 0, so even a stage-up to 1 counts as a climb and opens
// the popup.
TEST_F(ChipOlympEventTest, ALadderWithoutAnActiveStepStartsAtZero) {
    ActivateWithLadder(-1);
    EXPECT_EQ(teaser->CurrentWinAmount(), 0);
    event->OnStageUpMessage(json::Value::Parse(
        R"({"payload": {"winAmount": 1, "nextWinAmount": 2, "rewardAmount": 3}})"));
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "close popup", "popup " + std::string(Event::LevelUpLayerAddress)}));
}

TEST_F(ChipOlympEventTest,
       AFailedLadderKeepsTheContentsAmountAndStageUpsWithoutATeaserOpenNothing) {
    teaser->Activate();
    loop.RunFrames(2);
    ASSERT_FALSE(pending.empty());
    auto done = std::move(pending.front());
    pending.pop_front();
    HttpResponse failure;
    failure.result = HttpResult::Finished;
    failure.status = 500;
    failure.body = R"({"status": 500, "errors": [{"code": 500, "message": "down"}]})";
    loop.GetDispatcher().Post([done, failure]() mutable { done(std::move(failure)); });
    loop.RunFor(10);
    EXPECT_EQ(teaser->amount->GetText(), "from the content");
    EXPECT_FALSE(event->Data());

    // From here on the teaser pointer must not be used. The event has to cope alone: neither a
    // stage-up nor a stage-down opens a popup, but the stage-up's data is still stored.
    Object::Destroy(teaser->GetObject());
    loop.RunFrame();
    event->OnStageUpMessage(json::Value::Parse(
        R"({"payload": {"winAmount": 5, "nextWinAmount": 6, "rewardAmount": 7}})"));
    ClimbDown(R"({"payload": {"type": "stage-down", "climbDown": 0}})");
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(event->StageUpData());
    EXPECT_EQ(event->StageUpData()->Win, 7);
}

TEST_F(ChipOlympEventTest, AStageUpPayloadThatIsNoObjectIsNotHandled) {
    // The data stays unset after the exception, so an unreadable payload leaves no half-filled
    // stage-up behind. A message with no payload at all, below, returns quietly instead.
    EXPECT_THROW(event->OnStageUpMessage(json::Value::Parse(R"({"payload": 5})")), std::exception);
    EXPECT_FALSE(event->StageUpData());
    event->OnStageUpMessage(json::Value::Parse(R"({"s": "suite"})"));
    EXPECT_FALSE(event->StageUpData()) << "no payload: nothing";
}

}  // namespace
}  // namespace chipolympeventtest
