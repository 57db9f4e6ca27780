/*
 * Collects the child steps once, then chains them through completion callbacks: each finished step
 * starts the next index, and the first index missing from the map runs the caller's completion.
 * Initialize fills the map that Play reads. With steps at children 0, 1 and 3, only 0 and 1 play.
 */
#include "features/minigames/treasurequest/AnimationsController.h"

#include <utility>

#include "features/minigames/treasurequest/IAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::minigames::TreasureQuest {

void AnimationsController::Initialize() {
    _animations.clear();
    const auto children = GetObject().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto steps = children[i]->GetComponents<IAnimation>();
        auto* component =
            steps.empty() ? nullptr : dynamic_cast<platform::engine::Component*>(steps.front());
        if (component) {
            _animations.emplace(i, component);
            steps.front()->Initialize();
        }
    }
}

void AnimationsController::Play(std::function<void()> completion) {
    if (_animations.empty()) {
        if (completion) {
            completion();
        }
        return;
    }
    _callback = std::move(completion);
    PlayAnimationByIndex(0);
}

void AnimationsController::PlayAnimationByIndex(std::size_t index) {
    const auto found = _animations.find(index);
    auto* step =
        found == _animations.end() ? nullptr : dynamic_cast<IAnimation*>(found->second.Get());
    if (!step) {
        // The callback is moved out before it runs, so a completion that calls Play again can
        // store a new one without it being cleared afterwards.
        if (auto callback = std::exchange(_callback, {})) {
            callback();
        }
        return;
    }
    // A step may finish after this controller is destroyed; the Ref then yields null and the chain
    // stops without calling the completion.
    const platform::engine::Ref<AnimationsController> self(this);
    step->Play([self, index] {
        if (auto* controller = self.Get()) {
            controller->PlayAnimationByIndex(index + 1);
        }
    });
}

}  // namespace features::minigames::TreasureQuest
