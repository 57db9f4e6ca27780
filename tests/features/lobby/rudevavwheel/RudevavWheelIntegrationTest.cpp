// The rudevav wheel against the backend emulator: the start-up init, a win pushed with the
// emulator's control that opens the wheel overlay, a collect the backend refuses (the wheel
// stays) and a good one that credits the win and closes the wheel.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/rudevavwheel/RudevavWheel.h"
#include "features/lobby/rudevavwheel/RudevavWheelFeature.h"
#include "features/lobby/rudevavwheel/RudevavWheelScene.h"
#include "platform/engine/Object.h"

namespace rudevavwheelintegration {
namespace {

using features::lobby::RudevavWheel::Feature;
using features::lobby::RudevavWheel::RudevavWheelScene;
using State = RudevavWheelScene::State;

// Plays one whole win through the real app: boot, push, overlay, refused collect, good collect.
// StartAndConnect has to come first, because it waits for the socket to open before the test
// pushes a win. From then on the steps are polled with RunUntil, whose conditions read the running
// app through OpenWheel and Chips, so they hold no state of their own. The wheel pointer taken
// after the push is compared with the overlay at each later wait, which shows that the same scene
// survives the refusal.
class RudevavWheelIntegrationTest : public apptest::StartUpTest {
protected:
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open;
        }));
    }
    // Null stands for no running scenes manager, no overlay or an overlay of another type, so
    // conditions can poll this at any time.
    static RudevavWheelScene* OpenWheel() {
        auto* scenes = core::scenes::ScenesManager::Running();
        return scenes ? dynamic_cast<RudevavWheelScene*>(scenes->CurrentOverlayScene()) : nullptr;
    }
    static std::int64_t Chips() { return App()->Data()->User().WalletChips(); }
};

TEST_F(RudevavWheelIntegrationTest, APushedWinOpensTheWheelAndOnlyAGoodCollectClosesIt) {
    StartAndConnect();
    EXPECT_TRUE(RunUntil([this] { return CountRequests("/rudevav-wheel/init") >= 1; }));
    EXPECT_EQ(OpenWheel(), nullptr);
    // Read before the push, so the final check is on the gain of 100000 and not on the emulator's
    // starting balance.
    const std::int64_t before = Chips();

    const std::string userId = App()->Data()->User().Id();
    const auto won = sim.Post("/__sim/rudevav-win", R"({"userId": ")" + userId +
                                                        R"(", "type": "jumbo", "amount": 100000})");
    ASSERT_EQ(won.status, 200) << won.body;
    // The overlay can be up before its data is there, and the lines below dereference Data(), so
    // both are awaited.
    ASSERT_TRUE(RunUntil([] { return OpenWheel() && OpenWheel()->Data().has_value(); }));
    auto* wheel = OpenWheel();
    EXPECT_EQ(wheel->Data()->Type, "jumbo");
    EXPECT_EQ(wheel->Data()->Amount, 100000);
    // The emulator's wheel has the amount on fields 2 and 7.
    EXPECT_TRUE(wheel->WinningField() == 2 || wheel->WinningField() == 7) << wheel->WinningField();

    // The intro and the spin run on real time (about 11 seconds); the player collects from the
    // win popup.
    ASSERT_TRUE(RunUntil([&] {
        // The pointer comparison comes first, so wheel is dereferenced only while it is still the
        // open overlay.
        return OpenWheel() == wheel && wheel->CurrentState() == State::RewardShown &&
               wheel->winPopup->ActiveSelf();
    }));
    EXPECT_EQ(wheel->wheel->FieldInFocus(), wheel->WinningField());

    // The script holds one answer for collect: the first call gets the 500, the second the
    // emulator's normal reply.
    const auto scripted = sim.Post(
        "/__sim/script",
        R"({"rudevav-wheel/collect": [{"httpStatus": 500, "status": 500, "errors": [{"code": 500, "message": "Internal server error"}]}]})");
    ASSERT_EQ(scripted.status, 200) << scripted.body;
    wheel->CollectWin();
    ASSERT_TRUE(RunUntil([&] {
        // The count shows that the request went out, and leaving Collecting shows that its answer
        // was handled.
        return CountRequests("/rudevav-wheel/collect") == 1 && OpenWheel() == wheel &&
               wheel->CurrentState() != State::Collecting;
    }));
    EXPECT_GE(CountLogs("Rudevav Wheel couldn't be collected! "), 1u);
    EXPECT_EQ(OpenWheel(), wheel);
    EXPECT_EQ(Feature::Instance()->CollectCount(), 0);

    wheel->CollectWin();
    // The closing and the credit are awaited together, and the result is kept so that a failure
    // can print how far each got.
    const bool done =
        RunUntil([&] { return OpenWheel() == nullptr && Chips() == before + 100000; });
    ASSERT_TRUE(done) << "wheel open " << (OpenWheel() != nullptr) << ", chips " << Chips() - before
                      << ", collected " << Feature::Instance()->CollectCount() << ", heartbeats "
                      << CountRequests("/heartbeat");
    EXPECT_EQ(CountRequests("/rudevav-wheel/collect"), 2u);
    EXPECT_EQ(Feature::Instance()->CollectCount(), 1);
}

}  // namespace
}  // namespace rudevavwheelintegration
