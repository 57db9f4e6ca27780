#pragma once
// PendingHooks: hooks whose target comes with a feature that is not built yet. The wiring
// installs each as a function that logs once, on the hook's channel, "<hook> is not available
// yet" and answers the hook's empty default (nothing, false, null). PendingHooks() names them,
// so the whole-app test can hold them against its list of what is still to come.
//
//   InstallPending(ads.showRewardVideoInfo, "TeaserActionServices.showRewardVideoInfo",
//                  foundation::LogChannel::AdUnit);
//
// Rules: main thread only. The channel must be one of LogChannels.h (it is kept as a view).

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace app::wiring {

namespace internal {
void RegisterPending(const std::string& hook);
void LogPendingOnce(const std::string& hook, std::string_view channel);
}  // namespace internal

template <class R, class... Args>
void InstallPending(std::function<R(Args...)>& member, std::string hook, std::string_view channel) {
    internal::RegisterPending(hook);
    member = [hook = std::move(hook), channel](Args...) -> R {
        internal::LogPendingOnce(hook, channel);
        if constexpr (!std::is_void_v<R>) {
            return R{};
        }
    };
}

// The names given to InstallPending so far, sorted.
std::vector<std::string> PendingHooks();

// Every member of the installed hook structs that is still empty ("Struct.member"), sorted.
std::vector<std::string> UnsetHooks();

}  // namespace app::wiring
