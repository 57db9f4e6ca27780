#include "features/minigames/richspoils/CustomSwitchViewController.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::RichSpoils {

void CustomSwitchViewController::Initialize() {
    _isOpen = false;
    if (auto* moving = animated.Get()) {
        _startPosition = platform::ui::EnsureRect(*moving).AnchoredPosition();
    }
    const platform::engine::Ref<CustomSwitchViewController> self(this);
    _entered = EntryAnimationFinished.SubscribeScoped([self](ui::SwitchViewController& view) {
        if (auto* controller = self.Get()) {
            controller->OnEnterComplete(view);
        }
    });
    _exited = Deactivated.SubscribeScoped([self](ui::SwitchViewController& view, bool instant) {
        if (auto* controller = self.Get()) {
            controller->OnExitComplete(view, instant);
        }
    });
}

void CustomSwitchViewController::Open(std::function<void()> completion) {
    if (_isOpen) {
        return;
    }
    _openCallback = std::move(completion);
    _isOpen = true;
    Activate(false);
}

void CustomSwitchViewController::Close(std::function<void()> completion) {
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    _closeCallback = std::move(completion);
    Deactivate(false);
}

void CustomSwitchViewController::CloseAtOnce() {
    _isOpen = false;
    GetObject().SetActive(false);
}

void CustomSwitchViewController::RunOpenCallback() {
    auto callback = std::exchange(_openCallback, nullptr);
    if (callback) {
        callback();
    }
}

void CustomSwitchViewController::OnEnterComplete(ui::SwitchViewController&) {
    RunOpenCallback();
}

void CustomSwitchViewController::OnExitComplete(ui::SwitchViewController&, bool) {
    auto callback = std::exchange(_closeCallback, nullptr);
    if (callback) {
        callback();
    }
    if (auto* moving = animated.Get()) {
        platform::ui::EnsureRect(*moving).SetAnchoredPosition(_startPosition);
    }
}

}  // namespace features::minigames::RichSpoils
