// The personal rudevav against the backend emulator: the start-up's state and its line, a draw
// from the warning to the summary and the collect that credits the wallet and spends the
// numbers, a spin the backend refuses and the resumed draw after it, and the emulator's pushes
// and broadcast.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevav/WarningScene.h"
#include "features/leagues/myrudevav/Wheel.h"
#include "features/leagues/myrudevav/WheelScene.h"
#include "platform/engine/Scene.h"
#include "support/ClockSpeed.h"
#include "ui/DefaultButton.h"

namespace myrudevavintegration {
namespace {

using features::leagues::MyRudevav::Feature;
using features::leagues::MyRudevav::RudevavStatus;
using features::leagues::MyRudevav::WarningScene;
using features::leagues::MyRudevav::WheelScene;

// The first line's countdown is read to the second: at a faster clock a quarter second of a
// loaded machine already shows a second less, so that test runs in real time.
double SpeedFor(const ::testing::TestInfo* test) {
    // The test is matched by its literal name, so a renamed test would quietly fall back to
    // testsupport::ClockSpeed(). A null test info, which googletest gives outside a running test,
    // takes that speed too.
    const bool readsTheCountdown =
        test && std::string_view(test->name()) ==
                    "AWarnedDrawEndsInAPrizeWhoseCollectPaysAndSpendsTheNumbers";
    return readsTheCountdown ? 1 : testsupport::ClockSpeed();
}

class MyRudevavIntegrationTest : public apptest::StartUpTest {
protected:
    // The speed is fixed while the base is being built. This works because googletest has already
    // set the current test info when it constructs a fixture.
    MyRudevavIntegrationTest()
        : StartUpTest(SpeedFor(::testing::UnitTest::GetInstance()->current_test_info())) {}

    // Runs the start-up in two waits, first for the started app and then for its connection. It
    // returns void because ASSERT_TRUE leaves its function with a plain return.
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // The tests post emulator events right after this helper, so the socket has to be open and
        // the feature has to hold its numbers first. App and feature are tested for null since the
        // predicate is polled while they may not exist yet.
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            auto* feature = Feature::Instance();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open && feature &&
                   feature->NumbersCollected();
        }));
    }

    // Gives the first component of type T in the activated scene at the address. A missing app,
    // manager, handle, scene or component gives null, so a RunUntil predicate can poll it at any
    // moment.
    template <class T>
    static T* Open(std::string_view address) {
        auto* scenes = App() ? App()->Scenes() : nullptr;
        const auto* handle = scenes ? scenes->FindSceneHandle(address) : nullptr;
        // A handle that exists but is not activated counts as not open, so waiting code does not
        // touch a scene too early.
        auto* scene = handle && handle->IsActivated() ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<T>() : std::vector<T*>{};
        return found.empty() ? nullptr : found.front();
    }

    // Null means the wheel is not open; the tests use that both to wait for its closing and to
    // guard a pointer they still hold.
    static WheelScene* Wheel() { return Open<WheelScene>(Feature::WheelAddress); }

    // Opens the wheel and waits for its draw state.
    WheelScene* OpenWheel() {
        // The scene alone is not enough: StartRudevav is called straight after this, so the wait
        // also covers the wheel's draw state. EXPECT_TRUE is used because ASSERT_TRUE cannot stand
        // in a function that returns a value; callers check the pointer instead.
        Feature::Instance()->OpenWheel();
        EXPECT_TRUE(RunUntil([] { return Wheel() && Wheel()->RudevavState(); }));
        return Wheel();
    }

    // Each result starts at the prefix, with whatever the log put before it cut off, so tests can
    // compare whole strings. The colon in a prefix matters: "My rudevav:" does not pick up the "My
    // rudevav draw:" lines.
    std::vector<std::string> PlayerLines(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& line : player) {
            if (const auto at = line.find(prefix); at != std::string::npos) {
                found.push_back(line.substr(at));
            }
        }
        return found;
    }

    // Reads the wallet afresh on each call, so a predicate sees the credit as soon as it is
    // booked.
    static std::int64_t Chips() { return App()->Data()->User().WalletChips(); }
};

TEST_F(MyRudevavIntegrationTest, AWarnedDrawEndsInAPrizeWhoseCollectPaysAndSpendsTheNumbers) {
    StartAndConnect();
    // The front line is the oldest one, written before the countdown had moved by more than a
    // second.
    EXPECT_EQ(PlayerLines("My rudevav:").front(),
              "My rudevav: 3/6 numbers | 1 250 000 | next number in 04:59");
    // The balance is taken before the draw, so the last check compares a difference and does not
    // depend on the emulator's starting wallet.
    const std::int64_t before = Chips();

    auto* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(Feature::Instance()->Status(), RudevavStatus::Open);
    wheel->StartRudevav();
    // With three of six numbers StartRudevav opens the warning and leaves the spin request to its
    // answer.
    ASSERT_TRUE(RunUntil([] { return Open<WarningScene>(Feature::WarningAddress) != nullptr; }));
    EXPECT_EQ(CountRequests("/my-rudevav/rudevav/draw/spin"), 0u) << "three numbers: asked first";
    // Yes closes the question in favour of the draw; from here on the spins follow each other
    // without another call from the test.
    Open<WarningScene>(Feature::WarningAddress)->Yes();

    // Comparing Wheel() with the held pointer comes first, so DrawLine is not read from a scene
    // that has gone. The rfind from position 0 is a "starts with" test, and "won " marks the
    // summary.
    ASSERT_TRUE(
        RunUntil([&] { return Wheel() == wheel && wheel->DrawLine().rfind("won ", 0) == 0; }, 60))
        << ::testing::PrintToString(PlayerLines("My rudevav draw:"));
    EXPECT_EQ(CountRequests("/my-rudevav/rudevav/draw/spin"), 7u)
        << "six spins and the answer that ends the draw";
    const auto lines = PlayerLines("My rudevav draw:");
    ASSERT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[1], "My rudevav draw: 3 hit | prize 1 of 6");
    EXPECT_EQ(lines[3], "My rudevav draw: 17 hit | prize 2 of 6");
    EXPECT_EQ(lines[6], "My rudevav draw: won 416 667");
    EXPECT_EQ(Feature::Instance()->Status(), RudevavStatus::Collectable);

    wheel->Collect();
    // The effects of the collect need not arrive in the same frame, so they are awaited together:
    // the wheel closed, the state fetched a second time after the start-up's fetch, and the
    // feature open again with no numbers left.
    ASSERT_TRUE(RunUntil([&] {
        const auto* feature = Feature::Instance();
        return Wheel() == nullptr && CountRequests("/my-rudevav/rudevav/get") == 2 &&
               feature->Status() == RudevavStatus::Open && feature->CollectedCount() == 0;
    }));
    // A won prize goes through the chips payout alone; the consolation has its own path, which
    // must stay unused here.
    EXPECT_EQ(CountRequests("/my-rudevav/payout/collectChips"), 1u);
    EXPECT_EQ(CountRequests("/my-rudevav/payout/collectSolatium"), 0u);
    // The wallet gets its own wait, as its credit may come later than the refreshed state.
    ASSERT_TRUE(RunUntil([&] { return Chips() == before + 416667; }))
        << Chips() - before << " chips credited";
    ExpectNoSecretInOutput();
}

TEST_F(MyRudevavIntegrationTest, ARefusedSpinStopsTheDrawAndTheReopenedWheelResumesIt) {
    StartAndConnect();
    // The event carries the full list of six, so the draw can start without the warning.
    sim.Post("/__sim/my-rudevav",
             R"({"event": "number-collected", "numbersCollected": [3, 17, 42, 1, 2, 4]})");
    // The count is checked when the draw starts, so the push must have reached the feature before
    // the wheel is used.
    ASSERT_TRUE(RunUntil([] { return Feature::Instance()->CollectedCount() == 6; }));
    auto* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->StartRudevav();
    // One finished spin is awaited before the refusal is set up, which leaves a partly drawn draw
    // for the second half to resume.
    ASSERT_TRUE(RunUntil([&] { return wheel->DrawLineCount() >= 1; }));
    EXPECT_EQ(Open<WarningScene>(Feature::WarningAddress), nullptr) << "six numbers: no warning";
    // The script holds a single answer for the spin path, so one spin is refused and the spins
    // after the reopening are answered normally again.
    sim.Script(
        R"({"my-rudevav/rudevav/draw/spin": [{"httpStatus": 500, "status": 500, "errors": [{"code": 500, "message": "Internal server error"}]}]})");
    // Counted before the loop runs on, so the one request added below is the refused spin and
    // shows that it is not repeated.
    const std::size_t spinsBefore = CountRequests("/my-rudevav/rudevav/draw/spin");
    ASSERT_TRUE(RunUntil([&] { return !wheel->IsDrawing(); }));
    EXPECT_EQ(CountRequests("/my-rudevav/rudevav/draw/spin"), spinsBefore + 1);
    // A refused request leaves the button hidden, unlike an answer without a number, after which
    // WheelSceneTest expects it back.
    EXPECT_TRUE(wheel->wheel->spinButton->Hidden()) << "the wheel stands without its button";
    // The refused spin writes no draw line, so the one from the first spin is still the only one.
    EXPECT_EQ(wheel->DrawLineCount(), 1);

    wheel->CloseScene();
    // The old scene must be gone first; otherwise the wait in OpenWheel would be met at once by
    // the old wheel and its old state.
    ASSERT_TRUE(RunUntil([] { return Wheel() == nullptr; }));
    wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    // Closed is the status of a draw that has begun and not ended, which the reopened wheel has
    // learnt from the backend.
    EXPECT_EQ(Feature::Instance()->Status(), RudevavStatus::Closed);
    wheel->StartRudevav();
    ASSERT_TRUE(
        RunUntil([&] { return Wheel() == wheel && wheel->DrawLine().rfind("won ", 0) == 0; }, 60));
    // One spin before the refusal, the refused one, five more after the reopening and the closing
    // answer make 1 + 1 + 5 + 1 = 8.
    EXPECT_EQ(CountRequests("/my-rudevav/rudevav/draw/spin"), 8u)
        << "six spins, the refused one and the answer that ends the draw";
}

TEST_F(MyRudevavIntegrationTest, TheEmulatorsPushesAndBroadcastReachTheFeatureAndTheToast) {
    StartAndConnect();
    auto* feature = Feature::Instance();
    // A progress of 130 lies past the full bar and has to read 1.0, while the amount is taken over
    // as sent.
    sim.Post("/__sim/my-rudevav",
             R"({"event": "rudevav-increased", "amount": 1300000, "progress": 130})");
    ASSERT_TRUE(RunUntil([&] { return feature->RudevavSize() == 1300000; }));
    EXPECT_EQ(feature->RudevavSizeText(), "1 300 000");
    EXPECT_FLOAT_EQ(feature->Progress(), 1.0F);
    // This event names no numbers, so the test relies on the count alone, which goes from the
    // three of the start-up to four.
    sim.Post("/__sim/my-rudevav", R"({"event": "number-collected"})");
    ASSERT_TRUE(RunUntil([&] { return feature->CollectedCount() == 4; }));
    sim.Post("/__sim/my-rudevav-broadcast",
             R"({"name": "Mia", "numbersHit": 5, "amountChips": 2500000})");
    ASSERT_TRUE(RunUntil([&] { return !PlayerLines("Toast: Mia").empty(); }))
        << ::testing::PrintToString(PlayerLines("Toast:"));
    // The last line is compared only up to the countdown, because the remaining time depends on
    // how long the test has run. The line may follow the push later, hence the wait.
    ASSERT_TRUE(RunUntil([&] {
        return PlayerLines("My rudevav:")
                   .back()
                   .rfind("My rudevav: 4/6 numbers | 1 300 000 | next number in ", 0) == 0;
    })) << ::testing::PrintToString(PlayerLines("My rudevav:"));
}

}  // namespace
}  // namespace myrudevavintegration
