#pragma once
// The support chat service as the program's support-chat wrapper sees it: initialised with the
// service's app id, key and regional domain; the player registered with named text attributes
// (the answer may carry a new restore id for the player's conversation); the chat window
// opened on request; the count of unread messages asked for.
//
//   chat.Init(appId, appKey, domain);
//   auto answer = chat.RegisterUser({{"UserId", "4711"}, {"Username", "ada"}, ...});
//   if (answer && answer->hasRestoreIdChanged && !answer->restoreId.empty())
//   store(answer->restoreId); chat.GetUnreadMessageCount([](int n) { ... }, [](const std::string&
//   error) { ... });
//
// Rules: calls from the main thread; the unread count arrives on the main thread in a later
// frame.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::device {

using SupportChatUserData = std::vector<std::pair<std::string, std::string>>;

struct SupportChatRegistration {
    bool hasRestoreIdChanged = false;
    std::string restoreId;
};

class ISupportChat {
public:
    virtual ~ISupportChat() = default;
    // Throws std::invalid_argument when the app id or key is not a UUID text or the domain is
    // empty.
    virtual void Init(const std::string& appId, const std::string& appKey,
                      const std::string& domain) = 0;
    virtual std::optional<SupportChatRegistration> RegisterUser(
        const SupportChatUserData& user) = 0;
    virtual void Show() = 0;
    virtual void GetUnreadMessageCount(std::function<void(int)> onSuccess,
                                       std::function<void(const std::string&)> onError) = 0;
};

}  // namespace platform::device
