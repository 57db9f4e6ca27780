/*
 * Carries OK actions from the code that opens a popup to the popup itself through a static queue.
 * Initialize takes over the whole queue, and OnTapOk runs the actions in the order they were
 * added.
 */
#include "features/bonuses/dailyloginbonus/PopupLayer.h"

#include <string>
#include <utility>

#include "foundation/extensions/TypedReads.h"
#include "ui/LocalizedText.h"

namespace features::bonuses::DailyLoginBonus {

std::vector<PopupLayer::Action>& PopupLayer::Pending() {
    static std::vector<Action> pending;
    return pending;
}

void PopupLayer::AddOnUserTapOk(Action action) {
    if (action) {
        Pending().push_back(std::move(action));
    }
}

void PopupLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    // Taken before the slug is checked, so a popup that fails to open still empties the queue.
    _onUserTapOk = std::move(Pending());
    Pending().clear();
    std::string slug;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "slug", slug)) {
        _onUserTapOk.clear();
        CloseScene();
        return;
    }
    if (popupDescription) {
        popupDescription->SetTranslationSlug(std::move(slug));
    }
}

void PopupLayer::OnTapOk() {
    // Moved to a local first, so a second tap, or one caused by an action, finds nothing to run.
    auto actions = std::move(_onUserTapOk);
    _onUserTapOk.clear();
    for (const auto& action : actions) {
        action();
    }
    CloseScene();
}

}  // namespace features::bonuses::DailyLoginBonus
