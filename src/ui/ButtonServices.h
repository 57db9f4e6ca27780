#pragma once
// ButtonServices: what the support and video-ad buttons reach of the outside-service wrappers,
// which sit beside this layer (namespace ui). The app's wiring installs them; an empty hook
// reads as noted.
//
//   ButtonServices::Set({.showSupportChat = [] { ... FreshChat()->Show(); }});
//
// Rules: main thread only.

#include <functional>
#include <string>
#include <vector>

namespace ui {

struct ButtonServices {
    // FrameworkManager::FreshChat's Show. Empty: nothing opens.
    std::function<void()> showSupportChat;
    // VideoAdManager::AllowedOnPlatform. Empty: false.
    std::function<bool()> videoAdsAllowedOnPlatform;
    // VideoAdManager::StartRewardedVideo(Default, showLimitWarning). Empty: nothing.
    std::function<void(bool showLimitWarning)> startRewardedVideo;
    // FrameworkManager::FreshChat's GetUnreadMessageCount, success only; the callback may come
    // from another thread. Empty: no support chat (the count is never asked).
    std::function<void(std::function<void(int count)>)> unreadSupportMessages;

    // "ButtonServices.<member>" of every empty member.
    std::vector<std::string> Unset() const;

    static void Set(ButtonServices services);
    static const ButtonServices& Get();
};

}  // namespace ui
