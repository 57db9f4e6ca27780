/*
 * Counts down to the player's next number and moves on to the wheel once one has arrived.
 * UpdateTime shows the time left and, at zero, stops the countdown and requests the state. The
 * answer reaches the scene through the feature's Updated event, where OnStateChanged either opens
 * the wheel or starts a new countdown. The _waiting flag links the two halves.
 */
#include "features/leagues/myrudevav/NotEnoughNumbersScene.h"

#include <memory>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"
#include "features/leagues/myrudevav/MyRudevavRequests.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"

namespace features::leagues::MyRudevav {

namespace {

constexpr std::string_view CountdownId = "updateTime";

}  // namespace

void NotEnoughNumbersScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<NotEnoughNumbersScene> self(this);
        _updated = feature->Updated.SubscribeScoped([self](Feature&) {
            if (auto* scene = self.Get()) {
                scene->OnStateChanged();
            }
        });
    }
    StartCountdown();
}

void NotEnoughNumbersScene::StartCountdown() {
    // The id lets UpdateTime stop exactly this action. The callback captures a bare this, so
    // OnDestroy has to clear it.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, CountdownId, [this] { UpdateTime(); }, 1.0, -1, true);
}

void NotEnoughNumbersScene::UpdateTime() {
    const auto* feature = Feature::Instance();
    const auto left = feature ? feature->NextNumberIn() : std::chrono::seconds(0);
    if (auto* label = timeLeftLabel.Get()) {
        // The time left turns negative once the moment has passed; the label shows 0 instead.
        label->SetText(core::l10n::CoreExtensionMethods::Formatted(
            left.count() > 0 ? left : std::chrono::seconds(0), true, true));
    }
    if (left.count() > 0) {
        return;
    }
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CountdownId);
    // Keeps a second request from being sent while the first one's result is still awaited.
    if (!_waiting) {
        _waiting = true;
        ++_stateRequests;
        std::make_shared<GetRequest>()->Request();
    }
}

void NotEnoughNumbersScene::OnStateChanged() {
    auto* feature = Feature::Instance();
    // Updated also fires for pushes during the countdown; those are ignored until the scene has
    // asked for the state.
    if (!_waiting || !feature) {
        return;
    }
    if (feature->CollectedCount() > 0) {
        // Cleared before closing, so a further update can't close the scene and open the wheel
        // twice. With at least one number collected, OpenWheel shows the wheel and not this popup
        // again.
        _waiting = false;
        CloseScene();
        feature->OpenWheel();
        return;
    }
    // No number yet but a new moment ahead, such as 299 seconds: the countdown resumes and may
    // send another request when it ends.
    if (feature->NextNumberIn().count() > 0) {
        _waiting = false;
        StartCountdown();
    }
}

void NotEnoughNumbersScene::OnDestroy() {
    _updated.Reset();
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    SceneController::OnDestroy();
}

}  // namespace features::leagues::MyRudevav
