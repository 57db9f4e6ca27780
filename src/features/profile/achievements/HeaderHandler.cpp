/*
 * Keeps the overlay's header in step with the feature's UI actions and turns presses into feature
 * calls. Awake subscribes if a Feature instance exists; show and hide actions then toggle the back
 * button and the filter group until OnDestroy drops the subscriptions. In the other direction, the
 * press handlers log their name first and then look the instance up afresh, so a press without a
 * feature is logged and otherwise ignored.
 */
#include "features/profile/achievements/HeaderHandler.h"

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace features::profile::Achievements {

namespace {
using UiAction = Feature::UiActionTypes;

void LogPress(const char* name) {
    foundation::Log::Print(std::string("HEADER HANDLER -> ") + name, LogChannelName);
}
}  // namespace

void HeaderHandler::Awake() {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    _switch = feature->SwitchCategoryBySlug.SubscribeScoped([](const std::string&) {});
    // The handler keeps a Ref instead of this and tests it on each action, so an action that
    // arrives once the header is gone does nothing.
    const platform::engine::Ref<HeaderHandler> self(this);
    _action = feature->UiActionEvent.SubscribeScoped([self](UiAction type) {
        auto* header = self.Get();
        if (!header) {
            return;
        }
        // Either part may be unset in the scene, so each case tests its own part before touching
        // it.
        auto* back = header->backButton.Get();
        auto* filters = header->filterGroup.Get();
        switch (type) {
            case UiAction::HideBackButton:
            case UiAction::ShowBackButton:
                if (back) {
                    back->GetObject().SetActive(type == UiAction::ShowBackButton);
                }
                break;
            case UiAction::ShowFilterButtons:
            case UiAction::HideFilterButtons:
                foundation::Log::Print(type == UiAction::ShowFilterButtons
                                           ? " Feature.UiActionTypes.ShowFilterButtons"
                                           : " Feature.UiActionTypes.HideFilterButtons",
                                       LogChannelName);
                if (filters) {
                    filters->SetActive(type == UiAction::ShowFilterButtons);
                }
                break;
            // Other actions, PressBackButton among them, leave the header as it is.
            default:
                break;
        }
    });
}

void HeaderHandler::OnDestroy() {
    _switch.Reset();
    _action.Reset();
}

void HeaderHandler::OnPressInfoButton() {
    LogPress("OnPressInfoButton");
    if (auto* feature = Feature::Instance()) {
        feature->ShowHelpPopUp();
    }
}

void HeaderHandler::OnPressFilterButton() {
    LogPress("OnPressFilterButton");
    if (auto* feature = Feature::Instance()) {
        feature->ShowFilterPopUp();
    }
}

void HeaderHandler::OnPressSortButton() {
    LogPress("OnPressSortButton");
    if (auto* feature = Feature::Instance()) {
        feature->ShowSortPopUp();
    }
}

void HeaderHandler::OnPressBackButton() {
    LogPress("OnPressBackButton");
    if (auto* feature = Feature::Instance()) {
        feature->FireUiActionEvent(UiAction::PressBackButton);
    }
}

}  // namespace features::profile::Achievements
