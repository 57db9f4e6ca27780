/*
 * Shows a tutorial for its object through callbacks that are installed once and shared by all
 * instances. Start() or an outside caller enters Play(), which checks the key, then CanPlay(), and
 * then hands over to RunTutorial().
 */
#include "ui/ObjectTutorial.h"

#include <utility>

#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"

namespace ui {

namespace {

ObjectTutorial::Services& InstalledTutorialServices() {
    // Built on first use, so SetServices() can be called at any point of start-up; until then both
    // callbacks are empty.
    static ObjectTutorial::Services services;
    return services;
}

}  // namespace

void ObjectTutorial::SetServices(Services services) {
    InstalledTutorialServices() = std::move(services);
}

const ObjectTutorial::Services& ObjectTutorial::GetServices() {
    return InstalledTutorialServices();
}

void ObjectTutorial::Start() {
    if (autoExecute) {
        Play();
    }
}

void ObjectTutorial::Play() {
    if (playerPrefsKey.empty()) {
        foundation::Log::Warning("The tutorial's settings key must not be empty", &GetObject(),
                                 LogTag);
        Destroy(*this);
        return;
    }
    if (CanPlay()) {
        RunTutorial();
    }
}

bool ObjectTutorial::CanPlay() const {
    // The default of true means that a key never stored counts as not yet played.
    return foundation::LocalStorage::GetPlayerPref(playerPrefsKey, true);
}

void ObjectTutorial::RunTutorial() {
    const auto& services = InstalledTutorialServices();
    // Each callback is tested before use because calling an empty std::function throws.
    if (!services.available || !services.available() || !services.show) {
        foundation::Log::Error("The tutorial story feature is missing from the root object",
                               &GetObject(), LogTag);
        return;
    }
    foundation::LocalStorage::SetPlayerPref(playerPrefsKey, false);
    services.show(TutorialData{tutorialPrefabAddress, &GetObject(), onTap, startDelay});
}

}  // namespace ui
