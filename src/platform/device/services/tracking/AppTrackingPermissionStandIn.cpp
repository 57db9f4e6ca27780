#include "platform/device/services/tracking/AppTrackingPermissionStandIn.h"

#include <utility>

namespace platform::device {

std::string_view AppTrackingStatusName(AppTrackingStatus status) {
    return platform::engine::EnumName(status).value_or("NotDetermined");
}

void AppTrackingPermissionStandIn::RequestAuthorization(
    std::function<void(AppTrackingStatus)> onAnswer) {
    ++_requests;
    if (!onAnswer) {
        onAnswer = [](AppTrackingStatus) {};
    }
    if (_status != AppTrackingStatus::NotDetermined) {
        _main.Post([onAnswer = std::move(onAnswer), status = _status] { onAnswer(status); });
        return;
    }
    if (_waiting.empty()) {
        ++_prompts;
    }
    _waiting.push_back(std::move(onAnswer));
}

bool AppTrackingPermissionStandIn::AnswerPrompt(AppTrackingStatus answer) {
    if (_waiting.empty() || answer == AppTrackingStatus::NotDetermined) {
        return false;
    }
    _status = answer;
    for (auto& callback : std::exchange(_waiting, {})) {
        _main.Post([callback = std::move(callback), answer] { callback(answer); });
    }
    return true;
}

}  // namespace platform::device
