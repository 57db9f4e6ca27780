/*
 * Takes a yes and a no action from the scene parameter and runs at most one of them. An entry may
 * hold an empty function, but both keys must exist.
 */
#include "features/bonuses/dailyloginbonus/RefuseUnlockLayer.h"

#include <utility>

#include "foundation/extensions/TypedReads.h"

namespace features::bonuses::DailyLoginBonus {

void RefuseUnlockLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    Callbacks callbacks;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "callbacks", callbacks) ||
        callbacks.empty() || !callbacks.contains(std::string(YesKey)) ||
        !callbacks.contains(std::string(NoKey))) {
        CloseScene();
        return;
    }
    _yes = std::move(callbacks[std::string(YesKey)]);
    _no = std::move(callbacks[std::string(NoKey)]);
}

void RefuseUnlockLayer::OnTapYes() {
    Run(_yes);
}

void RefuseUnlockLayer::OnTapNo() {
    Run(_no);
}

void RefuseUnlockLayer::Run(Callback& action) {
    // The argument refers to _yes or _no itself, so it must be moved out before both are cleared.
    // Clearing both first means that a repeated tap runs no action.
    auto run = std::move(action);
    _yes = {};
    _no = {};
    if (run) {
        run();
    }
    CloseScene();
}

}  // namespace features::bonuses::DailyLoginBonus
