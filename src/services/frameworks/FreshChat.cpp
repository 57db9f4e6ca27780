#include "services/frameworks/FreshChat.h"

#include <utility>

#include "platform/device/services/messaging/ISupportChat.h"

namespace services::frameworks {

void FreshChat::Show() {
    if (_chat) {
        _chat->Show();
    }
}

void FreshChat::GetUnreadMessageCount(std::function<void(int count)> onSuccess,
                                      std::function<void(const std::string& error)> onError) {
    if (!_chat) {
        return;
    }
    _chat->GetUnreadMessageCount(
        [onSuccess = std::move(onSuccess)](int count) {
            if (onSuccess) {
                onSuccess(count);
            }
        },
        [onError = std::move(onError)](const std::string& error) {
            if (onError) {
                onError(error);
            }
        });
}

}  // namespace services::frameworks
