/*
 * Connects the app's user record to the support chat service. Construction initialises the service
 * and then registers the user, with the attributes built afresh from the user data on each
 * registration. A changed restore id in the service's answer is passed on to the backend through a
 * request. Showing the chat and asking for unread messages go straight to the service and do
 * nothing when it is null.
 */
#include "services/frameworks/FreshChat.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/user/UserRequests.h"
#include "foundation/Log.h"
#include "foundation/extensions/Numbers.h"
#include "services/frameworks/internal/WrapperFailure.h"

namespace services::frameworks {

FreshChat::FreshChat(platform::device::ISupportChat* chat, const RuntimeFrameworkSettings& settings,
                     FreshChatContext context)
    : _chat(chat), _context(std::move(context)) {
    // A missing service is thrown as an error of its own, so it takes the same reporting path as a
    // failing Init.
    try {
        if (!_chat) {
            throw std::runtime_error("no support chat on this device");
        }
        _chat->Init(settings.freshchatAppId, settings.freshchatAppKey, settings.freshchatDomain);
    } catch (...) {
        internal::ReportCurrentException("FreshChat error while init: ");
    }
    RegisterUser();
}

// Needs a non-null user in the context, which RegisterUser checks before calling; other callers
// must do the same. User values are read at the time of the call, while locale and bundle id are
// those given at construction.
platform::device::SupportChatUserData FreshChat::UserData() const {
    const auto& user = *_context.user;
    using foundation::ExtensionMethods::ToStringInvariant;
    return {
        {"UserId", user.Id()},
        {"Username", user.UserName()},
        {"Email", user.Email()},
        {"ScoreId", ToStringInvariant(user.PaymentsSum())},
        {"Created", core::l10n::CoreExtensionMethods::DateTimeFormatted(user.Created())},
        {"LanguageCode", _context.localeLong},
        {"AppBundleId", _context.appBundleId},
        {"GelvBackendRestoreId", user.FreshDeskRecoveryId()},
        {"Gender", user.Gender()},
        {"Level", std::to_string(user.Level())},
        {"Casino", user.Casino()},
        {"Registered", user.IsRegistered() ? "true" : "false"},
        {"WalletSize", std::to_string(user.WalletChips())},
        {"AveragePayment",
         ToStringInvariant(GetAveragePayment(user.PaymentsSum(), user.Payments()))},
        {"Age", "na"},
        {"Status", GetStatusAsString(user.Status())},
        {"RudevavJoker", std::to_string(user.WalletJoker())},
    };
}

void FreshChat::RegisterUser() {
    if (!_chat || !_context.user) {
        return;
    }
    try {
        // The answer may be empty, so it is tested before its fields are read. The id is stored
        // only when it is both flagged as changed and not empty, which keeps a blank answer from
        // overwriting the stored one.
        const auto answer = _chat->RegisterUser(UserData());
        if (answer && answer->hasRestoreIdChanged && !answer->restoreId.empty()) {
            std::make_shared<core::network::StoreRestoreIdRequest>(answer->restoreId)->Request();
        }
    } catch (const std::exception& error) {
        foundation::Log::Trace(
            "Freshchat error",
            std::string("Error while setting freshchat userdata: ") + error.what());
    }
}

// Zero or negative counts give 0.0 and so avoid a division by zero. The division is done in
// double: a sum of 30.0 over 4 payments gives 7.5.
double FreshChat::GetAveragePayment(double paymentsSum, int payments) {
    return payments > 0 ? paymentsSum / payments : 0.0;
}

std::string FreshChat::GetStatusAsString(core::data::UserStatus status) {
    // Switches on the number because the names of the enumerators are not used here; a value of 3,
    // for example, gives an empty string.
    switch (static_cast<int>(status)) {
        case 0:
            return "active";
        case 1:
            return "banned";
        case 2:
            return "pending";
        default:
            return {};
    }
}

void FreshChat::Show() {
    if (_chat) {
        _chat->Show();
    }
}

void FreshChat::GetUnreadMessageCount(std::function<void(int count)> onSuccess,
                                      std::function<void(const std::string& error)> onError) {
    // Without a service neither callback runs, so a caller must not wait for one of them.
    if (!_chat) {
        return;
    }
    // The wrapping lambdas let either callback be empty. They own the callbacks and do not capture
    // this, so a late answer does not touch the wrapper.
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
