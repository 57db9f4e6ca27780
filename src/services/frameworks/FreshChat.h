#pragma once
// FreshChat: the wrapper of the support chat (FrameworkManager::FreshChat). It opens the chat
// screen and asks for the number of unread messages; without the native service both do
// nothing.
//
//   if (auto& chat = FrameworkManager::Instance().FreshChat()) chat->Show();
//   chat->GetUnreadMessageCount([](int n) { ... }, [](const std::string& error) { ... });
//
// The count's callbacks may arrive on another thread on a device: whoever touches components
// in them hands the work to the main thread first.
//
// Rules: main thread only for the calls. The service must outlive the wrapper.

#include <functional>
#include <string>

namespace platform::device {
class ISupportChat;
}

namespace services::frameworks {

class FreshChat {
public:
    // chat: the platform's support chat; null when the service is missing.
    explicit FreshChat(platform::device::ISupportChat* chat) : _chat(chat) {}

    bool IsAvailable() const { return _chat != nullptr; }
    void Show();
    // onSuccess or onError may be empty.
    void GetUnreadMessageCount(std::function<void(int count)> onSuccess,
                               std::function<void(const std::string& error)> onError);

private:
    platform::device::ISupportChat* _chat;
};

}  // namespace services::frameworks
