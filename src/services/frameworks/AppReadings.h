#pragma once
// AppReadings: what the service wrappers and the tracking manager read of the running app:
// whether the root object runs, the current user, the server time, the open scenes, the
// stored login type and the store's state. The owners of those parts (root object, data
// manager, session, scene manager, payment) install the readers; each is read at the moment
// it is needed, never copied ahead.
//
//   AppReadings readings;
//   readings.appRunning = [] { return App::Instance() != nullptr; };
//   readings.user = [] { return AppUser{userData.Id(), userData.Level(), ...}; };
//   AppReadings::Install(std::move(readings));
//
//   AppReadings::User().level;              // 0 while no reader is installed
//
// An empty reader reads as its fallback (written next to it): the app counts as not running,
// the user as one without id and with zero amounts, no scene manager, no stored login, the
// store as not initialised, no server time.
//
// Rules: main thread only. Readers must not throw; they only read.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/UnixTime.h"

namespace services::frameworks {

// The current user's values (Data::UserData of the root object).
struct AppUser {
    std::string id;  // empty before the first login has loaded a user
    std::int64_t level = 0;
    std::int64_t chips = 0;
    std::int64_t jokers = 0;
    bool payUser = false;
    std::optional<foundation::DateTime> created;  // the account's creation, a UTC moment
};

struct AppReadings {
    // App::Instance exists; false.
    std::function<bool()> appRunning;
    // The user data of App::Instance; AppUser{}.
    std::function<AppUser()> user;
    // DataManager::ServerTime; none.
    std::function<std::optional<foundation::DateTime>()> serverTime;
    // The current overlay scene's name; none (no scene manager, or no overlay open).
    std::function<std::optional<std::string>()> openOverlayScene;
    // The names of the loaded popup scenes, none without a scene manager; none.
    std::function<std::optional<std::vector<std::string>>()> loadedPopupScenes;
    // The name of the stored last login type, none without a session or stored login; none.
    std::function<std::optional<std::string>()> lastLoginType;
    // PaymentManager::IsInitialized; false.
    std::function<bool()> paymentInitialized;

    static void Install(AppReadings readings);
    static const AppReadings& Current();

    // --- Reads with the fallbacks above
    static bool AppRunning();
    static AppUser User();
    static std::optional<foundation::DateTime> ServerTime();
    static std::optional<std::string> OpenOverlayScene();
    static std::optional<std::vector<std::string>> LoadedPopupScenes();
    static std::optional<std::string> LastLoginType();
    static bool PaymentInitialized();
};

}  // namespace services::frameworks
