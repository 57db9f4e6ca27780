#pragma once
// ScenesServices: what the scene layer reaches of the rest of the app (namespace
// core::scenes). The root object installs them (ScenesManager::SetServices) before the scene
// manager wakes, again after every reload; the functions reach the services weakly, since a
// reload destroys them. Each empty function reads as noted, so a test sets only what it
// watches.
//
// Rules: main thread only; set at start-up and only read afterwards.

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace platform::ui {
class Camera;
}

namespace core::scenes {

// StartUp::Mode: how the start-up sequence runs.
enum class StartUpMode : std::int32_t { AutoLoadLobby = 0, AwakeAfterStartup = 1, SkipStartup = 2 };

struct ScenesServices {
    // App::BaseCamera, the camera every scene's overlay cameras stack on. Empty or null: no
    // camera stack is kept.
    std::function<platform::ui::Camera*()> baseCamera;
    // StartUp::IsStarted. Empty: true (queued scenes show at once).
    std::function<bool()> isStarted;
    // StartUp::Mode. Empty: AutoLoadLobby.
    std::function<StartUpMode()> startUpMode;
    // Subscribes to App::AppStartupFinished. Empty: a scene loader held back by SkipStartup
    // preloads at once.
    std::function<platform::engine::Subscription(std::function<void()> handler)>
        subscribeAppStartupFinished;
    // DataManager::ServerTime, the clock of the timed scene blocks. Empty: the system clock.
    std::function<std::chrono::system_clock::time_point()> serverTime;
    // The crash reporter's report of a handled exception. Empty: nothing.
    std::function<void(std::exception_ptr error)> reportHandledException;
    // The player's joker wallet (walletJoker). Empty: 0.
    std::function<std::int64_t()> walletJoker;
    // IFeature::OpenMainScene(parameter) of the first of App::Features with that FeatureName;
    // false when there is none. Empty: false (SceneHelper::ShowShop logs its error).
    std::function<bool(const std::string& featureName, const std::string& parameter)>
        openFeatureMainScene;

    // --- Base scenes
    // Whether the player is a high roller (the user data's isHighroller), read at each use.
    // Empty: the running data manager's user data (false without one).
    std::function<bool()> isHighroller;
    // Starts ContentControlManager::ReloadClustersAsync, not awaited. Empty: the running data
    // manager's clusters (nothing without one).
    std::function<void()> reloadClusters;
    // OfferManager::Trigger(forceOffer, zone, action, none). Empty: nothing is sent.
    std::function<void(bool forceOffer, const std::string& zone, const std::string& action)>
        triggerOffer;

    // "ScenesServices.<member>" of every empty member.
    std::vector<std::string> Unset() const;
};

}  // namespace core::scenes
