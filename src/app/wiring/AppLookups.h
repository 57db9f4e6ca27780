#pragma once
// The lookups every wiring area shares (namespace app::wiring): the running App and its
// members, each null (or its empty default) while no App runs, and the few actions several
// areas hand out as they are.
//
// Rules: main thread only; wiring sources only.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/KpiHook.h"
#include "foundation/SceneParameter.h"

namespace core::data {
class DataManager;
}
namespace core::data::Data {
class UserData;
}
namespace core::feature {
class IFeature;
}
namespace core::l10n {
class LocalizationManager;
}
namespace core::scenes {
class ScenesManager;
}
namespace platform::engine {
class Component;
}

namespace app {

class App;

namespace wiring {

App* Running();
core::scenes::ScenesManager* Scenes();
core::data::DataManager* Data();
core::data::Data::UserData* User();
core::l10n::LocalizationManager* Localization();
std::vector<core::feature::IFeature*> Features();

// The server's time, or the device's while no data store runs.
std::chrono::system_clock::time_point ServerNow();

void ShowError(const std::string& text, std::function<void()> onContinue, const std::string& code);
void Reload(const std::string& reason);
platform::engine::Component* Root();
void ShowPopup(const std::string& address, foundation::SceneParameter parameters);
void ShowOverlay(const std::string& address, foundation::SceneParameter parameters,
                 bool saveHistory);

// KpiManager::Track of an event named as its KpiEvent, with analytics parameters.
void Track(std::string_view event, const core::app::TrackingParameters& parameters);

}  // namespace wiring
}  // namespace app
