// The spin bot against the backend emulator: the main scene opens, its settings start a run of
// 10 spins, the emulator's pushes drive the main scene, and the push that ends the run loads the
// stats and opens the summary, which the player sees.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/spinbot/GroupPrefab.h"
#include "features/lobby/spinbot/SpinBotContent.h"
#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/lobby/spinbot/SpinBotMainScene.h"
#include "features/lobby/spinbot/SpinBotSettingsScene.h"
#include "features/lobby/spinbot/SpinBotSummaryScene.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"

namespace spinbotintegration {
namespace {

namespace SpinBot = features::lobby::SpinBot;

// Plays one whole spin bot run through the started app, from the settings scene to the summary.
// Open looks up the live controller of a scene, and the test polls with it until each scene is
// there and filled. The order matters: socket and config must be ready before the main scene
// opens, and the settings are opened from that scene, which must stay open to receive the pushes
// and react to the last one.
class SpinBotIntegrationTest : public apptest::StartUpTest {
protected:
    // The scene controller of type T of the open scene at the address; null without one.
    template <class T>
    static T* Open(std::string_view address) {
        // Every step may still be null while the app starts or a scene loads. Null is passed on at
        // each one, so this can be polled from the first frame.
        auto* scenes = App() ? App()->Scenes() : nullptr;
        const auto* handle = scenes ? scenes->FindSceneHandle(address) : nullptr;
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<T>() : std::vector<T*>{};
        return found.empty() ? nullptr : found.front();
    }
    // Matches a part of a line, so text before or after it in the player's output does not matter.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(SpinBotIntegrationTest, ARunStartedInItsSettingsEndsInTheSummary) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    // The run is driven by pushes, so the socket has to be open before it starts, and the steppers
    // need the config for their lists.
    ASSERT_TRUE(RunUntil([] {
        auto* app = App();
        auto* bot = SpinBot::Feature::Instance();
        return app && app->Socket() &&
               app->Socket()->SocketState() == platform::net::SocketIoState::Open && bot &&
               bot->DataController() && bot->DataController()->GetConfig();
    }));
    auto* controller = SpinBot::Feature::Instance()->DataController();
    // The bet is left at this default throughout, which gives the final sum: three wins of 10 000
    // and one of 50 000 make 80 000.
    EXPECT_EQ(controller->GetConditions().Bet, 5000);
    EXPECT_EQ(controller->Status()->Status, "inactive");

    App()->Scenes()->ShowPopupScene(std::string(SpinBot::MainSceneAddress));
    SpinBot::SpinBotMainScene* main = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        main = Open<SpinBot::SpinBotMainScene>(SpinBot::MainSceneAddress);
        return main != nullptr && main->startButton && main->startButton->ActiveSelf();
    }));
    main->ShowSettings();
    SpinBot::SpinBotSettingsScene* settings = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        settings = Open<SpinBot::SpinBotSettingsScene>(SpinBot::Feature::SettingsSceneAddress);
        // The group has a value only once the scene has filled it from the config; stepping
        // earlier would move nothing.
        return settings != nullptr && settings->spinGroup->Value().has_value();
    }));
    settings->spinGroup->Lower();
    EXPECT_EQ(controller->GetConditions().Spins, 10);
    settings->StartSpinBot();

    ASSERT_TRUE(RunUntil([&] { return main->IsActive(); }));
    // Set by the start and cleared again when the run's end opens the summary.
    EXPECT_TRUE(SpinBot::SpinBotDataController::ShowSummary());
    EXPECT_EQ(controller->Status()->SpinsRemaining, 10);

    SpinBot::SpinBotSummaryScene* summary = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        summary = Open<SpinBot::SpinBotSummaryScene>(SpinBot::Feature::SummarySceneAddress);
        // Initialised: its counts are written.
        return summary != nullptr && !summary->winsText->GetText().empty();
    }));
    // Spins 3, 6 and 9 win twice the bet, spin 10 ten times.
    EXPECT_EQ(summary->Summary(), "Legendary x0, Mega x0, Big x1, Wins x3, won 80 000");
    EXPECT_FALSE(main->IsActive());
    EXPECT_EQ(controller->Status()->Status, "finished");
    EXPECT_EQ(controller->Status()->Spins, 10);
    EXPECT_FALSE(SpinBot::SpinBotDataController::ShowSummary());
    // Many pushes arrive during the run, but only the one that ends it may load the stats.
    EXPECT_EQ(CountRequests("/idleslot/start"), 1u);
    EXPECT_EQ(CountRequests("/idleslot/stats"), 1u);
    EXPECT_TRUE(RunUntil([&] {
        return Saw("[player] Spin bot summary: Legendary x0, Mega x0, Big x1, Wins x3, won 80 000");
    }));
    ExpectNoSecretInOutput();
}

}  // namespace
}  // namespace spinbotintegration
