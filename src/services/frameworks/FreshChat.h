#pragma once
// FreshChat: the wrapper of the support chat (FrameworkManager::FreshChat). Made after
// start-up, it initialises the chat service with the build's app id, key and regional domain
// and registers the player with seventeen text attributes; when the service answers a new
// restore id for the player's conversation, the id is stored at the backend
// ("fresh-desk/setRecoveryId"), which sends it back in the user block so that the next
// registration passes it. It opens the chat screen and asks for the number of unread
// messages; without the service both do nothing.
//
//   FreshChat chat(&supportChat, settings, {&user, "en_GB", "com.example.vantaro"});
//   chat.Show();
//   chat.GetUnreadMessageCount([](int n) { ... }, [](const std::string& error) { ... });
//
// The attributes, in this order: UserId, Username, Email, ScoreId (the payments' sum,
// invariant), Created (the culture's date and time), LanguageCode (the localisation's
// locale), AppBundleId, GelvBackendRestoreId (the user's "freshDeskRecoveryId"), Gender,
// Level, Casino, Registered ("true" for a Facebook or single-sign-on user), WalletSize (the
// chips), AveragePayment (invariant), Age ("na"), Status (GetStatusAsString), RudevavJoker.
//
// Failures: an initialisation error leaves a breadcrumb and logs "FreshChat error while
// init: {message}"; the registration is attempted anyway. A registration error is traced as
// "Freshchat error" / "Error while setting freshchat userdata: {message}". A changed restore
// id that is empty sends nothing. The keys never appear in a log line.
//
// Rules: main thread only. The service must outlive the wrapper; the unread count's
// callbacks come on the main thread in a later frame.

#include <functional>
#include <string>
#include <string_view>

#include "platform/device/services/messaging/ISupportChat.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace core::data {
enum class UserStatus;
}
namespace core::data::Data {
class UserData;
}

namespace services::frameworks {

// What the registration reads of the running app.
struct FreshChatContext {
    // The user data of the root object; null: nothing is registered.
    const core::data::Data::UserData* user = nullptr;
    // LocalizationManager::LocaleLong ("en_GB").
    std::string localeLong;
    // The installed app's application identifier.
    std::string appBundleId;
};

class FreshChat {
public:
    // chat: the platform's support chat; null when the service is missing.
    FreshChat(platform::device::ISupportChat* chat, const RuntimeFrameworkSettings& settings,
              FreshChatContext context);

    bool IsAvailable() const { return _chat != nullptr; }
    void RegisterUser();
    void Show();
    // onSuccess or onError may be empty.
    void GetUnreadMessageCount(std::function<void(int count)> onSuccess,
                               std::function<void(const std::string& error)> onError);

    // The attributes the registration sends (see the header note).
    platform::device::SupportChatUserData UserData() const;
    // The payments' sum over their number; 0 without payments.
    static double GetAveragePayment(double paymentsSum, int payments);
    // 0 "active", 1 "banned", 2 "pending", anything else "".
    static std::string GetStatusAsString(core::data::UserStatus status);

private:
    platform::device::ISupportChat* _chat;
    FreshChatContext _context;
};

}  // namespace services::frameworks
