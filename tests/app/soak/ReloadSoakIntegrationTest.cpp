// A hundred reloads of the running client against the emulator: the scene "App" is torn down
// and built again each time, and nothing may pile up between the 10th and the 100th: live
// objects and components, subscriptions of the process-wide events, queued work, running
// calls and open file descriptors.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <ostream>

#include "app/StartUpFixture.h"
#include "core/app/DeepLinkManager.h"
#include "core/config/Config.h"
#include "core/data/AvatarDataCache.h"
#include "core/network/transport/ApiManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/assets/AssetManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/Screen.h"
#include "services/ads/AppTracking.h"

namespace apptest {
namespace {

struct Census {
    std::size_t scenes = 0;
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t subscriptions = 0;
    std::size_t queued = 0;
    std::size_t calls = 0;
    std::size_t descriptors = 0;
};

std::ostream& operator<<(std::ostream& out, const Census& c) {
    return out << c.scenes << " scenes, " << c.objects << " objects, " << c.components
               << " components, " << c.subscriptions << " subscriptions, " << c.queued
               << " queued, " << c.calls << " calls, " << c.descriptors << " descriptors";
}

void CountObjects(const platform::engine::Object& object, Census& census) {
    ++census.objects;
    census.components += object.ComponentCount();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CountObjects(object.Child(i), census);
    }
}

std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// The fewest descriptors seen over two seconds: a connection that opens and closes on its own
// (a heartbeat, the main socket's reconnect) is not a leak, one that stays is.
std::size_t QuietDescriptors(platform::engine::Loop& loop) {
    std::size_t fewest = OpenDescriptors();
    for (int sample = 0; sample < 20; ++sample) {
        loop.RunFor(0.1);
        fewest = std::min(fewest, OpenDescriptors());
    }
    return fewest;
}

Census Take(platform::engine::Loop& loop) {
    Census census;
    for (const auto* scene : loop.Scenes().LoadedScenes()) {
        ++census.scenes;
        for (const auto* root : scene->RootObjects()) {
            CountObjects(*root, census);
        }
    }
    census.subscriptions = app::App::OnAppLateUpdate.Count() + app::App::OnAppFocused.Count() +
                           app::App::OnAppLostFocus.Count() + app::App::OnAppReload.Count() +
                           app::App::AppStartupFinished.Count() +
                           foundation::AssetManager::AssetsDownloading.Count() +
                           foundation::AssetManager::LocaleChanged.Count() +
                           core::Configuration::Config::Initialized.Count() +
                           core::app::DeepLinkManager::DeepLinkActivated.Count() +
                           core::data::AvatarDataCache::AvatarDataChanged.Count() +
                           services::ads::AppTracking::TrackingStatusChanged.Count() +
                           platform::ui::Screen::ResolutionChanged().Count();
    census.queued = loop.GetDispatcher().Pending();
    const auto* api = core::network::ApiManager::Instance();
    census.calls = api ? api->InFlightCount() : 0;
    census.descriptors = QuietDescriptors(loop);
    return census;
}

// Only waits on work, never on the frame pace: frames run as fast as they come, and the clock
// skips the second the loading scene stays over the shown lobby.
class ReloadSoakTest : public StartUpTest {
protected:
    void Configure(app::AppOptions&, app::AppSceneOptions& scene) override {
        scene.targetFramerate = 0;
    }

    // Runs until the new App has started, skipping its loading scene's hold once.
    bool RunUntilStarted() {
        bool skipped = false;
        return RunUntil([&] {
            auto* app = App();
            if (!app || app->IsReloading()) {
                return false;
            }
            if (!skipped && !Started() && app->Scenes() && app->Scenes()->IsLobbySceneActive()) {
                clock.Jump(core::scenes::ScenesManager::LoadingSceneDelay);
                skipped = true;
            }
            return Started();
        });
    }
};

TEST_F(ReloadSoakTest, AHundredReloadsLeaveNothingBehind) {
    Boot();
    ASSERT_TRUE(RunUntilStarted());
    Census tenth;
    for (int reload = 1; reload <= 100; ++reload) {
        App()->Reload("soak");
        // The old App reads "reloading" until it is gone; then the new one starts up.
        ASSERT_TRUE(RunUntilStarted()) << "reload " << reload;
        loop.RunFrames(10);
        if (reload == 10) {
            tenth = Take(loop);
        }
    }
    const Census hundredth = Take(loop);
    EXPECT_LE(hundredth.scenes, tenth.scenes) << hundredth << "\nafter 10: " << tenth;
    EXPECT_LE(hundredth.objects, tenth.objects) << hundredth << "\nafter 10: " << tenth;
    EXPECT_LE(hundredth.components, tenth.components) << hundredth << "\nafter 10: " << tenth;
    EXPECT_LE(hundredth.subscriptions, tenth.subscriptions) << hundredth << "\nafter 10: " << tenth;
    EXPECT_LE(hundredth.queued, tenth.queued) << hundredth << "\nafter 10: " << tenth;
    EXPECT_LE(hundredth.calls, tenth.calls) << hundredth << "\nafter 10: " << tenth;
    // Connection pools may settle a few connections above their size at the tenth reload, and
    // beside many other tests closing ones linger past the quiet wait (up to 11 more seen); a
    // leak grows with every reload (ninety more here).
    EXPECT_LE(hundredth.descriptors, tenth.descriptors + 15)
        << hundredth << "\nafter 10: " << tenth;
    EXPECT_EQ(CountRequests("/init"), 101u);
}

}  // namespace
}  // namespace apptest
