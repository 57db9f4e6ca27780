// The developer bar: the app's reload, the consent reset, the settings-store wipe and whether
// the boot object runs.

#include <string>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/Main.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/scenes/DevBarScene.h"
#include "platform/storage/SettingsStore.h"
#include "services/frameworks/Consent.h"

namespace app::wiring {

void InstallDevBar() {
    core::scenes::DevBarServices services;
    services.reloadApp = [](const std::string& reason) {
        if (auto* app = Running()) {
            app->Reload(reason);
        }
    };
    services.resetConsent = [] { services::frameworks::Consent::Reset(); };
    services.deleteAllSettings = [] {
        if (auto* platform = AppPlatform::Current()) {
            platform->Settings().DeleteAll();
        }
    };
    services.bootObjectExists = [] { return Main::Instance() != nullptr; };
    core::scenes::DevBarScene::SetServices(std::move(services));
}

}  // namespace app::wiring
