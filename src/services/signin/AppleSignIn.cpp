/*
 * Runs the native Apple sign-in and turns its answer into the LoginData map that the app sends on.
 * SignIn parks the callback in the slot and starts the service; the answer is copied into a
 * UserInfo and goes to the static completion, which takes the callback out, builds the map, logs
 * it without the token and calls back. The slot belongs to no instance, so a second SignIn
 * replaces the callback of one that is still waiting.
 */
#include "services/signin/AppleSignIn.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/network/transport/SecretMask.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/device/services/signin/IAppleSignInService.h"

namespace services::signin {

namespace {

using foundation::Log;
namespace Channel = foundation::LogChannel;

std::function<void(const core::app::LoginData&)>& PendingCallback() {
    static std::function<void(const core::app::LoginData&)> callback;
    return callback;
}

// Split at every blank, empty parts kept.
std::vector<std::string> Words(const std::string& text) {
    // Begins with one empty word so that back() is valid for the first character; empty text
    // therefore gives one empty word, never an empty list.
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    return words;
}

AppleSignIn::UserInfo ToUserInfo(const platform::device::AppleUserInfo& user) {
    AppleSignIn::UserInfo info;
    info.UserId = user.userId;
    info.Email = user.email;
    info.DisplayName = user.displayName;
    info.Token = user.idToken;
    info.Error = user.error;
    // Converted by number, so the platform's values must stay in step with 0, 1 and 2 of
    // UserDetectionStatus.
    info.Detection =
        static_cast<AppleSignIn::UserDetectionStatus>(static_cast<int>(user.detection));
    return info;
}

}  // namespace

AppleSignIn::AppleSignIn(platform::device::IAppleSignInService* service) : _service(service) {}

void AppleSignIn::SignIn(std::function<void(const core::app::LoginData& loginData)> onSignedIn) {
    if (!_service || !_service->IsSupported()) {
        return;
    }
    // Stored before the service is called, so that an answer given during the call already finds
    // it.
    PendingCallback() = std::move(onSignedIn);
    _service->SignIn([](const platform::device::AppleSignInResult& result) {
        UnmanagedLoginCompletedCallback(result.success ? 1 : 0, ToUserInfo(result.user));
    });
}

void AppleSignIn::UnmanagedLoginCompletedCallback(int result, const UserInfo& info) {
    // Taken out before anything else: a failure drops the callback too, and a callback that starts
    // another sign-in does not have its new slot cleared afterwards.
    auto callback = std::exchange(PendingCallback(), {});
    if (result == 0) {
        Log::Error("Apple SignIn failed with: " + info.Error, Channel::Sso);
        return;
    }
    core::app::LoginData data{{"token", info.Token},
                              {"appleUserId", info.UserId},
                              {"givenName", ""},
                              {"familyName", ""},
                              {"email", info.Email}};
    if (!info.DisplayName.empty()) {
        const auto words = Words(info.DisplayName);
        data["givenName"] = words[0];
        // A name of one word fills both fields: "Ann" gives "Ann" and "Ann".
        data["familyName"] = words.size() >= 2 ? words[1] : words[0];
    }
    // The e-mail is masked like every other logged address.
    constexpr std::array<std::string_view, 4> shown = {"appleUserId", "givenName", "familyName",
                                                       "email"};
    for (const auto key : shown) {
        // at() finds each shown key because the map above sets them all, with empty text where
        // there is no name.
        const std::string& value = data.at(std::string(key));
        Log::Print("ld: " + std::string(key) + " / " +
                       (key == "email" ? core::network::SecretMask::MaskEmail(value) : value),
                   Channel::Sso);
    }
    Log::Print("Apple SignIn succeeded", Channel::Sso);
    if (callback) {
        callback(data);
    }
}

}  // namespace services::signin
