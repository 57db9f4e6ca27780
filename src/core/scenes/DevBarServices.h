#pragma once
// DevBarServices: what the developer bar and the scene tester reach above the scene layer
// (namespace core::scenes). The app's wiring installs them (DevBarScene::SetServices); each
// empty function reads as noted, so a test sets only what it watches.
//
// Rules: main thread only; set at start-up and only read afterwards.

#include <functional>
#include <string>
#include <vector>

namespace core::scenes {

struct DevBarServices {
    // App::Reload(reason). Empty: nothing.
    std::function<void(const std::string& reason)> reloadApp;
    // Consent::Reset. Empty: nothing.
    std::function<void()> resetConsent;
    // Deletes every key of the settings store. Empty: nothing.
    std::function<void()> deleteAllSettings;
    // Whether the boot object (Main) exists: the app was started normally. Empty: false.
    std::function<bool()> bootObjectExists;

    // "DevBarServices.<member>" of every empty member.
    std::vector<std::string> Unset() const;
};

}  // namespace core::scenes
